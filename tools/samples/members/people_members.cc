// The jockey member ruv_kis.rn3 and the stable member ruv_kyu.rn3: one
// statistics record per jockey and per trainer of the race days.
#include "tools/samples/members/member_encoders.h"

namespace samples {
namespace {

// The fields the jockey and the trainer record share.
void PutPerson(RecordBuffer& record, const Person& p) {
  using namespace person;
  record.Digits(kCode, p.code);
  record.Text(kName, p.name);
  record.Text(kKana, p.kana);
  if (p.birth_date != 0) {
    record.Digits(kBirthYear, p.birth_date / 10000);
    record.Digits(kBirthMonth, p.birth_date / 100 % 100);
    record.Digits(kBirthDay, p.birth_date % 100);
  }
  record.DigitsOrBlank(kLicenceYear, p.licence_year);
  record.Byte(kRegion, p.region);
}

// Where the fields after the profile lie: the jockey and the trainer record
// keep the same ones at offsets of their own.
struct SheetFields {
  int size;
  Field centre, mark, update_date, career_flat, career_jumps;
  int period, period_size;
  const PeriodLayout& period_layout;
};
constexpr SheetFields kTrainerSheet{
    trainer::kSize,       trainer::kCentre,     trainer::kMark,
    trainer::kUpdateDate, trainer::kCareerFlat, trainer::kCareerJumps,
    trainer::kPeriod,     trainer::kPeriodSize, kTrainerPeriod};
constexpr SheetFields kJockeySheet{jockey::kSize,       jockey::kCentre,     jockey::kMark,
                                   jockey::kUpdateDate, jockey::kCareerFlat, jockey::kCareerJumps,
                                   jockey::kPeriod,     jockey::kPeriodSize, kJockeyPeriod};

// The centre, mark, update date, career and both years' period blocks.
void PutSheet(RecordBuffer& record, const SheetFields& f, const Person& p) {
  record.Byte(f.centre, p.centre);
  record.Byte(f.mark, p.mark);
  record.DigitsOrBlank(f.update_date, p.update_date);
  PutCounters(record, f.career_flat, p.career_flat);
  PutCounters(record, f.career_jumps, p.career_jumps);
  for (size_t i = 0; i < p.periods.size(); ++i) {
    PutPeriod(record, f.period + f.period_size * int(i), f.period_layout, p.periods[i]);
  }
}

std::string StableRecord(const Person& t) {
  RecordBuffer record(kTrainerSheet.size);
  PutPerson(record, t);
  PutSheet(record, kTrainerSheet, t);
  return record.Take();
}

std::string JockeyRecord(const RaceDays& days, const Person& j) {
  using namespace jockey;
  RecordBuffer record(kJockeySheet.size);
  PutPerson(record, j);
  record.Byte(kLicenceKind, j.licence_kind);
  record.Byte(kAllowance, j.allowance);
  if (j.has_stable) {
    // A free-lance rider's stable code is 0.
    const Person* stable = j.stable >= 0 ? &days.trainers[size_t(j.stable)] : nullptr;
    record.Digits(kStableCode, stable != nullptr ? stable->code : 0);
    if (stable != nullptr) record.Text(kStableName, stable->short_name);
  }
  PutSheet(record, kJockeySheet, j);
  return record.Take();
}

}  // namespace

std::string EncodeStables(const RaceDays& days) {
  std::string bytes;
  for (const Person& t : days.trainers) bytes += StableRecord(t);
  return bytes;
}

std::string EncodeJockeys(const RaceDays& days) {
  std::string bytes;
  for (const Person& j : days.jockeys) bytes += JockeyRecord(days, j);
  return bytes;
}

}  // namespace samples
