// The direct index page's runner table: eleven columns described once in
// column order. The frame and horse number sit on the frame colour, the
// past runs on the colour of how each run went, the rest on white; every
// text is black.
#include <vector>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/direct_index/direct_index_page.h"
#include "viewer/engine/pages/direct_index/direct_index_texts.h"
#include "viewer/engine/pages/shared/frame_colours.h"
#include "viewer/engine/pages/shared/runner_table.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"

namespace ruv {
namespace {

// Where an index entry (ruv_tyo) keeps its fields.
struct DciEntryFields {
  static constexpr size_t kFrame = 20;  // one digit
  static constexpr size_t kNumber = 21, kNumberWidth = 2;
  static constexpr size_t kName = 30, kNameWidth = 30;
  static constexpr size_t kIndex = 60, kIndexWidth = 6;
  static constexpr size_t kPlaceRate = 66, kPlaceRateWidth = 4;
  static constexpr size_t kReturnRate = 70, kReturnRateWidth = 5;
  // Five past runs of 24 bytes, the last run first; a run whose first byte
  // is blank ends them.
  static constexpr size_t kPastRun = 92, kPastRunSize = 24, kPastRunCount = 5;
  static constexpr size_t kRunIndex = 0, kRunIndexWidth = 6;  // within a run
  static constexpr size_t kRunBracket = 6, kRunBracketWidth = 2;
  static constexpr size_t kRunColour = 8;
};
using F = DciEntryFields;

constexpr PageColourName kTextColour = PageColourName::kBlack, kWhite = PageColourName::kWhite;

void SetCell(PageDoc* doc, PageTable* table, int32_t column, int32_t row, std::string_view text,
             CellAlign align, ColourRef background) {
  SetRunnerCell(doc, table, column, row, text, align, background, PageColour(kTextColour));
}

// The frame and the horse number: "%d" on the frame colour.
template <size_t kOffset, size_t kWidth>
void RenderFrameNumber(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                       int32_t row) {
  SetCell(doc, table, column, row, std::to_string(FieldToInt(entry, kOffset, kWidth)),
          CellAlign::kCentre, FrameColour(FieldToInt(entry, F::kFrame, 1)));
}

void RenderName(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                int32_t row) {
  SetCell(doc, table, column, row, DisplayField(entry, F::kName, F::kNameWidth), CellAlign::kLeft,
          PageColour(kWhite));
}

void RenderIndex(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                 int32_t row) {
  SetCell(doc, table, column, row, IndexCellText(FieldToInt(entry, F::kIndex, F::kIndexWidth)),
          CellAlign::kRight, PageColour(kWhite));
}

void RenderPlaceRate(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                     int32_t row) {
  SetCell(doc, table, column, row,
          FormatTenths(FieldToInt(entry, F::kPlaceRate, F::kPlaceRateWidth)), CellAlign::kRight,
          PageColour(kWhite));
}

void RenderReturnRate(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                      int32_t row) {
  SetCell(doc, table, column, row,
          ReturnRateText(FieldView(entry, F::kReturnRate, F::kReturnRateWidth)), CellAlign::kRight,
          PageColour(kWhite));
}

// Past run k; its cell stays unset when it or an earlier run is missing.
template <size_t k>
void RenderPastRun(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                   int32_t row) {
  static_assert(k < F::kPastRunCount);
  for (size_t j = 0; j <= k; ++j) {
    if (FieldByte(entry, F::kPastRun + j * F::kPastRunSize) == ' ') return;
  }
  const size_t run = F::kPastRun + k * F::kPastRunSize;
  SetCell(doc, table, column, row,
          PastRunText(FieldToInt(entry, run + F::kRunIndex, F::kRunIndexWidth),
                      FieldToInt(entry, run + F::kRunBracket, F::kRunBracketWidth)),
          CellAlign::kRight, DciRunColour(FieldByte(entry, run + F::kRunColour)));
}

// clang-format off
const RunnerColumnSet& Columns() {
  static const RunnerColumnSet columns{
      {"枠", 1, 2, RenderFrameNumber<F::kFrame, 1>},
      {"馬", 1, 2, RenderFrameNumber<F::kNumber, F::kNumberWidth>},
      {"馬名", 1, 24, RenderName},
      {"指数", 1, 6, RenderIndex},
      {"複勝率", 1, 6, RenderPlaceRate},
      {"回収率", 1, 6, RenderReturnRate},
      {"前走", 1, 10, RenderPastRun<0>},
      {"前々走", 1, 10, RenderPastRun<1>},
      {"３走前", 1, 10, RenderPastRun<2>},
      {"４走前", 1, 10, RenderPastRun<3>},
      {"５走前", 1, 10, RenderPastRun<4>},
  };
  return columns;
}
// clang-format on

}  // namespace

PageTable* AddIndexTable(PageDoc* doc, const ruv::RecordSpan& entries,
                         std::span<const IndexRow> rows) {
  const size_t count = CountRaceEntries(entries);
  std::vector<std::string_view> records;
  records.reserve(count);
  for (size_t r = 0; r < count; ++r) {
    records.push_back(entries[r < rows.size() ? rows[r].position : r]);
  }
  PageTable* table = Columns().AddTable(doc, records, PageColour(kTextColour));
  NewPageRow(doc);
  return table;
}

}  // namespace ruv
