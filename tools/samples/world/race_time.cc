// Time and calendar arithmetic of the generator: the m ss t time fields and
// dates as yyyymmdd numbers.
#include "tools/samples/world/generator_parts.h"

namespace samples {
namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int CivilFromDays(int z) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int d = doy - (153 * mp + 2) / 5 + 1;
  const int m = mp + (mp < 10 ? 3 : -9);
  const int y = yoe + era * 400 + (m <= 2);
  return y * 10000 + m * 100 + d;
}

int DayNumber(int date) { return DaysFromCivil(date / 10000, date / 100 % 100, date % 100); }

}  // namespace

int TimeField(int tenths) {
  const int minutes = tenths / 600;
  const int seconds = (tenths % 600) / 10;
  return minutes * 1000 + seconds * 10 + tenths % 10;
}

int AddDays(int date, int days) { return CivilFromDays(DayNumber(date) + days); }

int DaysBetween(int from, int to) { return DayNumber(to) - DayNumber(from); }

}  // namespace samples
