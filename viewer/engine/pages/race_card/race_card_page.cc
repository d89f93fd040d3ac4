// The race card page, section by section (see race_card_sections.h).
#include "viewer/engine/pages/race_card/race_card_page.h"

#include <vector>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_card/horse_grid.h"
#include "viewer/engine/pages/race_card/race_card_sections.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/pages/shared/runner_table.h"

namespace ruv {

// Builds the page top to bottom, each NewPageRow closing the section above it: the heading and
// prize tables share the first row, then the runners, the optional forecaster note and the workout
// sections. Returns nullptr at the first failed step.
PageDocPtr BuildRaceCardPageOf(std::string_view race, const RecordSpan& runners,
                               const RecordSpan& horses, const RaceCardLayout& layout) {
  if (race.empty()) return nullptr;
  PageDocPtr doc = NewStandardPageDoc();
  if (!doc) return nullptr;
  NewPageRow(doc.get());
  if (AddRaceCardHeading(doc.get(), race, layout) == nullptr) return nullptr;
  AddPrizeTable(doc.get(), race, layout.prize);
  // Without runner records the page still has the table's heading and the
  // forecaster note, as the race result page does.
  NewPageRow(doc.get());
  // The runner count in the race heading sets how many of the leading runner records are taken;
  // the same list feeds both the runner section and the workout sections.
  const std::vector<std::string_view> race_runners =
      LeadingRecords(runners, RaceRunnerCount(race, layout.heading));
  // Only the first runner's horse is looked up, yet the choice covers every runner: either the
  // whole grid or the whole table. With no runners the table branch runs, so its heading still
  // shows.
  if (!race_runners.empty() && !FindRunnerHorse(horses, race_runners.front()).empty()) {
    AddHorseGrid(doc.get(), race_runners, horses, layout.grid);
  } else {
    AddRunnerTable(doc.get(), race_runners, layout.runner_columns());
  }
  NewPageRow(doc.get());
  // Layouts without a second forecaster field get neither the note nor its extra row.
  if (layout.second_forecaster) {
    AddForecasterNote(doc.get(), race, *layout.second_forecaster);
    NewPageRow(doc.get());
  }
  AddWorkoutSections(doc.get(), race_runners, layout);
  NewPageRow(doc.get());
  return doc;
}

// Fixes the layout to the RN3 race card record, so callers pass only the records.
PageDocPtr BuildRaceCardPage(std::string_view race, const ruv::RecordSpan& runners,
                             const ruv::RecordSpan& horses) {
  return BuildRaceCardPageOf(race, runners, horses, kRaceCardLayout);
}

}  // namespace ruv
