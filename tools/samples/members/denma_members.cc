// The race card members: ruv_den1.rn3 (one record per race) and
// ruv_den2.rn3 (the runners of each race, consecutive, by horse number).
#include "tools/samples/members/member_encoders.h"

namespace samples {
namespace {

// Writes one race card record; the race days go unused, but the parameter lets EveryRace call this
// as a RaceRecordWriter.
std::string DenmaRace(const RaceDays&, const Race& race) {
  using namespace denma_race;
  RecordBuffer record(kSize);
  PutRaceHeading(record, race, kDenmaHeading);
  record.Text(kPostTime, race.post_time);
  record.Text(kExtra, race.extra);
  // Four forecast groups, each a label and four horse numbers; group g starts kForecastGroupSize
  // bytes after group g-1, so group 2 begins at kForecastGroup + 2 * kForecastGroupSize.
  for (int g = 0; g < 4; ++g) {
    const Race::ForecastGroup& group = race.forecast[size_t(g)];
    const int base = kForecastGroup + kForecastGroupSize * g;
    record.Text(Within(base, kForecastLabel), group.label);
    for (int i = 0; i < 4; ++i) {
      // The i-th number of the group, 2 bytes after the one before it.
      record.Digits(Within(base, Nth(kForecastNumber, 2, i)),
                    std::optional<int64_t>(group.numbers[size_t(i)]));
    }
  }
  record.Text(kSecondForecaster, race.second_forecaster);
  return record.Take();
}

// Writes one race card runner record: the shared head, then workouts, counts, indexes and history;
// fields that may be absent go through DigitsOrBlank.
std::string DenmaRunner(const RaceDays& days, const Race& race, const Runner& runner) {
  using namespace denma_runner;
  RecordBuffer record(kSize);
  PutDenmaRunnerHead(record, days, race, runner);
  record.Byte(kSecondForecast, runner.second_forecast);
  // Three workout blocks back to back, each workout::kSize bytes long, from kWorkout.
  for (int j = 0; j < 3; ++j) {
    PutWorkout(record, kWorkout + workout::kSize * j, runner.workouts[size_t(j)]);
  }
  record.Byte(kCommentPosition, runner.comment_position);
  record.Text(kWorkoutComment, runner.workout_comment);
  record.Text(kWorkoutHeading, runner.workout_heading);
  record.DigitsOrBlank(kCourseCount, runner.workout_counts[0]);
  record.DigitsOrBlank(kSlopeCount, runner.workout_counts[1]);
  record.DigitsOrBlank(kPoolCount, runner.workout_counts[2]);
  record.DigitsOrBlank(kRating, runner.rating);
  // Five speed indexes, 5 bytes apart.
  for (int i = 0; i < 5; ++i) {
    record.DigitsOrBlank(Nth(kSpeedIndex, 5, i), runner.speed_indexes[size_t(i)]);
  }
  // Eight rotation entries, 2 bytes apart.
  for (int i = 0; i < 8; ++i) record.Text(Nth(kRotation, 2, i), runner.rotation[size_t(i)]);
  record.Text(kRestReason, runner.rest_reason);
  // Four place course values, 3 bytes apart.
  for (int i = 0; i < 4; ++i) {
    record.DigitsOrBlank(Nth(kPlaceCourse, 3, i), runner.place_course[size_t(i)]);
  }
  return record.Take();
}

}  // namespace

// The card goes first, then frame, number, full names and the forecast mark, so other records that
// share this head get the same bytes at the same offsets.
void PutDenmaRunnerHead(RecordBuffer& record, const RaceDays& days, const Race& race,
                        const Runner& runner) {
  using namespace denma_runner;
  PutRunnerCard(record, days, race, runner);
  record.Digits(kFrame, runner.frame);
  record.Digits(kNumber, runner.number);
  record.Text(kJockeyName, days.jockeys[size_t(runner.jockey)].name);
  record.Text(kTrainerName, days.trainers[size_t(runner.trainer)].name);
  record.Byte(kForecast, runner.forecast);
}

// One race card record per race, back to back, in the order EveryRace visits the races.
std::string EncodeDenmaRaces(const RaceDays& days) { return EveryRace(days, DenmaRace); }

// One record per runner, each race's runners kept together, as EveryRunner writes them.
std::string EncodeDenmaRunners(const RaceDays& days) { return EveryRunner(days, DenmaRunner); }

}  // namespace samples
