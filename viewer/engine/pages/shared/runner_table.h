// Record tables driven by a list of column renderers: a heading row, then
// one row per record, each cell filled by the renderer of its column. The
// race card's runner table, the special-registration horse table and the
// race result's runner table are all made this way; a page describes its
// columns once, in order, and the table calls them left to right.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/records/record_span.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {

// Fills the cell (or the cells of its group) of one record in table row
// `row`, from table column `column` on.
using RunnerColumnRenderer = void (*)(PageDoc* doc, PageTable* table, std::string_view record,
                                      int32_t column, int32_t row);

// One heading and the columns under it: a single column, or a group (the
// race card's five speed indexes) that one renderer fills.
struct RunnerColumn {
  const char* heading;  // UTF-8; converted to CP932 once, with the column set
  int32_t span;         // columns under the heading
  int32_t width;        // characters of each of them
  RunnerColumnRenderer render;
};

class RunnerColumnSet {
 public:
  RunnerColumnSet(std::initializer_list<RunnerColumn> columns);
  // The columns of a longer list that a page shows only in part.
  explicit RunnerColumnSet(std::span<const RunnerColumn> columns);

  RunnerColumnSet(const RunnerColumnSet&) = delete;
  RunnerColumnSet& operator=(const RunnerColumnSet&) = delete;

  int32_t ColumnCount() const { return int32_t(widths_.size()); }

  // A table of records.size() + 1 rows on the document's current row: the
  // headings in row 0 (centred in `heading_colour` on colour 3), record i in
  // row i + 1. nullptr (and nothing added) when the table cannot be made; the
  // caller closes the page row.
  PageTable* AddTable(PageDoc* doc, std::span<const std::string_view> records,
                      ColourRef heading_colour) const;

 private:
  std::vector<RunnerColumn> columns_;
  TextTable headings_;           // by entry of columns_
  std::vector<int32_t> widths_;  // by table column
};

// The first `count` records of `records`, for AddTable: a count read from the
// data never leads past the records that are really there, and a negative
// one gives none.
std::vector<std::string_view> LeadingRecords(const ruv::RecordSpan& records, int count);

// The font of every runner table cell: the fixed-pitch Gothic at 9 points.
PageFontHandle RunnerFont();

// A runner cell in the table font with a flat border.
int SetRunnerCell(PageDoc* doc, PageTable* table, int32_t column, int32_t row,
                  std::string_view text, CellAlign align, ColourRef background,
                  ColourRef text_colour);

// The text colour of runner cells unless a column gives its own.
ColourRef RunnerTextColour();

// A runner cell on white.
int SetWhiteCell(PageDoc* doc, PageTable* table, int32_t column, int32_t row, std::string_view text,
                 CellAlign align, ColourRef text_colour = RunnerTextColour());

// A runner cell on the colour of frame `frame` (see frame_colours.h), in the
// runner text colour: the first cells of a runner's row.
int SetFrameColourCell(PageDoc* doc, PageTable* table, int frame, int32_t column, int32_t row,
                       std::string_view text, CellAlign align);

}  // namespace ruv
