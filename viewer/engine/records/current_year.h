// The current year, for ages computed from a year of birth. It reads a clock
// that tests can set, so that pages built from it do not change with the date.
#pragma once

#include <chrono>
#include <functional>

namespace ruv {

using Clock = std::function<std::chrono::system_clock::time_point()>;

// The year of the local date.
int GetCurrentYear();

// Makes GetCurrentYear read `clock`; an empty function restores the system
// clock. For tests; call it on the thread that builds the pages.
void SetClockForTesting(Clock clock);

}  // namespace ruv
