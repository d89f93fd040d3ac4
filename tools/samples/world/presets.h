// The kinds of sample archive the generator makes.
//   raceday  three racecourses of twelve races each on one Sunday
//   minimal  one race with only what every page needs; optional fields blank
//   edge     a race day bent to the blank and extreme values the viewer must
//            survive (see edge_cases.cc)
//   large    a year of weekend racing, for benchmarks
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/samples/world/race_model.h"

namespace samples {

enum class Preset { kRaceDay, kMinimal, kEdge, kLarge };

inline constexpr Preset kAllPresets[] = {Preset::kRaceDay, Preset::kMinimal, Preset::kEdge,
                                         Preset::kLarge};
inline constexpr uint64_t kDefaultSeed = 20241020;

std::string_view PresetName(Preset preset);
std::optional<Preset> PresetNamed(std::string_view name);

// The race days of a preset; the same preset and seed always give the same.
RaceDays GeneratePreset(Preset preset, uint64_t seed);

}  // namespace samples
