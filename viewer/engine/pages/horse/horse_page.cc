// The horse page, section by section (see horse_page_sections.h).
#include "viewer/engine/pages/horse/horse_page.h"

#include "common/string_printf.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/horse/horse_fields.h"
#include "viewer/engine/pages/horse/horse_page_sections.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

constexpr PageColourName kFooterColour = PageColourName::kBlack;

const TextTable& FooterWords() {
  // Prefixed to the stored update date in the last footer line.
  static const TextTable words{"Last Update："};
  return words;
}

// Each footer text takes a page row of its own.
void AddFooterText(PageDoc* doc, std::string_view text) {
  AddPageText(doc, text, PageColour(kFooterColour), PageFont(0, 0, 0, 2));
  NewPageRow(doc);
}

}  // namespace

PageDocPtr BuildHorsePage(std::string_view horse) {
  using H = HorseFields;
  // An empty record yields nullptr before any page is made.
  if (horse.empty()) return nullptr;
  PageDocPtr doc = NewStandardPageDoc();
  // A failed page creation is passed on as nullptr.
  if (!doc) return nullptr;
  PageDoc* page = doc.get();
  NewPageRow(page);
  AddHorseTitle(page, horse);
  NewPageRow(page);
  AddHorseProfile(page, horse);
  NewPageRow(page);
  AddHorseConnections(page, horse);
  NewPageRow(page);
  // The row break follows the notes only when they were added, so no empty row appears.
  if (AddHorseNotes(page, horse)) NewPageRow(page);

  AddPageRule(page);
  NewPageRow(page);
  AddPlacingCounterTables(page, horse);

  AddPageRule(page);
  NewPageRow(page);
  AddPastRaceTable(page, horse);
  NewPageRow(page);
  // A blank first footer line spaces the date away from the past-race table.
  AddFooterText(page, " ");
  // The eight stored date bytes are shown as they stand, not reformatted.
  AddFooterText(page, std::string(FooterWords().At(0)) +
                          DisplayField(horse, H::kUpdateDate, H::kUpdateDateWidth));
  return doc;
}

}  // namespace ruv
