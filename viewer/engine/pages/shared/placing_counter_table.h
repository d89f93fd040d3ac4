// Placing-counter tables, as the horse page and the statistics sheets show
// them: five columns, the table's title over the row labels and four headings
// over the counters (1st, 2nd, 3rd and unplaced, or the four running styles),
// then one row of four counters per label. Counters are ASCII digits read with
// FieldToInt, so blanks show as 0 and a field past the record's end reads as
// blank.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {

// What the heading row shows over the four counters.
enum class CounterHeading { kPlacings, kStyles };

// Where one row's four counters lie: `digits` bytes each, one after another
// from `offset`.
struct CounterRowField {
  size_t offset;
  size_t digits;
};

// `count` rows of four counters of `digits` bytes, the rows one after another
// from `offset`.
std::vector<CounterRowField> ConsecutiveCounterRows(size_t offset, size_t count, size_t digits);

struct CounterTableStyle {
  int32_t counter_chars;  // width of each counter column; the label column has 12
  CounterHeading heading = CounterHeading::kPlacings;
  CellAlign label_align = CellAlign::kLeft;
  PageColourName label_background = PageColourName::kSilver;
  // The font the table is measured in; the cells always use the normal one.
  PageFontHandle measure_font = nullptr;  // the cells' font unless given
};

// A counter table on the current page row: the title (row 0 of `texts`) and
// the headings in row 0, then row r + 1 with label r + 1 of `texts` (an empty
// label leaves its cell unset) and the counters at rows[r].
PageTable* AddPlacingCounterTable(PageDoc* doc, std::string_view record, const TextTable& texts,
                                  std::span<const CounterRowField> rows,
                                  const CounterTableStyle& style);

}  // namespace ruv
