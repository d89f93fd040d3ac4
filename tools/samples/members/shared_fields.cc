// The parts of the records that several members share: the race key, the
// runner's card, the workout entry and the race heading.
#include <cstdio>
#include <span>

#include "tools/samples/members/member_encoders.h"

namespace samples {
namespace {

// A date of zero means there is no record, and all six fields are left as the buffer holds them.
// Layouts without a place column give it width zero.
void PutCourseRecord(RecordBuffer& record, const CourseRecordFields& fields,
                     const CourseRecord& value) {
  if (value.date == 0) return;
  record.Digits(fields.date, value.date);
  record.Digits(fields.time, value.time);
  record.Text(fields.horse, value.horse);
  record.Digits(fields.weight, value.weight);
  record.Text(fields.jockey, value.jockey);
  if (fields.place.width > 0) record.Digits(fields.place, value.place);
}

// A split time as the workout lines show it: "  53.1".
std::string SplitText(int tenths) {
  // A width of 6 fits the split field. Longer values, such as 1000.0 seconds, would overflow that
  // field.
  char text[16];
  std::snprintf(text, sizeof text, "%6.1f", tenths / 10.0);
  return text;
}

}  // namespace

// The stated count overrides the listed runners. With 16 runners listed and no stated count, the
// result is 16.
int StatedRunners(const Race& race) {
  return race.stated_runners.value_or(static_cast<int>(race.runners.size()));
}

// Every key field is offset by base, so the same key can be written at the start of a record or
// inside it.
void PutRaceKey(RecordBuffer& record, const RaceKey& key, int base) {
  record.Digits(Within(base, race_key::kPlace), key.place);
  record.Digits(Within(base, race_key::kYear), key.year);
  record.Digits(Within(base, race_key::kMeeting), key.meeting);
  record.Digits(Within(base, race_key::kDay), key.day);
  record.Digits(Within(base, race_key::kRace), key.race);
  record.Digits(Within(base, race_key::kDate), key.date);
}

// Writes the card fields at the RN3 race card runner offsets. Other member writers that share
// those leading fields call this first.
void PutRunnerCard(RecordBuffer& record, const RaceDays& days, const Race& race,
                   const Runner& runner) {
  using namespace denma_runner;
  const Horse& horse = days.horses[size_t(runner.horse)];
  PutRaceKey(record, race.key);
  record.Raw(kHorseId, horse.id);
  record.Text(kHorseName, horse.name);
  record.Byte(kSex, horse.sex);
  record.Digits(kAge, horse.age);
  record.Byte(kBlinkers, runner.blinkers ? '1' : ' ');
  record.Digits(kWeight, runner.weight);
  record.Text(kJockeyShort, days.jockeys[size_t(runner.jockey)].short_name);
  record.Byte(kAllowance, runner.allowance);
  record.Byte(kJockeyFlag, runner.jockey_flag);
  record.Text(kTrainerShort, days.trainers[size_t(runner.trainer)].short_name);
}

void PutWorkout(RecordBuffer& record, int base, const Workout& workout) {
  // An empty workout leaves its whole entry as the buffer holds it.
  if (workout.empty()) return;
  record.Byte(Within(base, workout::kKind), workout.kind);
  record.Text(Within(base, workout::kFirstColumn), workout.date);
  record.Text(Within(base, workout::kRider), workout.rider);
  record.Text(Within(base, workout::kCourse), workout.course);
  record.Text(Within(base, workout::kTrack), workout.track);
  record.Text(Within(base, workout::kGoing), workout.going);
  for (int i = 0; i < workout::kSplitCount; ++i) {
    const int split = workout.splits[size_t(i)];
    // A split of zero stays blank. Each 6-character SplitText fills one of the fields placed 6
    // bytes apart, so split 2 starts 12 bytes after split 0.
    if (split > 0) record.Raw(Within(base, Nth(workout::kSplit, 6, i)), SplitText(split));
  }
  // A negative lane means none. Zero is still written.
  if (workout.lane >= 0) record.Digits(Within(base, workout::kLane), workout.lane);
  record.Text(Within(base, workout::kAction), workout.action);
  record.Byte(Within(base, workout::kMark), workout.mark);
  record.Text(Within(base, workout::kComment), workout.comment);
}

// A zero-width steeplechase, grade selector, course or distance field marks a layout that lacks
// it. Those fields are skipped.
void PutRaceTitle(RecordBuffer& record, const Race& race, const RaceTitleLayout& layout) {
  PutRaceKey(record, race.key);
  if (layout.steeplechase.width > 0)
    record.Byte(layout.steeplechase, race.steeplechase ? '1' : '0');
  record.DigitsOrBlank(layout.edition, race.edition);
  record.Text(layout.name, race.name);
  record.Text(layout.short_name, race.short_name);
  record.Byte(layout.grade, race.grade);
  if (layout.grade_selector.width > 0) record.Byte(layout.grade_selector, race.grade_selector);
  record.Text(layout.condition_text, race.condition_text);
  record.Digits(layout.symbol, std::optional<int64_t>(race.symbol));
  record.Digits(layout.designation, std::optional<int64_t>(race.designation));
  record.Byte(layout.age_row, race.age_row);
  record.Byte(layout.condition_kind, race.condition_kind);
  record.Digits(layout.class_code, std::optional<int64_t>(race.class_code));
  if (layout.course.width > 0) {
    record.Raw(layout.course, std::string_view(race.course.data(), race.course.size()));
  }
  if (layout.distance.width > 0) record.Digits(layout.distance, race.distance);
  record.Digits(layout.runners, StatedRunners(race));
}

// The course record label is written even when the course record itself is absent (date zero).
void PutRaceHeading(RecordBuffer& record, const Race& race, const RaceHeadingLayout& layout) {
  PutRaceTitle(record, race, TitleOf(layout));
  record.Byte(layout.record_label, race.course_record.label);
  PutCourseRecord(record, layout.course_record, race.course_record);
  PutCourseRecord(record, layout.jra_record, race.jra_record);
  PutCourseRecord(record, layout.race_record, race.race_record);
  // Prize i sits i prize widths after the first, so with 9-byte prizes at 276 the fifth prize
  // starts at 312. The race must hold at least prize_count prizes.
  for (int i = 0; i < layout.prize_count; ++i) {
    record.DigitsOrBlank(Nth(layout.prize, layout.prize.width, i), race.prizes[size_t(i)]);
  }
  record.DigitsOrBlank(layout.estimated_good, race.estimated_good);
  record.DigitsOrBlank(layout.estimated_heavy, race.estimated_heavy);
  record.Byte(layout.pace, race.pace);
}

// The reservation assumes every record has the size of the first non-empty one. While the records
// stay empty, bytes stays empty and the check runs again.
std::string EveryRace(const RaceDays& days, RaceRecordWriter write) {
  std::string bytes;
  for (const Race& race : days.races) {
    std::string record = write(days, race);
    if (bytes.empty()) bytes.reserve(days.races.size() * record.size());
    bytes += record;
  }
  return bytes;
}

std::string EveryRunner(const RaceDays& days, RunnerRecordWriter write) {
  std::string bytes;
  size_t runners = 0;
  // Counting the runners first lets one reservation cover every record.
  for (const Race& race : days.races) runners += race.runners.size();
  for (const Race& race : days.races) {
    for (const Runner& runner : race.runners) {
      std::string record = write(days, race, runner);
      if (bytes.empty()) bytes.reserve(runners * record.size());
      bytes += record;
    }
  }
  return bytes;
}

// The four counters lie side by side, each first.width bytes wide.
void PutCounters(RecordBuffer& record, Field first, const Counters& counters) {
  for (int i = 0; i < 4; ++i) record.Digits(Nth(first, first.width, i), counters[size_t(i)]);
}

void PutPeriod(RecordBuffer& record, int base, const PeriodLayout& layout,
               const PeriodStats& stats) {
  // Rows of four counters, each row right after the one before.
  auto rows = [&](Field first, std::span<const Counters> counters) {
    if (first.width == 0) return;
    for (size_t r = 0; r < counters.size(); ++r) {
      // Each row is four counters long, so with 3-byte counters row 2 starts 24 bytes after the
      // first row.
      PutCounters(record, Within(base, Nth(first, 4 * first.width, int(r))), counters[r]);
    }
  };
  rows(layout.flat, {&stats.flat, 1});
  rows(layout.jumps, {&stats.jumps, 1});
  rows(layout.local, {&stats.local, 1});
  rows(layout.styles, {&stats.styles, 1});
  rows(layout.courses, stats.courses);
  rows(layout.ages, stats.ages);
  rows(layout.surfaces, stats.surfaces);
  rows(layout.going, stats.going);
  rows(layout.turf_distance, stats.turf_distance);
  rows(layout.dirt_distance, stats.dirt_distance);
  rows(layout.racecourses, stats.racecourses);
  // A stats prize whose layout field has width zero is skipped. The layout must list at least as
  // many prize fields as the stats hold.
  for (size_t i = 0; i < stats.prizes.size(); ++i) {
    if (layout.prizes[i].width > 0) record.Digits(Within(base, layout.prizes[i]), stats.prizes[i]);
  }
}

}  // namespace samples
