// Tables of page_layout.h: a grid of text cells with columns measured in
// characters, laid out when the table is made.
#include <algorithm>

#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/page/page_layout_internal.h"

namespace ruv {

// Places the table at the current row's x and the document's y and grows that row to fit it;
// nullptr when there is no current row or `rows` is negative.
PageTable* NewPageTable(PageDoc* doc, PageFontHandle font, int32_t rows,
                        std::span<const int32_t> col_chars) {
  PageRow* row = layout::CurrentRow(doc);
  if (row == nullptr || rows < 0) return nullptr;
  const PageSize cell = layout::TableCharCell(doc, font);
  const auto cols = static_cast<int32_t>(col_chars.size());

  PageTable table;
  table.font = font;
  table.rows = rows;
  table.cols = cols;
  table.cell_height = cell.height;
  table.col_chars.assign(col_chars.begin(), col_chars.end());
  // Each column takes its characters times the cell width plus one gap, and 2 is added on top: for
  // a cell 8 wide and columns {20, 12} this gives 2 + 160 + 96 + 2 × kCellGap.
  int32_t width = 2;
  for (int32_t chars : col_chars) width += cell.width * chars + kCellGap;
  const int32_t height = rows * (cell.height + kCellGap) + 2;
  table.rect = {row->x, doc->y, row->x + width, doc->y + height};

  table.cells.resize(size_t(rows) * size_t(cols));
  for (int32_t r = 0; r < rows; ++r) {
    // Every row starts at the same left edge, and rows are exactly cell height + kCellGap apart;
    // DrawTableItem finds visible rows by that pitch alone, so rows of differing height would be
    // drawn at the wrong place.
    int32_t left = table.rect.left + kCellInset;
    const int32_t top = table.rect.top + kCellInset + r * (cell.height + kCellGap);
    for (int32_t c = 0; c < cols; ++c) {
      const int32_t right = left + cell.width * col_chars[size_t(c)];
      table.Cell(r, c).rect = {left, top, right, top + cell.height};
      left = right + kCellGap;
    }
  }

  // The next item on this row starts after the table and the document margin, and the row is as
  // tall as its tallest item.
  row->x += width + doc->margin;
  row->height = std::max(row->height, height);
  layout::NoteReach(row, table.rect.bottom);
  return layout::AppendItem(row, std::move(table));
}

int32_t TableCharsFor(const PageDoc* doc, PageFontHandle font, std::string_view text) {
  if (text.empty()) return 0;
  const int32_t char_width = layout::TableCharCell(doc, font).width;  // at least 1
  const int32_t width = MeasureText(doc, font, text).width;
  // Rounds up to whole character cells: a text 17 pixels wide with cells 8 wide needs (17 + 7) / 8
  // = 3.
  return (width + char_width - 1) / char_width;
}

// Returns 0 and changes nothing when `doc` or `table` is null or the row or either column is
// outside the table; reversed columns are swapped first. Only the first column's cell holds the
// text.
int SetTableCellSpan(PageDoc* doc, PageTable* table, PageFontHandle font, ColourRef text_colour,
                     ColourRef background, int32_t col_from, int32_t col_to, int32_t row,
                     int32_t align, int32_t border, std::string_view text, int32_t link_kind,
                     std::string_view key1) {
  if (doc == nullptr || table == nullptr) return 0;
  const auto in_table = [table](int32_t col) { return col >= 0 && col < table->cols; };
  if (!in_table(col_from) || !in_table(col_to) || row < 0 || row >= table->rows) return 0;
  if (col_from > col_to) std::swap(col_from, col_to);

  PageTableCell& cell = table->Cell(row, col_from);
  cell.used = true;
  cell.align = align;
  cell.border = border;
  cell.text_colour = text_colour;
  cell.background = background;
  cell.font = font != nullptr ? font : table->font;
  cell.text = std::string(layout::UpToNul(text));
  cell.link = layout::LinkFor(doc, link_kind, cell.text, key1, {}, cell.rect);
  // Covered cells are marked unused so the drawer skips them; the widened right edge is what the
  // dump reads to find how far a span reaches.
  for (int32_t c = col_from + 1; c <= col_to; ++c) table->Cell(row, c).used = false;
  if (col_to > col_from) cell.rect.right = table->Cell(row, col_to).rect.right;
  return 1;
}

int SetTableCell(PageDoc* doc, PageTable* table, PageFontHandle font, ColourRef text_colour,
                 ColourRef background, int32_t col, int32_t row, int32_t align, int32_t border,
                 std::string_view text, int32_t link_kind, std::string_view key1) {
  // A single cell is a span that starts and ends in the same column.
  return SetTableCellSpan(doc, table, font, text_colour, background, col, col, row, align, border,
                          text, link_kind, key1);
}

}  // namespace ruv
