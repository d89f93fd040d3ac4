// Vistrok's odds page: for one race the heading of the odds page, then the
// win odds, the bracket quinella odds in the frame-pair triangle and the
// quinella odds in the runner-pair triangle, one table below the other. The
// RN2 format has one odds record per race (ruv_ods.rn2 for forecast odds,
// ruv_kod.rn2 for final odds, 1504 bytes), so there are no place, wide,
// exacta, trio or trifecta odds.
//
// The odds sit where the RN3 record has them; the heading fields from byte
// 75 on lie one byte earlier. Every entry is read at its fixed position: a
// blank entry leaves its cell empty and the entries after it keep their
// pairs.
#pragma once

#include <string>
#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/pages/odds/odds_page.h"

namespace ruv::rn2 {

inline constexpr size_t kOddsRecordSize = 1504;

// A new page owned by the caller; nullptr for an empty record or when the
// document or its heading table cannot be made. The mode does not change
// the page. The runner count is the record's, held to 0..18.
PageDocPtr BuildOddsPage(OddsMode mode, std::string_view odds);

// The text of one odds entry: '*' "☆", '-' one blank, '/' "消"; a blank
// entry gives an empty text; else the tenths as "%4.1f" (win and bracket
// quinella entries of 5 digits) or "%6.1f" (quinella entries of 7 digits),
// blank-padded on the left to `width`.
std::string Rn2OddsText(std::string_view entry, size_t width);

}  // namespace ruv::rn2
