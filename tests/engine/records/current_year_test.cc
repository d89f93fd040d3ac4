#include "viewer/engine/records/current_year.h"

#include <gtest/gtest.h>

#include <ctime>

namespace ruv {
namespace {

using namespace std::chrono;

// Noon on the first of July: the same year in every time zone.
system_clock::time_point MidYear(int y) { return sys_days{year{y} / July / 1} + hours{12}; }

class CurrentYear : public testing::Test {
 protected:
  void TearDown() override { SetClockForTesting(nullptr); }
};

TEST_F(CurrentYear, ReadsTheClockThatTestsSet) {
  SetClockForTesting([] { return MidYear(2031); });
  EXPECT_EQ(GetCurrentYear(), 2031);
  SetClockForTesting([] { return MidYear(1999); });
  EXPECT_EQ(GetCurrentYear(), 1999);
}

// The local year of a moment, as the system clock's reader must see it.
int LocalYear(system_clock::time_point when) {
  const std::time_t t = system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_year + 1900;
}

TEST_F(CurrentYear, EmptyClockRestoresTheSystemClock) {
  SetClockForTesting([] { return MidYear(1999); });
  SetClockForTesting(nullptr);
  // Read between two looks at the system clock: a new year may begin in
  // between, so either year is right, and only those.
  const int before = LocalYear(system_clock::now());
  const int year = GetCurrentYear();
  const int after = LocalYear(system_clock::now());
  EXPECT_TRUE(year == before || year == after) << year;
  EXPECT_NE(year, 1999);
}

}  // namespace
}  // namespace ruv
