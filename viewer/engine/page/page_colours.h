// The page colour table: twenty fixed COLORREF values chosen by index.
#pragma once

#include "viewer/engine/page/page_geometry.h"

namespace ruv {

inline constexpr int kPageColourCount = 20;

// The colour at `index` (0..19); black for an index outside the table.
ColourRef PageColour(int index);

}  // namespace ruv
