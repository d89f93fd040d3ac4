// The RN2 race card and race result members, written from the same race days
// as the RN3 ones through the RN2 layout table (rn2_record_layouts.h).
#include <string>

#include "tools/samples/members/member_encoders.h"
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

}  // namespace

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
