// One placing-counter table, cell by cell.
#include "viewer/engine/pages/shared/placing_counter_table.h"

#include <array>
#include <string>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/records/record_field.h"

namespace ruv {
namespace {

// Sets both the number of counter columns and the stride of a row's field in
// ConsecutiveCounterRows.
constexpr size_t kCountersPerRow = 4;
constexpr int32_t kLabelChars = 12;
constexpr PageColourName kTextColour = PageColourName::kBlack,
                         kHeadingBackground = PageColourName::kSilver,
                         kValueBackground = PageColourName::kWhite;

// Every cell is drawn in this font, and it also measures the table when the style gives no measure
// font.
PageFontHandle CellFont() { return PageFont(1, 0, 0, 1); }

// The placings, then the running styles.
const TextTable& Headings() {
  static const TextTable t{"１着", "２着", "３着", "着外", "逃", "先", "差", "追"};
  return t;
}

void SetCell(PageDoc* doc, PageTable* table, int32_t col, int32_t row, std::string_view text,
             PageColourName background, CellAlign align) {
  SetTableCell(doc, table, CellFont(), PageColour(kTextColour), PageColour(background), col, row,
               int32_t(align), kBorderFlat, text);
}

}  // namespace

// Each row takes 4 × digits bytes, so row r starts at offset + r × 4 × digits. For example, offset
// 100 with 3 digits puts the rows at 100, 112 and 124.
std::vector<CounterRowField> ConsecutiveCounterRows(size_t offset, size_t count, size_t digits) {
  std::vector<CounterRowField> rows;
  rows.reserve(count);
  for (size_t r = 0; r < count; ++r)
    rows.push_back({offset + r * kCountersPerRow * digits, digits});
  return rows;
}

PageTable* AddPlacingCounterTable(PageDoc* doc, std::string_view record, const TextTable& texts,
                                  std::span<const CounterRowField> rows,
                                  const CounterTableStyle& style) {
  const std::array<int32_t, 1 + kCountersPerRow> columns = {
      kLabelChars, style.counter_chars, style.counter_chars, style.counter_chars,
      style.counter_chars};
  PageFontHandle measure_font = style.measure_font ? style.measure_font : CellFont();
  // One heading row plus one row for each counter row.
  PageTable* table = NewPageTable(doc, measure_font, int32_t(rows.size()) + 1, columns);
  SetCell(doc, table, 0, 0, texts.At(0), kHeadingBackground, CellAlign::kCentre);
  // Styles start at heading 4 ("逃"); placings start at heading 0 ("１着").
  const size_t first_heading = style.heading == CounterHeading::kStyles ? kCountersPerRow : 0;
  for (size_t c = 0; c < kCountersPerRow; ++c) {
    SetCell(doc, table, int32_t(c + 1), 0, Headings().At(first_heading + c), kHeadingBackground,
            CellAlign::kCentre);
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    const int32_t row = int32_t(r + 1);
    // Label r + 1 of `texts` is used because row 0 of `texts` is the title.
    const std::string_view label = texts.At(r + 1);
    if (!label.empty())
      SetCell(doc, table, 0, row, label, style.label_background, style.label_align);
    for (size_t c = 0; c < kCountersPerRow; ++c) {
      // Counter c lies at the row's offset + c × digits; with 3 digits, counter 2 starts 6 bytes
      // in.
      const int counter = FieldToInt(record, rows[r].offset + c * rows[r].digits, rows[r].digits);
      // The value is printed as a plain integer, so "012" shows as 12, right aligned on white.
      SetCell(doc, table, int32_t(c + 1), row, std::to_string(counter), kValueBackground,
              CellAlign::kRight);
    }
  }
  return table;
}

}  // namespace ruv
