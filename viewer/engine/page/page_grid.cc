// Grids of page_layout.h: rows of cells that are whole documents, built one
// cell at a time and laid out together by LayoutPageGrid once every row is
// known, since a column is as wide as its widest cell.
#include <algorithm>
#include <numeric>

#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/page/page_layout_internal.h"

namespace ruv {
namespace {

// Grids sit at a fixed 8 pixels from the left of their document, whatever
// that document's margin, with 2-pixel lines between and around the cells.
constexpr int32_t kGridLeft = 8;
constexpr int32_t kGridLine = 2;

}  // namespace

PageGrid* NewPageGrid(PageDoc* doc) {
  PageRow* row = layout::CurrentRow(doc);
  if (row == nullptr) return nullptr;
  PageGrid grid;
  grid.owner = doc;
  grid.rect = {kGridLeft, doc->y, kGridLeft, doc->y};
  return layout::AppendItem(row, std::move(grid));
}

PageGridRow* AddGridRow(PageGrid* grid) {
  if (grid == nullptr || grid->row_count >= kGridMaxRows) return nullptr;
  // A row added but never ended is started again rather than left behind.
  if (size_t(grid->row_count) == grid->rows.size()) grid->rows.emplace_back();
  PageGridRow& row = grid->rows[size_t(grid->row_count)];
  row = PageGridRow{};
  row.grid = grid;
  return &row;
}

PageGridCell* AddGridCell(PageGridRow* row, ColourRef background, ColourRef light, ColourRef dark) {
  if (row == nullptr || row->grid == nullptr || row->cell_count >= kGridMaxCells) return nullptr;
  if (size_t(row->cell_count) == row->cells.size()) row->cells.emplace_back();
  PageGridCell& cell = row->cells[size_t(row->cell_count)];
  cell = PageGridCell{};
  cell.row = row;
  cell.index = row->cell_count;
  cell.doc = NewPageDoc(background, light, dark);
  cell.doc->margin = 0;
  if (PageDoc* owner = row->grid->owner) cell.doc->measurer = owner->measurer;
  return &cell;
}

PageDoc* GetGridCellDoc(PageGridCell* cell) { return cell != nullptr ? cell->doc.get() : nullptr; }

void EndGridCell(PageGridCell* cell) {
  if (cell == nullptr || cell->row == nullptr || cell->doc == nullptr) return;
  PageGridRow& row = *cell->row;
  if (row.cell_widths.size() <= size_t(cell->index))
    row.cell_widths.resize(size_t(cell->index) + 1);
  row.cell_widths[size_t(cell->index)] = cell->doc->width;
  row.height = std::max(row.height, cell->doc->height);
  // Ending the same cell twice counts it once.
  if (cell->index == row.cell_count) ++row.cell_count;
}

void EndGridRow(PageGridRow* row) {
  if (row == nullptr || row->grid == nullptr) return;
  PageGrid& grid = *row->grid;
  // Only the row being built is counted: ending a row twice counts it once.
  if (size_t(grid.row_count) >= grid.rows.size() || row != &grid.rows[size_t(grid.row_count)]) {
    return;
  }
  grid.cols = std::max(grid.cols, row->cell_count);
  if (grid.col_widths.size() < size_t(grid.cols)) grid.col_widths.resize(size_t(grid.cols));
  for (int32_t i = 0; i < row->cell_count; ++i) {
    grid.col_widths[size_t(i)] = std::max(grid.col_widths[size_t(i)], row->cell_widths[size_t(i)]);
  }
  ++grid.row_count;
}

void LayoutPageGrid(PageGrid* grid) {
  if (grid == nullptr || grid->owner == nullptr) return;
  PageDoc& owner = *grid->owner;
  PageRow* owner_row = layout::CurrentRow(&owner);
  if (owner_row == nullptr) return;

  const int32_t width =
      std::accumulate(grid->col_widths.begin(), grid->col_widths.end(), int32_t{0}) +
      kGridLine * grid->cols + kGridLine;
  int32_t height = kGridLine;
  for (int32_t j = 0; j < grid->row_count; ++j) height += grid->rows[size_t(j)].height + kGridLine;
  grid->rect = {kGridLeft, owner.y, kGridLeft + width, owner.y + height};
  owner_row->x = width + 2 * kGridLeft;
  owner_row->height = height;
  layout::NoteReach(owner_row, grid->rect.bottom);

  // Every column position of every row is laid out, also beyond a shorter
  // row's last cell.
  int32_t top = owner.y + kGridLine;
  for (int32_t j = 0; j < grid->row_count; ++j) {
    PageGridRow& row = grid->rows[size_t(j)];
    if (row.cells.size() < size_t(grid->cols)) row.cells.resize(size_t(grid->cols));
    int32_t left = kGridLeft + kGridLine;
    for (int32_t i = 0; i < grid->cols; ++i) {
      PageGridCell& cell = row.cells[size_t(i)];
      cell.row = &row;
      cell.index = i;
      cell.rect = {left, top, left + grid->col_widths[size_t(i)], top + row.height};
      left += grid->col_widths[size_t(i)] + kGridLine;
      if (i >= row.cell_count || cell.doc == nullptr) continue;
      for (PageLink& link : cell.doc->links) {
        link.rect = link.rect.Offset(cell.rect.left, cell.rect.top);
        AddPageLink(&owner, link.kind, link.text, link.key1, link.key2, link.rect);
      }
    }
    top += row.height + kGridLine;
  }
}

}  // namespace ruv
