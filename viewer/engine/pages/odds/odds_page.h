// The odds page (予想オッズ, 確定オッズ) of one race: the heading table with
// the race heading, the odds grid of the win, place, bracket quinella,
// quinella, wide and exacta odds, and, when the race has a second or third
// odds record, one axis table of trio and trifecta odds per runner.
//
// The records are the race's record of the main odds member (ruv_ods for
// forecast odds, ruv_kod for final odds), and the first records with the
// same race key in the second (ruv_ods2, ruv_kod2) and third (ruv_kod3)
// members, or empty views when the race has none. Forecast and final odds
// share the layout and the page. The odds are unpacked into one set of
// matrices kept for the life of the program and rebuilt by every call, so a
// page never shows the odds of another race; pages are built one at a time on
// the thread that shows them. Building shows no cursor: a window that wants
// the wait cursor puts it up around the call.
#pragma once

#include <string_view>

#include "viewer/engine/page/page_doc.h"

namespace ruv {

// The window's mode. The page is the same for both; the window's title tells
// them apart.
enum class OddsMode : int { kForecast = 0, kFinal = 1 };

// A new page owned by the caller; nullptr for an empty main record, or when
// the document or its heading table cannot be made. The runner count is the
// main record's, held to the 18 runners the records cover.
PageDocPtr BuildOddsPage(OddsMode mode, std::string_view odds, std::string_view odds2,
                         std::string_view odds3);

}  // namespace ruv
