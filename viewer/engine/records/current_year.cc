// The local year from the settable clock.
#include "viewer/engine/records/current_year.h"

#include <ctime>
#include <utility>

namespace ruv {
namespace {

// The function-local static is built on first use and starts as an empty function, so Now falls
// back to the system clock until a test sets one.
Clock& TestClock() {
  static Clock clock;
  return clock;
}

std::chrono::system_clock::time_point Now() {
  return TestClock() ? TestClock()() : std::chrono::system_clock::now();
}

}  // namespace

int GetCurrentYear() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Now());
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // tm_year counts years since 1900, so adding 1900 gives the calendar year of the local date.
  return local.tm_year + 1900;
}

void SetClockForTesting(Clock clock) { TestClock() = std::move(clock); }

}  // namespace ruv
