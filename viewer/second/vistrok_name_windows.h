// Vistrok's name-index windows: Vistrel's rows with the RN2 comment record
// and page, and Vistrok's select-view templates, whose lists keep a margin of
// 10 pixels from the view's edges. There is no five-generation pedigree.
#pragma once

#include "viewer/windows/name_windows/name_window_table.h"

namespace viewer {

// Vistrok's row for `kind`; null for a kind it does not show.
const NameWindowTraits* VistrokNameWindow(int kind);

}  // namespace viewer
