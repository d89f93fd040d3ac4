// The odds grid: a block of six bet rows per runner, a column per runner.
// The cell in runner r's block and runner c's column holds the odds of the
// bet on r and c: the win and place rows repeat every runner's own odds; the
// pair rows show the pair (r, c), the exacta row the exacta with c first and
// r second. A runner's own column stays unset in the pair rows.
#include <vector>

#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/odds/odds_sections.h"
#include "viewer/engine/pages/odds/odds_table_cells.h"
#include "viewer/engine/pages/odds/odds_text.h"
#include "viewer/engine/pages/shared/frame_colours.h"

namespace ruv {
namespace {

// Bet rows of a runner's block, in order.
enum BetRow { kWinRow, kPlaceRow, kBracketQuinellaRow, kQuinellaRow, kWideRow, kExactaRow };
constexpr int32_t kBetRows = 6;
constexpr int32_t kFirstRunnerColumn = 3;
constexpr std::array<int32_t, 3> kLabelColumnChars = {2, 2, 5};

int32_t RowOf(int runner, BetRow bet) { return runner * kBetRows + 1 + bet; }
int32_t ColumnOf(int runner) { return kFirstRunnerColumn + runner; }

void AddHeadingRow(PageDoc* doc, PageTable* table, int runners) {
  SetOddsLabel(doc, table, 0, 0, OddsWord(kFrameWord), OddsLabelBackground());
  SetOddsLabel(doc, table, 1, 0, OddsWord(kRunnerWord), OddsLabelBackground());
  SetOddsLabel(doc, table, 2, 0, OddsWord(kBetTypeWord), OddsLabelBackground());
  for (int c = 0; c < runners; ++c) {
    SetOddsLabel(doc, table, ColumnOf(c), 0, std::to_string(c + 1), RunnerColour(c, runners));
  }
}

void AddBlockLabels(PageDoc* doc, PageTable* table, int r, int runners) {
  const ColourRef colour = RunnerColour(r, runners);
  for (int bet = kWinRow; bet <= kExactaRow; ++bet) {
    const int32_t row = RowOf(r, BetRow(bet));
    const std::string frame = bet == kWinRow ? std::to_string(FrameOfHorse(r, runners)) : "";
    SetOddsLabel(doc, table, 0, row, frame, colour);
    SetOddsLabel(doc, table, 1, row, std::to_string(r + 1), colour);
    SetOddsLabel(doc, table, 2, row, OddsWord(OddsWordId(kWinWord + bet)), colour);
  }
}

// The odds of the pair (r, c) in both runners' blocks.
void SetPairOdds(PageDoc* doc, PageTable* table, int r, int c, BetRow bet,
                 const std::string& text) {
  SetOddsValue(doc, table, ColumnOf(c), RowOf(r, bet), text);
  SetOddsValue(doc, table, ColumnOf(r), RowOf(c, bet), text);
}

void AddBlockOdds(PageDoc* doc, PageTable* table, const OddsMatrices& odds, int r, int runners) {
  const size_t row_runner = size_t(r);
  for (int c = 0; c < runners; ++c) {
    const size_t column_runner = size_t(c);
    SetOddsValue(doc, table, ColumnOf(c), RowOf(r, kWinRow),
                 OddsCellText(odds.win[column_runner].chars()));
    const auto& place = odds.place[column_runner];
    SetOddsValue(doc, table, ColumnOf(c), RowOf(r, kPlaceRow),
                 OddsRangeText(place.low.chars(), place.high.chars()));
    if (c == r) continue;
    SetOddsValue(doc, table, ColumnOf(c), RowOf(r, kExactaRow),
                 OddsCellText(odds.exacta[column_runner][row_runner].chars()));
    if (c < r) continue;
    const size_t frame_r = size_t(FrameOfHorse(r, runners) - 1);
    const size_t frame_c = size_t(FrameOfHorse(c, runners) - 1);
    SetPairOdds(doc, table, r, c, kBracketQuinellaRow,
                OddsCellText(odds.bracket_quinella[frame_r][frame_c].chars()));
    SetPairOdds(doc, table, r, c, kQuinellaRow,
                OddsCellText(odds.quinella[row_runner][column_runner].chars()));
    const auto& wide = odds.wide[row_runner][column_runner];
    SetPairOdds(doc, table, r, c, kWideRow, OddsRangeText(wide.low.chars(), wide.high.chars()));
  }
}

}  // namespace

void AddOddsGrid(PageDoc* doc, const OddsMatrices& odds, int runners) {
  const int n = HeldRunnerCount(runners);
  const std::vector<int32_t> column_chars = OddsTableColumns(kLabelColumnChars, n);
  PageTable* table = NewPageTable(doc, OddsFont(), n * kBetRows + 1, column_chars);
  AddHeadingRow(doc, table, n);
  for (int r = 0; r < n; ++r) {
    AddBlockLabels(doc, table, r, n);
    AddBlockOdds(doc, table, odds, r, n);
  }
  NewPageRow(doc);
}

}  // namespace ruv
