// Sample presets as test parameters: failure lines and test names give the
// preset's name.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tools/samples/world/presets.h"

namespace samples {

inline void PrintTo(Preset preset, std::ostream* os) { *os << PresetName(preset); }

}  // namespace samples

namespace test_support {

inline std::string PresetParamName(const testing::TestParamInfo<samples::Preset>& info) {
  return std::string(samples::PresetName(info.param));
}

}  // namespace test_support
