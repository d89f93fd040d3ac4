/*
 * Builds the RN2 race result page from the shared result builder and kResultRaceLayout.
 */
#include "viewer/second/rn2_race_result_page.h"

#include "viewer/engine/pages/race_result/race_result_sections.h"
#include "viewer/second/rn2_result_fields.h"

namespace ruv::rn2 {

PageDocPtr BuildRaceResultPage(std::string_view race, MutableRecordSpan runners) {
  // The builder returns more than the page, and only its doc is handed on.
  return BuildResultPageBody(race, runners, kResultRaceLayout).doc;
}

}  // namespace ruv::rn2
