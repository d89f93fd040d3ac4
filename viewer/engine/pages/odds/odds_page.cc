// The odds page, section by section (see odds_sections.h).
#include "viewer/engine/pages/odds/odds_page.h"

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/odds/odds_matrices.h"
#include "viewer/engine/pages/odds/odds_sections.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/pages/shared/race_heading_text.h"

namespace ruv {
namespace {

// The unpacked odds of the page being built; about 120 KB, kept rather than
// made again for every page.
OddsMatrices& PageOddsMatrices() {
  static OddsMatrices matrices;
  return matrices;
}

}  // namespace

PageDocPtr BuildOddsPage(OddsMode /*mode*/, std::string_view odds, std::string_view odds2,
                         std::string_view odds3) {
  if (odds.empty()) return nullptr;
  const int runners = OddsRunnerCount(odds, kOddsRaceHeading);
  OddsMatrices& matrices = PageOddsMatrices();
  UnpackAllOdds(matrices, odds, odds2, odds3);

  PageDocPtr doc = NewStandardPageDoc();
  if (!doc) return nullptr;
  NewPageRow(doc.get());
  if (AddOddsHeading(doc.get(), odds, kOddsRaceHeading, StandardGradeMarks()) == nullptr) {
    return nullptr;
  }
  NewPageRow(doc.get());
  AddOddsGrid(doc.get(), matrices, runners);
  NewPageRow(doc.get());
  if (!odds2.empty() || !odds3.empty()) AddOddsAxisTables(doc.get(), matrices, runners);
  NewPageRow(doc.get());
  return doc;
}

}  // namespace ruv
