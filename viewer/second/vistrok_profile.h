// Vistrok, the viewer of RN2 archives: the shared viewer shell with the RN2
// format, its own settings key, resources (":/vistrok" before the shared
// ":/viewer") and opener table.
#pragma once

#include <span>

#include "viewer/windows/shell/viewer_profile.h"

namespace viewer {

const ViewerProfile& VistrokProfile();

// Vistrok's opener table, one row per lead RN2 type, ascending.
std::span<const OpenerRow> VistrokOpeners();

}  // namespace viewer
