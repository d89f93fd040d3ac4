// The special-registration page (特別登録) of one race: the race heading and
// a table of the horses specially registered for the race, with number,
// name, sex, age, weight carried, jockey and trainer.
//
// The builder reads the RN3 special-registration records: `race` is the
// race's record of ruv_tok1 (2002 bytes); `horses` are the records of
// ruv_tok2 (743 bytes) from the race's first horse to the end of the block.
// The table shows the race's runner count's worth of horses, bounded by the
// horse records that are really there. Building is quick and shows no
// cursor: a window that wants the wait cursor puts it up around the call.
#pragma once

#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/pages/shared/race_heading_text.h"
#include "viewer/engine/records/record_span.h"

namespace ruv {

// A new page owned by the caller; nullptr for an empty race record, or when
// the document or its heading table cannot be made.
PageDocPtr BuildTokPage(std::string_view race, const ruv::RecordSpan& horses);

// The same page from a race record whose heading fields sit at `fields`,
// the title's grade marked from `marks`.
PageDocPtr BuildTokPageOf(std::string_view race, const ruv::RecordSpan& horses,
                          const RaceHeadingFields& fields, const GradeMarks& marks);

}  // namespace ruv
