// The race result page (成績) of one race: the heading table with the race
// heading, pace, estimated times, going and weather, the time records, the
// lap times and the order at each corner; beside it the payouts of the eight
// bet types and the prize money; the runner table in finishing order; the
// race notes, a workout line per runner, the race's note text and a line
// with the records' update times.
//
// The builder reads the RN3 race result records: `race` is the race's record
// of ruv_sei1; `runners` are the writable records of ruv_sei2 from the race's
// first runner to the end of the block (empty when there are none); `note`
// is the race's record of ruv_sei3, or empty. The race's runners (at most its
// runner count, and only records with its race key) are left sorted into
// finishing order in the caller's block; no other byte of it changes. A
// missing runner or note record leaves its parts of the page empty and shows
// the rest. Building is quick and shows no cursor: a window that wants the
// wait cursor puts it up around the call.
#pragma once

#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/records/record_span.h"

namespace ruv {

// A new page owned by the caller; nullptr for an empty race record, or when
// the document or its heading table cannot be made.
PageDocPtr BuildRaceResultPage(std::string_view race, MutableRecordSpan runners,
                               std::string_view note);

}  // namespace ruv
