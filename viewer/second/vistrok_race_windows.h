// Vistrok's race-keyed windows: the RN2 record sizes and list fields (from
// byte 75 on one byte before Vistrel's), its select-view templates, whose
// lists keep 10 pixels from the view's edges, and its pages: the race card
// with the per-horse grid, the race result without notes and the odds page of
// one record.
#pragma once

#include "viewer/windows/race_windows/race_window_formats.h"

namespace viewer {

const RaceWindowFormats& VistrokRaceWindowFormats();

}  // namespace viewer
