// The race card page (出馬表) of one race: the heading table with the race
// heading, pace, estimated times, race forecast and time records; the prize
// table beside it; the 29-column runner table; the note on the second
// forecaster; and a workout section per runner.
//
// The builder reads the RN3 race card records: `race` is the race's record of
// ruv_den1; `runners` are the records of ruv_den2 from the race's first runner
// to the end of the block. The race's runner count is bounded by the runner
// records that are really there; with no runner records at all (no runner
// block, or no runner of this race in it) the page shows the heading and
// prize tables alone. Building is quick and shows no cursor: a window that
// wants the wait cursor puts it up around the call.
#pragma once

#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/records/record_span.h"

namespace ruv {

// A new page owned by the caller; nullptr for an empty race record, or when
// the document or its heading table cannot be made.
//
// `horses` are horse records (ruv_uma): when the first runner's horse is
// among them (found by its horse id), the runner table becomes the
// per-horse grid of horse_grid.h. The race card window hands none over, so
// it shows the runner table.
PageDocPtr BuildRaceCardPage(std::string_view race, const ruv::RecordSpan& runners,
                             const ruv::RecordSpan& horses = {});

}  // namespace ruv
