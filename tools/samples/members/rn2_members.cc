// The RN2 members whose records differ from the RN3 ones, written from the
// same race days: the race card and race result members through the RN2
// layout table (rn2_record_layouts.h), the odds and comment members from the
// RN3 records, moved and cut as the RN2 records have them.
#include <string>

#include "tools/samples/members/member_encoders.h"
#include "tools/samples/members/odds_layouts.h"
#include "tools/samples/members/rn2_record_layouts.h"

namespace samples {
namespace {

std::string Rn2DenmaRace(const RaceDays&, const Race& race) {
  RecordBuffer record(rn2::denma_race::kSize);
  PutRaceHeading(record, race, rn2::kDenmaHeading);
  record.Text(rn2::denma_race::kPostTime, race.post_time);
  return record.Take();
}

std::string Rn2DenmaRunner(const RaceDays& days, const Race& race, const Runner& runner) {
  using namespace rn2::denma_runner;
  RecordBuffer record(kSize);
  PutDenmaRunnerHead(record, days, race, runner);
  for (int j = 0; j < 3; ++j) {
    PutWorkout(record, kWorkout + workout::kSize * j, runner.workouts[size_t(j)]);
  }
  record.Byte(kCommentPosition, runner.comment_position);
  record.Text(kWorkoutComment, runner.workout_comment);
  record.DigitsOrBlank(kRating, runner.rating);
  return record.Take();
}

std::string Rn2ResultRace(const RaceDays&, const Race& race) {
  return EncodeResultRace(race, rn2::kResultRace);
}

// Each record cut to its first `size` bytes; throws FieldError when a cut
// part holds anything but blanks, as the shorter record would lose it.
std::string Narrowed(const std::string& records, int from_size, int size) {
  std::string bytes;
  for (size_t at = 0; at + size_t(from_size) <= records.size(); at += size_t(from_size)) {
    const std::string_view record(records.data() + at, size_t(from_size));
    if (record.find_first_not_of(' ', size_t(size)) != std::string_view::npos) {
      throw FieldError("a field lies beyond the shorter record");
    }
    bytes += record.substr(0, size_t(size));
  }
  return bytes;
}

// Each record with its bytes [from, to) moved one byte earlier and the byte
// at to - 1 blanked; throws FieldError when the byte moved over is not blank.
std::string OneByteEarlier(const std::string& records, int size, int from, int to) {
  std::string bytes = records;
  for (size_t at = 0; at + size_t(size) <= bytes.size(); at += size_t(size)) {
    if (bytes[at + size_t(from) - 1] != ' ') throw FieldError("a field would be overwritten");
    bytes.replace(at + size_t(from) - 1, size_t(to - from),
                  bytes.substr(at + size_t(from), size_t(to - from)));
    bytes[at + size_t(to) - 1] = ' ';
  }
  return bytes;
}

// The RN2 odds record: no grade table selector, and the heading fields from
// the condition text to the runner count one byte earlier; the odds stay.
std::string Rn2Odds(std::string records) {
  for (size_t at = 0; at + size_t(odds_race::kSize) <= records.size();
       at += size_t(odds_race::kSize)) {
    records[at + size_t(rn2::odds::kGradeSelector)] = ' ';
  }
  return OneByteEarlier(records, odds_race::kSize, rn2::odds::kMovedFrom, rn2::odds::kMovedTo);
}

}  // namespace

std::string EncodeRn2ForecastOdds(const RaceDays& days) {
  return Rn2Odds(EncodeForecastOdds(days));
}

std::string EncodeRn2FinalOdds(const RaceDays& days) { return Rn2Odds(EncodeFinalOdds(days)); }

// The RN2 comment record ends after the memo: there is no talk text.
std::string EncodeRn2Comments(const RaceDays& days) {
  const std::string records = EncodeComments(days);
  std::string bytes;
  for (size_t at = 0; at + size_t(comment::kSize) <= records.size(); at += size_t(comment::kSize)) {
    std::string record = records.substr(at, size_t(rn2::comment::kSize));
    record.replace(size_t(comment::kTalk.offset), std::string::npos,
                   size_t(rn2::comment::kSize - comment::kTalk.offset), ' ');
    bytes += record;
  }
  return bytes;
}

std::string EncodeRn2DenmaRaces(const RaceDays& days) { return EveryRace(days, Rn2DenmaRace); }

std::string EncodeRn2DenmaRunners(const RaceDays& days) {
  return EveryRunner(days, Rn2DenmaRunner);
}

std::string EncodeRn2ResultRaces(const RaceDays& days) { return EveryRace(days, Rn2ResultRace); }

// The RN2 runner record holds the RN3 one's fields at the same offsets and
// ends before the RN3 record's last fields begin.
std::string EncodeRn2ResultRunners(const RaceDays& days) {
  return Narrowed(EncodeResultRunners(days), result_runner::kSize, rn2::result_runner::kSize);
}

}  // namespace samples
