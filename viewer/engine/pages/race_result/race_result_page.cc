// The race result page, section by section (see race_result_sections.h).
#include "viewer/engine/pages/race_result/race_result_page.h"

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_result/race_result_sections.h"
#include "viewer/engine/pages/race_result/result_runner_table.h"

namespace ruv {

ResultPageBody BuildResultPageBody(std::string_view race, MutableRecordSpan runners,
                                   const ResultRaceLayout& layout) {
  // An empty body, with a null doc, tells BuildRaceResultPage to return nullptr.
  if (race.empty()) return {};
  PageDocPtr doc = NewStandardPageDoc();
  if (!doc) return {};
  NewPageRow(doc.get());
  // If the heading fails the whole document is dropped. The payout and prize tables follow it on
  // the same row.
  if (AddResultHeading(doc.get(), race, layout) == nullptr) return {};
  AddPayoutTable(doc.get(), race, layout.payouts);
  AddResultPrizeTable(doc.get(), race, layout);

  // This bounded span is both sorted by the runner table and returned. The workout lines and the
  // update line therefore see the runners in finishing order.
  const MutableRecordSpan race_runners = ResultRunnersOfRace(race, layout.heading, runners);
  NewPageRow(doc.get());
  AddResultRunnerTable(doc.get(), race_runners);  // sorts them into finishing order
  NewPageRow(doc.get());
  AddResultNotes(doc.get(), race, layout);
  NewPageRow(doc.get());
  NewPageRow(doc.get());
  AddResultWorkouts(doc.get(), race_runners);
  NewPageRow(doc.get());
  NewPageRow(doc.get());
  return {std::move(doc), race_runners};
}

PageDocPtr BuildRaceResultPage(std::string_view race, MutableRecordSpan runners,
                               std::string_view note) {
  ResultPageBody body = BuildResultPageBody(race, runners, kResultRaceLayout);
  PageDoc* doc = body.doc.get();
  if (doc == nullptr) return nullptr;
  // The note section, with its trailing row, appears only when a note record is given.
  if (!note.empty()) {
    AddResultNoteText(doc, note);
    NewPageRow(doc);
  }
  NewPageRow(doc);
  AddResultUpdateLine(doc, race, body.runners[0], note);
  NewPageRow(doc);
  return std::move(body.doc);
}

}  // namespace ruv
