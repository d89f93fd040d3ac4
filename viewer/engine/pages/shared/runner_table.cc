// The column-driven record table.
#include "viewer/engine/pages/shared/runner_table.h"

#include <algorithm>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/shared/frame_colours.h"

namespace ruv {
namespace {

// One pointer per column, in column order, so headings_ has exactly one entry for each entry of
// columns_.
std::vector<const char*> HeadingsOf(std::span<const RunnerColumn> columns) {
  std::vector<const char*> headings;
  headings.reserve(columns.size());
  for (const RunnerColumn& column : columns) headings.push_back(column.heading);
  return headings;
}

// Heading cells on silver, and runner text in black unless a column gives its own colour.
constexpr PageColourName kHeadingBackground = PageColourName::kSilver,
                         kRunnerText = PageColourName::kBlack, kWhite = PageColourName::kWhite;

}  // namespace

// The list is handed on as a span; the span constructor copies the columns into columns_, so the
// list need not outlive the set.
RunnerColumnSet::RunnerColumnSet(std::initializer_list<RunnerColumn> columns)
    : RunnerColumnSet(std::span<const RunnerColumn>(columns.begin(), columns.size())) {}

// widths_ gets each column's width `span` times: a group of span 5 and width 4 adds five 4s. So
// widths_ counts table columns while columns_ counts headings.
RunnerColumnSet::RunnerColumnSet(std::span<const RunnerColumn> columns)
    : columns_(columns.begin(), columns.end()), headings_(HeadingsOf(columns)) {
  for (const RunnerColumn& column : columns_) {
    widths_.insert(widths_.end(), size_t(column.span), column.width);
  }
}

PageTable* RunnerColumnSet::AddTable(PageDoc* doc, std::span<const std::string_view> records,
                                     ColourRef heading_colour) const {
  // One row more than the records, for the heading row. If the table cannot be made, nothing
  // further is set.
  PageTable* table = NewPageTable(doc, RunnerFont(), int32_t(records.size()) + 1, widths_);
  if (table == nullptr) return nullptr;
  // `first` is the first table column of the current heading: spans 1, 5, 1 put the headings at
  // columns 0..0, 1..5 and 6..6.
  int32_t first = 0;
  for (size_t i = 0; i < columns_.size(); ++i) {
    SetTableCellSpan(doc, table, RunnerFont(), heading_colour, PageColour(kHeadingBackground),
                     first, first + columns_[i].span - 1, 0, int32_t(CellAlign::kCentre),
                     kBorderFlat, headings_.At(i));
    first += columns_[i].span;
  }
  // Record r goes to row r + 1. `first` restarts at 0 on each row and each renderer is given its
  // own first column, so a group renderer must fill exactly `span` columns from there.
  for (size_t r = 0; r < records.size(); ++r) {
    first = 0;
    for (const RunnerColumn& column : columns_) {
      column.render(doc, table, records[r], first, int32_t(r) + 1);
      first += column.span;
    }
  }
  return table;
}

std::vector<std::string_view> LeadingRecords(const ruv::RecordSpan& records, int count) {
  // The count is held between 0 and the number of records there: 18 with 16 records gives 16, and
  // -1 gives 0.
  const size_t n = std::min(size_t(std::max(count, 0)), records.size());
  std::vector<std::string_view> leading;
  leading.reserve(n);
  for (size_t i = 0; i < n; ++i) leading.push_back(records[i]);
  return leading;
}

PageFontHandle RunnerFont() { return PageFont(1, 0, 0, 1); }

int SetRunnerCell(PageDoc* doc, PageTable* table, int32_t column, int32_t row,
                  std::string_view text, CellAlign align, ColourRef background,
                  ColourRef text_colour) {
  return SetTableCell(doc, table, RunnerFont(), text_colour, background, column, row,
                      int32_t(align), kBorderFlat, text);
}

ColourRef RunnerTextColour() { return PageColour(kRunnerText); }

int SetWhiteCell(PageDoc* doc, PageTable* table, int32_t column, int32_t row, std::string_view text,
                 CellAlign align, ColourRef text_colour) {
  return SetRunnerCell(doc, table, column, row, text, align, PageColour(kWhite), text_colour);
}

// The background comes from FrameColour(frame); the text is always the runner text colour.
int SetFrameColourCell(PageDoc* doc, PageTable* table, int frame, int32_t column, int32_t row,
                       std::string_view text, CellAlign align) {
  return SetRunnerCell(doc, table, column, row, text, align, FrameColour(frame),
                       RunnerTextColour());
}

}  // namespace ruv
