// The pedigree pages (血統図): a title with the horse's name above a tree of
// its ancestors, parents on the left, every sire's cell light blue and every
// dam's light pink. BuildPedPage draws three generations from a ruv_ket
// record (839 bytes), BuildPed5Page five from a ruv_ket5 record (4002
// bytes). A record shorter than its size reads as blank past its end.
// Building shows no cursor: a window that wants the wait cursor puts it up
// around the call.
#pragma once

#include <string_view>

#include "viewer/engine/page/page_doc.h"

namespace ruv {

// New pages owned by the caller; nullptr for an empty record.
PageDocPtr BuildPedPage(std::string_view record);
PageDocPtr BuildPed5Page(std::string_view record);

// BuildPedPage with cells that keep at most `text_max` bytes (the RN2
// configuration's block keeps fewer).
PageDocPtr BuildPedPageWithCellLimit(std::string_view record, size_t text_max);
// The background of pedigree cell `index`: sires (even cells) 0xFFEEEE, dams 0xEEEEFF.
ColourRef PedigreeCellBackground(int index);

}  // namespace ruv
