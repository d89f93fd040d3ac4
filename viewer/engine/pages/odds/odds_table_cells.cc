/*
 * Shared cell helpers for the odds grid and the axis tables. Each of the three cell setters writes
 * through SetTableCell or SetTableCellSpan with OddsFont, the dark grey text colour and a flat
 * border, so they differ only in alignment, span and background. Words come from one static table,
 * built on first use and indexed by OddsWordId. A runner's colour is the colour of the frame that
 * FrameOfHorse gives it for the field's size.
 */
#include "viewer/engine/pages/odds/odds_table_cells.h"

#include <algorithm>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/odds/frame_allocation.h"
#include "viewer/engine/pages/shared/frame_colours.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

constexpr PageColourName kTextColour = PageColourName::kDarkGrey;
constexpr PageColourName kValueBackground = PageColourName::kWhite;

// clang-format off
const ruv::TextTable& Words() {
  // OddsWord looks words up by the enum's value, so these entries must stay in OddsWordId's order;
  // a new word goes in at the same position in both.
  static const ruv::TextTable words{
      "枠", "馬", "式別", "単勝", "複勝", "枠連", "馬連", "WIDE", "馬単", "軸(1):", "連複", "連単"};
  return words;
}
// clang-format on

int SetCell(PageDoc* doc, PageTable* table, int32_t column, int32_t row, std::string_view text,
            CellAlign align, ColourRef background) {
  return SetTableCell(doc, table, OddsFont(), PageColour(kTextColour), background, column, row,
                      int32_t(align), kBorderFlat, text);
}

}  // namespace

std::string_view OddsWord(OddsWordId word) { return Words().At(size_t(word)); }

PageFontHandle OddsFont() { return PageFont(1, 0, 0, 1); }

// A negative count gives 0 and any count above kMostRunners gives kMostRunners, so every column
// count and loop bound derived from it stays within the odds the records cover.
int HeldRunnerCount(int runners) { return std::clamp(runners, 0, kMostRunners); }

std::vector<int32_t> OddsTableColumns(std::span<const int32_t> label_chars, int runners) {
  // Label widths come first and one column of kOddsColumnChars per held runner follows: labels {4,
  // 6} with 3 runners give {4, 6, 11, 11, 11}.
  std::vector<int32_t> column_chars(label_chars.begin(), label_chars.end());
  column_chars.insert(column_chars.end(), size_t(HeldRunnerCount(runners)), kOddsColumnChars);
  return column_chars;
}

// The index is zero-based as FrameOfHorse takes it, and the field size matters because the frame a
// runner falls in depends on it.
ColourRef RunnerColour(int runner_index, int runners) {
  return FrameColour(FrameOfHorse(runner_index, runners));
}

ColourRef OddsLabelBackground() { return PageColour(kValueBackground); }

int SetOddsLabel(PageDoc* doc, PageTable* table, int32_t column, int32_t row, std::string_view text,
                 ColourRef background) {
  return SetCell(doc, table, column, row, text, CellAlign::kCentre, background);
}

int SetOddsTitle(PageDoc* doc, PageTable* table, int32_t last_column, std::string_view text,
                 ColourRef background) {
  // Always row 0, from column 0 through last_column, left aligned.
  return SetTableCellSpan(doc, table, OddsFont(), PageColour(kTextColour), background, 0,
                          last_column, 0, int32_t(CellAlign::kLeft), kBorderFlat, text);
}

int SetOddsValue(PageDoc* doc, PageTable* table, int32_t column, int32_t row,
                 std::string_view text) {
  return SetCell(doc, table, column, row, text, CellAlign::kRight, PageColour(kValueBackground));
}

}  // namespace ruv
