// The sire member ruv_syu.rn3: one record per sire of the horses that run,
// with its offspring's placings of this year and last.
#include "tools/samples/members/member_encoders.h"

namespace samples {
namespace {

std::string SireRecord(const Sire& s) {
  using namespace sire;
  RecordBuffer record(kSize);
  record.Raw(kId, s.id);
  record.Text(kName, s.name);
  record.Digits(kBirthYear, s.birth_year);
  record.Digits(kCoat, s.coat);
  record.Digits(kBirthplace, s.birthplace);
  record.Byte(kOrigin, s.origin);
  record.Text(kSire, s.sire);
  record.Text(kDam, s.dam);
  for (int i = 0; i < 3; ++i) record.Byte(Nth(kAptitude, 1, i), s.aptitude[size_t(i)]);
  record.Digits(kDeathYear, s.death_year);
  record.DigitsOrBlank(kFiguresDate, s.figures_date);
  for (size_t i = 0; i < s.periods.size(); ++i) {
    PutPeriod(record, kPeriod + kPeriodSize * int(i), kSirePeriod, s.periods[i]);
  }
  return record.Take();
}

}  // namespace

std::string EncodeSires(const RaceDays& days) {
  std::string bytes;
  for (const Sire& s : days.sires) bytes += SireRecord(s);
  return bytes;
}

}  // namespace samples
