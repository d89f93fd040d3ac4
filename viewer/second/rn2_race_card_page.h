// Vistrok's race card page: Vistrel's race card (race_card_page.h) read from
// the RN2 records. Its heading has no extra text, race forecast or second
// grade table, so it is a row shorter; the runner table has 10 columns, the
// forecast mark first; the workout sections have no heading text and no
// workout counts.
//
// `race` is the race's record of ruv_den1.rn2 (779 bytes); `runners` the
// records of ruv_den2.rn2 (743 bytes) from the race's first runner on;
// `horses` the records of ruv_uma.rn2. When the first runner's horse is among
// them, the runners are shown in the per-horse grid (the usual form of
// Vistrok's race card), else in the 10-column table.
#pragma once

#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/records/record_span.h"

namespace ruv::rn2 {

// A new page owned by the caller; nullptr for an empty race record.
PageDocPtr BuildRaceCardPage(std::string_view race, const RecordSpan& runners,
                             const RecordSpan& horses = {});

}  // namespace ruv::rn2
