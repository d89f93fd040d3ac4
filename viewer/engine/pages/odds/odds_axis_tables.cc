// The axis tables: for each runner a, one table of the trio and trifecta
// odds with a first. Runner c's column and runner r's two rows meet in the
// trio a-c-r and the trifecta a, c, r in that order; cells where two of the
// three runners are the same stay unset.
#include <string>
#include <vector>

#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/odds/odds_sections.h"
#include "viewer/engine/pages/odds/odds_table_cells.h"
#include "viewer/engine/pages/odds/odds_text.h"

namespace ruv {
namespace {

constexpr int32_t kFirstRunnerColumn = 2;
constexpr int32_t kFirstRunnerRow = 2;
constexpr std::array<int32_t, 2> kLabelColumnChars = {2, 4};

int32_t ColumnOf(int runner) { return kFirstRunnerColumn + runner; }
int32_t TrioRowOf(int runner) { return kFirstRunnerRow + 2 * runner; }
int32_t TrifectaRowOf(int runner) { return TrioRowOf(runner) + 1; }

void AddLabels(PageDoc* doc, PageTable* table, int axis, int runners) {
  SetOddsTitle(doc, table, ColumnOf(runners - 1),
               std::string(OddsWord(kAxisWord)) + std::to_string(axis + 1),
               RunnerColour(axis, runners));
  SetOddsLabel(doc, table, 0, 1, OddsWord(kRunnerWord), OddsLabelBackground());
  SetOddsLabel(doc, table, 1, 1, OddsWord(kBetTypeWord), OddsLabelBackground());
  for (int runner = 0; runner < runners; ++runner) {
    const ColourRef colour = RunnerColour(runner, runners);
    const std::string number = std::to_string(runner + 1);
    SetOddsLabel(doc, table, ColumnOf(runner), 1, number, colour);
    SetOddsLabel(doc, table, 0, TrioRowOf(runner), number, colour);
    SetOddsLabel(doc, table, 1, TrioRowOf(runner), OddsWord(kTrioWord), colour);
    SetOddsLabel(doc, table, 0, TrifectaRowOf(runner), number, colour);
    SetOddsLabel(doc, table, 1, TrifectaRowOf(runner), OddsWord(kTrifectaWord), colour);
  }
}

void AddOdds(PageDoc* doc, PageTable* table, const OddsMatrices& odds, int axis, int runners) {
  const size_t a = size_t(axis);
  for (int c = 0; c < runners; ++c) {
    if (c == axis) continue;
    for (int r = 0; r < runners; ++r) {
      if (r == axis || r == c) continue;
      SetOddsValue(doc, table, ColumnOf(c), TrioRowOf(r),
                   OddsCellText(odds.trio[a][size_t(c)][size_t(r)].chars()));
      SetOddsValue(doc, table, ColumnOf(c), TrifectaRowOf(r),
                   OddsCellText(odds.trifecta[a][size_t(c)][size_t(r)].chars()));
    }
  }
}

}  // namespace

void AddOddsAxisTables(PageDoc* doc, const OddsMatrices& odds, int runners) {
  const int n = HeldRunnerCount(runners);
  const std::vector<int32_t> column_chars = OddsTableColumns(kLabelColumnChars, n);
  for (int axis = 0; axis < n; ++axis) {
    PageTable* table = NewPageTable(doc, OddsFont(), 2 * n + 2, column_chars);
    AddLabels(doc, table, axis, n);
    AddOdds(doc, table, odds, axis, n);
    NewPageRow(doc);
  }
}

}  // namespace ruv
