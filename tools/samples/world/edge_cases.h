// The edge preset: a race day bent, race by race, to the blank and extreme
// values the viewer's pages and windows must handle.
#pragma once

#include <cstdint>

#include "tools/samples/world/race_model.h"

namespace samples {

RaceDays EdgeRaceDays(uint64_t seed);

// The statistics, pedigree and comment records of the edge preset.
void BendSheets(RaceDays& days);

}  // namespace samples
