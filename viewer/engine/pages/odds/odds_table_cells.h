// What the odds grid and the axis tables share: their font, cell styles,
// words and the colour of a runner's cells. Every cell is in the fixed-pitch
// Gothic at 9 points, text colour 18, with a flat border.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "viewer/engine/page/page_doc.h"

namespace ruv {

inline constexpr int32_t kOddsColumnChars = 11;  // width of a runner's column

enum OddsWordId {
  kFrameWord,            // "枠"
  kRunnerWord,           // "馬"
  kBetTypeWord,          // "式別"
  kWinWord,              // "単勝", then the grid's other bet rows in order:
  kPlaceWord,            // "複勝"
  kBracketQuinellaWord,  // "枠連"
  kQuinellaWord,         // "馬連"
  kWideWord,             // "WIDE"
  kExactaWord,           // "馬単"
  kAxisWord,             // "軸(1):"
  kTrioWord,             // "連複"
  kTrifectaWord,         // "連単"
};

// The CP932 text of a word.
std::string_view OddsWord(OddsWordId word);

PageFontHandle OddsFont();

// The runner count held to 0..18, the runners the odds cover.
int HeldRunnerCount(int runners);

// Column widths of a table: the label columns, then one column per runner.
std::vector<int32_t> OddsTableColumns(std::span<const int32_t> label_chars, int runners);

// The frame colour of the runner at `runner_index` in a field of `runners`.
ColourRef RunnerColour(int runner_index, int runners);

// The background of the headings that belong to no runner (white).
ColourRef OddsLabelBackground();

// A centred label on `background`.
int SetOddsLabel(PageDoc* doc, PageTable* table, int32_t column, int32_t row, std::string_view text,
                 ColourRef background);

// A left-aligned title across row 0, columns 0 to `last_column`.
int SetOddsTitle(PageDoc* doc, PageTable* table, int32_t last_column, std::string_view text,
                 ColourRef background);

// A right-aligned odds text on white.
int SetOddsValue(PageDoc* doc, PageTable* table, int32_t column, int32_t row,
                 std::string_view text);

}  // namespace ruv
