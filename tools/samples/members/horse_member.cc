// The horse member ruv_uma.rn3: one record per horse that runs in the
// archive's races, with its profile, placing counters and last five races.
#include "tools/samples/members/member_encoders.h"

namespace samples {
namespace {

// Rows of four counters, `8` bytes a row.
template <size_t N>
void PutCounterRows(RecordBuffer& record, Field first, const std::array<Counters, N>& rows) {
  // Row r's first counter starts 8 * r bytes after `first`; PutCounters then writes that row's
  // four counters.
  for (size_t r = 0; r < N; ++r) PutCounters(record, Nth(first, 8, int(r)), rows[r]);
}

// The single groups of four placing counters and where each is written.
struct CounterGroup {
  // Offset of the group's first counter; PutCounters places the other three `first.width` bytes
  // apart.
  Field first;
  // A pointer to a member lets one loop in HorseRecord write every group from the same Horse.
  Counters Horse::*counters;
};
// Ten groups, each written by HorseRecord in this order.
constexpr CounterGroup kCounterGroups[] = {
    {horse::kOverall, &Horse::overall},      {horse::kLocal, &Horse::local},
    {horse::kExchange, &Horse::exchange},    {horse::kStyle, &Horse::style},
    {horse::kTurfRight, &Horse::turf_right}, {horse::kTurfLeft, &Horse::turf_left},
    {horse::kDirtRight, &Horse::dirt_right}, {horse::kDirtLeft, &Horse::dirt_left},
    {horse::kStraight, &Horse::straight},    {horse::kSteeplechase, &Horse::steeplechase}};

// Writes one past race whose block starts at `base`; `at` moves each past_race field by `base`, so
// the k-th block reuses the same layout.
void PutPastRace(RecordBuffer& record, int base, const PastRace& past) {
  using namespace past_race;
  auto at = [base](Field field) { return Within(base, field); };
  PutRaceKey(record, past.key, base);
  // The steeplechase flag is '1' or '0', while blinkers below are '1' or a blank.
  record.Byte(at(kSteeplechase), past.steeplechase ? '1' : '0');
  record.Text(at(kShortName), past.short_name);
  record.Byte(at(kGrade), past.grade);
  record.Digits(at(kClass), std::optional<int64_t>(past.class_code));
  record.Raw(at(kCourse), std::string_view(past.course.data(), past.course.size()));
  record.Digits(at(kDistance), past.distance);
  record.Digits(at(kRunners), past.runners);
  record.Digits(at(kWithdrawn), past.withdrawn);
  record.Byte(at(kPace), past.pace);
  record.Byte(at(kGoing), past.going);
  record.Digits(at(kFrame), past.frame);
  record.Digits(at(kNumber), past.number);
  record.Byte(at(kBlinkers), past.blinkers ? '1' : ' ');
  record.DigitsOrBlank(at(kWeight), past.weight);
  record.DigitsOrBlank(at(kBodyWeight), past.body_weight);
  record.Raw(at(kWeightChange), past.weight_change);
  record.Digits(at(kSpeedIndex), past.speed_index);
  record.Text(at(kJockeyShort), past.jockey);
  record.Byte(at(kJockeyMark), past.jockey_mark);
  record.Byte(at(kForecast), past.forecast);
  record.Digits(at(kPopularity), past.popularity);
  record.Digits(at(kFinish), past.finish);
  record.DigitsOrBlank(at(kAccident), past.accident);
  record.Digits(at(kArrival), past.arrival);
  // A time of zero or less is not written, so the field keeps whatever the record buffer started
  // with.
  if (past.time > 0) record.Digits(at(kTime), past.time);
  record.Digits(at(kMarginLengths), past.margin_lengths);
  record.Byte(at(kMarginKind), past.margin_kind);
  record.Digits(at(kTimeBehind), past.time_behind);
  record.Digits(at(kFirst3F), past.first3f);
  record.Digits(at(kLast3F), past.last3f);
  for (int i = 0; i < 4; ++i) record.Digits(at(Nth(kCorner, 2, i)), past.corners[size_t(i)]);
  record.Byte(at(kFourthPath), past.fourth_path);
  // The workout block sits inside the past race block at kWorkout from its start.
  PutWorkout(record, base + kWorkout, past.workout);
  record.Text(at(kOtherHorse), past.other_horse);
}

// Builds one kSize horse record: profile, notes, prizes, aptitudes, counters and up to
// kPastRaceCount past races.
std::string HorseRecord(const Horse& h) {
  using namespace horse;
  RecordBuffer record(kSize);
  record.Raw(kId, h.id);
  record.Text(kName, h.name);
  record.Text(kSecondName, h.second_name);
  record.Digits(kBirthYear, h.birth_year);
  record.Digits(kBirthMonth, h.birth_month);
  record.Digits(kBirthDay, h.birth_day);
  record.Digits(kCoat, h.coat);
  record.Digits(kBreed, h.breed);
  record.Digits(kBirthplace, h.birthplace);
  record.Digits(kMark, h.mark);
  record.Byte(kSex, h.sex);
  record.Digits(kAge, h.age);
  record.Text(kSire, h.sire);
  record.Text(kDam, h.dam);
  record.Text(kDamSire, h.dam_sire);
  record.Text(kDamDam, h.dam_dam);
  record.Text(kOwner, h.owner);
  record.Text(kOwnerShort, h.owner_short);
  record.Text(kBreeder, h.breeder);
  record.Text(kBreederShort, h.breeder_short);
  record.Text(kAffiliation, h.affiliation);
  // Without notes, the flag and all three note fields are left untouched.
  if (h.has_notes) {
    record.Byte(kNoteFlag, '1');
    record.Text(kNote1, h.notes[0]);
    record.Text(kNote2, h.notes[1]);
    record.Text(kNote3, h.notes[2]);
  }
  // Five prize amounts, 10 bytes apart.
  for (int i = 0; i < 5; ++i) record.Digits(Nth(kPrize, 10, i), h.prizes[size_t(i)]);
  record.Byte(kDistanceAptitude, h.distance_aptitude);
  // Four aptitude marks in consecutive single bytes.
  for (int i = 0; i < 4; ++i) record.Byte(Nth(kAptitude, 1, i), h.aptitude[size_t(i)]);
  record.DigitsOrBlank(kUpdateDate, h.update_date);
  for (const CounterGroup& group : kCounterGroups) {
    PutCounters(record, group.first, h.*group.counters);
  }
  PutCounterRows(record, kGoing, h.going);
  PutCounterRows(record, kTurfDistance, h.turf_distance);
  PutCounterRows(record, kDirtDistance, h.dirt_distance);
  // The record has room for only kPastRaceCount past races, so a longer history throws instead of
  // running into the bytes after the last slot.
  if (h.past.size() > size_t(kPastRaceCount)) throw FieldError("more past races than fit");
  for (size_t k = 0; k < h.past.size(); ++k) {
    // The k-th past race starts past_race::kSize * k bytes after kPastRace; with k = 2, that is
    // kPastRace + 2 * past_race::kSize.
    PutPastRace(record, kPastRace + past_race::kSize * static_cast<int>(k), h.past[k]);
  }
  return record.Take();
}

}  // namespace

// Concatenates one record per horse in the order of days.horses; a FieldError from any horse ends
// the member.
std::string EncodeHorses(const RaceDays& days) {
  std::string bytes;
  // Each record is horse::kSize bytes, so this reserve covers the whole member and the appends
  // need no reallocation.
  bytes.reserve(days.horses.size() * horse::kSize);
  for (const Horse& h : days.horses) bytes += HorseRecord(h);
  return bytes;
}

}  // namespace samples
