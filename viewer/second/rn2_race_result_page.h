// Vistrok's race result page: the page of Vistrel's race result builder
// (race_result_page.h) read from the RN2 records, with its own grade marks
// and without the note text and update line, which the RN2 format has not.
//
// `race` is the race's record of ruv_sei1.rn2; `runners` are the writable
// records of ruv_sei2.rn2 (474 bytes each) from the race's first runner to
// the end of the block. The race's own runners (at most its runner count,
// and only records with its race key) are left sorted into finishing order.
#pragma once

#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/records/record_span.h"

namespace ruv::rn2 {

// A new page owned by the caller; nullptr for an empty race record.
PageDocPtr BuildRaceResultPage(std::string_view race, MutableRecordSpan runners);

}  // namespace ruv::rn2
