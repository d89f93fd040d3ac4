// The race card page, section by section (see race_card_sections.h).
#include "viewer/engine/race_card_page.h"

#include <algorithm>
#include <vector>

#include "viewer/engine/page_colours.h"
#include "viewer/engine/page_layout.h"
#include "viewer/engine/race_card_sections.h"
#include "viewer/engine/race_heading_fields.h"

namespace ruv {
namespace {

// The race's runners: its runner count's worth of records, no more than there are.
std::vector<std::string_view> RaceRunners(std::string_view race,
                                          const ruv::RecordSpan& runners) {
  // A negative count reads as 0, and the count is capped by the records given: a count of 18 with
  // 16 records gives 16, and the first that many records are taken.
  const size_t count =
      std::min(size_t(std::max(RaceRunnerCount(race, kDenmaRaceHeading), 0)), runners.size());
  std::vector<std::string_view> records;
  records.reserve(count);
  for (size_t i = 0; i < count; ++i) records.push_back(runners[i]);
  return records;
}

}  // namespace

PageDocPtr BuildRaceCardPage(std::string_view race, const ruv::RecordSpan& runners) {
  // Null for an empty race, a document that cannot be made or a heading that fails.
  if (race.empty()) return nullptr;
  PageDocPtr doc = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
  if (!doc) return nullptr;
  NewPageRow(doc.get());
  if (AddRaceCardHeading(doc.get(), race) == nullptr) return nullptr;
  AddPrizeTable(doc.get(), race);
  NewPageRow(doc.get());
  // Without runner records the page ends after the heading and the prize table.
  if (runners.empty()) return doc;

  // Built once, so the runner table and the workouts list the same records.
  const std::vector<std::string_view> race_runners = RaceRunners(race, runners);
  AddRunnerTable(doc.get(), race_runners);
  NewPageRow(doc.get());
  AddForecasterNote(doc.get(), race);
  NewPageRow(doc.get());
  AddWorkoutSections(doc.get(), race_runners);
  NewPageRow(doc.get());
  return doc;
}

}  // namespace ruv
