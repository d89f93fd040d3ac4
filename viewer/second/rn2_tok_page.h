// Vistrok's special-registration page: Vistrel's page (tok_page.h) of the
// RN2 records, which are laid out as the RN3 ones but have no byte choosing
// a second grade table; the title's grade comes from the RN2 marks.
#pragma once

#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/records/record_span.h"

namespace ruv::rn2 {

// The heading fields of ruv_tok1.rn2: those of ruv_tok1.rn3 without the
// grade table selector. Not constexpr: clang rejects copying a disengaged
// std::optional in a constant expression, and only page building reads it.
inline const RaceHeadingFields kTokRaceHeading = [] {
  RaceHeadingFields fields = ruv::kTokRaceHeading;
  fields.grade_selector = std::nullopt;
  return fields;
}();

// `race` is the race's record of ruv_tok1.rn2, `horses` the records of
// ruv_tok2.rn2 from its first horse on. nullptr for an empty race record.
PageDocPtr BuildTokPage(std::string_view race, const RecordSpan& horses);

}  // namespace ruv::rn2
