#include "viewer/engine/records/current_year.h"

#include <gtest/gtest.h>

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

TEST_F(CurrentYear, EmptyClockRestoresTheSystemClock) {
  SetClockForTesting([] { return MidYear(1999); });
  SetClockForTesting(nullptr);
  const int year = GetCurrentYear();
  EXPECT_GE(year, 2024);
  EXPECT_LT(year, 2200);
}

}  // namespace
}  // namespace ruv
