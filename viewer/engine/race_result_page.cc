// The race result page, section by section (see race_result_sections.h).
#include "viewer/engine/race_result_page.h"

#include "viewer/engine/page_colours.h"
#include "viewer/engine/page_layout.h"
#include "viewer/engine/race_result_sections.h"
#include "viewer/engine/result_runner_table.h"

namespace ruv {

PageDocPtr BuildRaceResultPage(std::string_view race, MutableRecordSpan runners,
                               std::string_view note) {
  // Null for an empty race, a document that cannot be made or a failed heading; the results of the
  // payout and prize tables are not checked.
  if (race.empty()) return nullptr;
  PageDocPtr doc = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
  if (!doc) return nullptr;
  NewPageRow(doc.get());
  if (AddResultHeading(doc.get(), race) == nullptr) return nullptr;
  AddPayoutTable(doc.get(), race);
  AddResultPrizeTable(doc.get(), race);

  const MutableRecordSpan race_runners = ResultRunnersOfRace(race, runners);
  NewPageRow(doc.get());
  AddResultRunnerTable(doc.get(), race_runners);  // sorts them into finishing order
  NewPageRow(doc.get());
  AddResultNotes(doc.get(), race);
  NewPageRow(doc.get());
  NewPageRow(doc.get());
  // Must come after the runner table: this call and the update line get the same span, already
  // reordered by it.
  AddResultWorkouts(doc.get(), race_runners);
  NewPageRow(doc.get());
  NewPageRow(doc.get());
  // An empty note adds neither the text nor its row, but the update line below still receives it.
  if (!note.empty()) {
    AddResultNoteText(doc.get(), note);
    NewPageRow(doc.get());
  }
  NewPageRow(doc.get());
  // The first record of the reordered span goes to the update line.
  AddResultUpdateLine(doc.get(), race, race_runners[0], note);
  NewPageRow(doc.get());
  return doc;
}

}  // namespace ruv
