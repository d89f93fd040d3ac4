// The page colour table: twenty fixed COLORREF values chosen by index. Page
// builders choose them by name (PageColourName), never by number.
#pragma once

#include "viewer/engine/page/page_geometry.h"

namespace ruv {

inline constexpr int kPageColourCount = 20;

// The names of the colours the pages use. Indices 4 to 17 all hold the same
// near-black as kNearBlack.
enum class PageColourName {
  kWhite = 0,      // FFFFFF: value cells
  kGrey = 1,       // 808080
  kPaper = 2,      // F6F6F6: the page's background
  kSilver = 3,     // C0C0C0: heading and label cells, the page's frame
  kNearBlack = 4,  // 0A0A0A
  kDarkGrey = 18,  // 2A2A2A
  kBlack = 19,     // 000000
};

// The colour at `index` (0..19); black for an index outside the table.
ColourRef PageColour(int index);
inline ColourRef PageColour(PageColourName name) { return PageColour(static_cast<int>(name)); }

}  // namespace ruv
