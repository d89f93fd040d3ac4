// Folding the pair triangles into column pairs; see odds_pair_tables.h.
#include "viewer/engine/pages/odds/odds_pair_tables.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/odds/frame_allocation.h"
#include "viewer/engine/pages/odds/odds_table_cells.h"
#include "viewer/engine/pages/shared/frame_colours.h"
#include "viewer/engine/records/record_field.h"

namespace ruv {
namespace {

constexpr ColourRef kBlack = 0x000000;
constexpr std::array<int32_t, 16> kHorseColumnChars = {2, 5, 2, 5, 2, 5, 2, 5,
                                                       2, 5, 2, 5, 2, 5, 2, 5};
constexpr std::array<int32_t, 8> kFrameColumnChars = {2, 5, 2, 5, 2, 5, 2, 5};
constexpr int32_t kHorseRows = 23;
constexpr int32_t kFrameRows = 11;
constexpr int kTopRunners = 8;     // runners heading the top row
constexpr int kFoldedLast = 16;    // runners 9..16 fold back from the right
constexpr int kBottomRunner = 17;  // heads the last block
constexpr int32_t kBottomRow = 21;
constexpr int kTopFrames = 4;

// "%2d".
std::string Number(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", value);
  return text;
}

// One runner's (or frame's) block: its heading over the column pair in
// `top_row`, its partners first_partner..last_partner below it in the
// number column. `colour_of` gives the background of a runner or frame.
template <typename ColourOf>
void AddBlock(PageDoc* doc, PageTable* table, PageFontHandle font, int32_t top_row,
              int32_t column_pair, int heading, int first_partner, int last_partner,
              ColourOf colour_of) {
  const int32_t column = 2 * column_pair;
  SetTableCellSpan(doc, table, font, kBlack, colour_of(heading), column, column + 1, top_row,
                   int32_t(CellAlign::kCentre), kBorderFlat, Number(heading));
  int32_t row = top_row + 1;
  for (int partner = first_partner; partner <= last_partner; ++partner, ++row) {
    SetTableCell(doc, table, font, kBlack, colour_of(partner), column, row,
                 int32_t(CellAlign::kRight), kBorderFlat, Number(partner));
  }
}

int SetOddsCell(PageDoc* doc, PageTable* table, PageFontHandle font, int32_t column, int32_t row,
                std::string_view text, ColourRef text_colour, ColourRef background) {
  return SetTableCell(doc, table, font, text_colour, background, column, row,
                      int32_t(CellAlign::kRight), kBorderFlat, text);
}

int FramesInUse(int runners) { return FrameOfHorse(runners - 1, runners); }

struct CellAt {
  int32_t column;
  int32_t row;
};

// The odds cell of the runner pair first < second; none for a pair that the
// table does not hold.
std::optional<CellAt> HorsePairCell(int runners, int first, int second) {
  if (first <= 0 || second <= first || second > HeldRunnerCount(runners)) return std::nullopt;
  if (first <= kTopRunners) return CellAt{2 * first - 1, second - first};
  if (first <= kFoldedLast) return CellAt{2 * (kFoldedLast - first) + 1, second + 2};
  return CellAt{1, kBottomRow + 1};  // runner 17's only pair
}

// The odds cell of the frame pair first <= second; none as above.
std::optional<CellAt> FramePairCell(int runners, int first, int second) {
  if (first <= 0 || second < first || second > FramesInUse(HeldRunnerCount(runners))) {
    return std::nullopt;
  }
  if (first <= kTopFrames) return CellAt{2 * first - 1, second - first + 1};
  return CellAt{2 * (kFrameCount - first) + 1, second + 2};
}

// `chars` with each odds column widened to the widest of the `texts` whose
// cell (`cell_of`) lies in it. The blanks that pad an odds text to its
// format's width are no part of the odds and are not measured: a column
// widens only for odds whose own characters need more room.
template <size_t N, typename CellOf>
std::array<int32_t, N> WidenedFor(const PageDoc* doc, PageFontHandle font,
                                  std::array<int32_t, N> chars, std::span<const PairText> texts,
                                  CellOf cell_of) {
  for (const PairText& pair : texts) {
    if (const std::optional<CellAt> cell = cell_of(pair.first, pair.second)) {
      int32_t& width = chars[size_t(cell->column)];
      width = std::max(width, TableCharsFor(doc, font, TrimLeft(pair.text)));
    }
  }
  return chars;
}

}  // namespace

PageTable* NewHorsePairTable(PageDoc* doc, PageFontHandle font, int runners,
                             std::span<const PairText> texts) {
  const auto chars = WidenedFor(doc, font, kHorseColumnChars, texts,
                                [runners](int i, int j) { return HorsePairCell(runners, i, j); });
  PageTable* table = NewPageTable(doc, font, kHorseRows, chars);
  if (table == nullptr) return nullptr;
  const int n = HeldRunnerCount(runners);
  const auto colour_of = [n](int runner) { return RunnerColour(runner - 1, n); };
  const int top = n > kTopRunners ? kTopRunners : n - 1;
  for (int k = 0; k < top; ++k) AddBlock(doc, table, font, 0, k, k + 1, k + 2, n, colour_of);
  for (int i = kTopRunners + 1; i <= kFoldedLast && i < n; ++i) {
    AddBlock(doc, table, font, i + 2, kFoldedLast - i, i, i + 1, n, colour_of);
  }
  if (n > kBottomRunner) {
    AddBlock(doc, table, font, kBottomRow, 0, kBottomRunner, kBottomRunner + 1, n, colour_of);
  }
  NewPageRow(doc);
  return table;
}

int SetHorsePairCell(PageDoc* doc, PageTable* table, PageFontHandle font, int runners, int first,
                     int second, std::string_view text, ColourRef text_colour,
                     ColourRef background) {
  const std::optional<CellAt> cell = HorsePairCell(runners, first, second);
  if (!cell) return 0;
  return SetOddsCell(doc, table, font, cell->column, cell->row, text, text_colour, background);
}

PageTable* NewFramePairTable(PageDoc* doc, PageFontHandle font, int runners,
                             std::span<const PairText> texts) {
  const auto chars = WidenedFor(doc, font, kFrameColumnChars, texts,
                                [runners](int f, int g) { return FramePairCell(runners, f, g); });
  PageTable* table = NewPageTable(doc, font, kFrameRows, chars);
  if (table == nullptr) return nullptr;
  const int frames = FramesInUse(HeldRunnerCount(runners));
  const auto colour_of = [](int frame) { return FrameColour(frame); };
  for (int k = 0; k < std::min(frames, kTopFrames); ++k) {
    AddBlock(doc, table, font, 0, k, k + 1, k + 1, frames, colour_of);
  }
  for (int f = kTopFrames + 1; f <= frames; ++f) {
    AddBlock(doc, table, font, f + 1, kFrameCount - f, f, f, frames, colour_of);
  }
  NewPageRow(doc);
  return table;
}

int SetFramePairCell(PageDoc* doc, PageTable* table, PageFontHandle font, int runners, int first,
                     int second, std::string_view text, ColourRef text_colour,
                     ColourRef background) {
  const std::optional<CellAt> cell = FramePairCell(runners, first, second);
  if (!cell) return 0;
  return SetOddsCell(doc, table, font, cell->column, cell->row, text, text_colour, background);
}

}  // namespace ruv
