// Grids of cell documents: column widths from the widest cell, positions
// laid out for every column, links moved into the owner, and the limits.
#include <gtest/gtest.h>

#include <vector>

#include "viewer/engine/page/fixed_width_measurer.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"

namespace ruv {
namespace {

PageFontHandle TextFont() { return PageFont(1, 0, 0, 1); }

// A cell document holding one text `bytes` bytes long (6 pixels a byte, 12
// high), optionally with a link over it.
void FillCell(PageGridCell* cell, int bytes, int32_t link_kind = 0) {
  PageDoc* doc = GetGridCellDoc(cell);
  NewPageRow(doc);
  AddPageText(doc, std::string(size_t(bytes), 'x'), 0, TextFont(), link_kind, "key");
  NewPageRow(doc);
  EndGridCell(cell);
}

// A grid whose rows hold cells of the given widths in bytes.
PageGrid* AddGrid(PageDoc* doc, const std::vector<std::vector<int>>& rows) {
  NewPageRow(doc);
  PageGrid* grid = NewPageGrid(doc);
  for (const auto& widths : rows) {
    PageGridRow* row = AddGridRow(grid);
    for (int bytes : widths) FillCell(AddGridCell(row, PageColour(0), 0xC0C0C0, 0xC0C0C0), bytes);
    EndGridRow(row);
  }
  LayoutPageGrid(grid);
  NewPageRow(doc);
  return grid;
}

PageDocPtr NewPage() { return NewPageDoc(PageColour(2), PageColour(3), PageColour(2)); }

TEST(PageGrid, ColumnsTakeTheWidestCellAndEveryPositionIsLaidOut) {
  const FixedWidthMeasurer one_pixel(1, 12);  // widths in pixels = bytes
  auto doc = NewPage();
  doc->measurer = &one_pixel;
  PageGrid* grid = AddGrid(doc.get(), {{100, 50}, {80, 70, 30}});
  EXPECT_EQ(grid->cols, 3);
  EXPECT_EQ(grid->row_count, 2);
  EXPECT_EQ(grid->col_widths, (std::vector<int32_t>{100, 70, 30}));
  // Each cell document is 2 + 12 + 2 = 16 high.
  const int32_t height = 16 + 2 + 16 + 2 + 2;
  EXPECT_EQ(grid->rect, (PageRect{8, 2, 8 + 208, 2 + height}));

  const PageGridRow& first = grid->rows[0];
  ASSERT_EQ(first.cells.size(), 3u);
  EXPECT_EQ(first.cells[0].rect, (PageRect{10, 4, 110, 20}));
  EXPECT_EQ(first.cells[1].rect, (PageRect{112, 4, 182, 20}));
  EXPECT_EQ(first.cells[2].rect, (PageRect{184, 4, 214, 20}));
  EXPECT_EQ(first.cells[2].doc, nullptr);
  EXPECT_EQ(grid->rows[1].cells[2].rect, (PageRect{184, 22, 214, 38}));

  // The owner's row is set to the grid: x = W + 16, height = H.
  EXPECT_EQ(doc->rows[0].x, 208 + 16);
  EXPECT_EQ(PageDocWidth(doc.get()), 224);
  EXPECT_EQ(PageDocHeight(doc.get()), 2 + height + 2);
}

TEST(PageGrid, CellDocumentsHaveNoMarginAndTheOwnerKeepsItsOwn) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  PageGrid* grid = NewPageGrid(doc.get());
  PageGridCell* cell = AddGridCell(AddGridRow(grid), 0xFFFFFF, 0, 0);
  PageDoc* cell_doc = GetGridCellDoc(cell);
  ASSERT_NE(cell_doc, nullptr);
  EXPECT_EQ(cell_doc->margin, 0);
  NewPageRow(cell_doc);
  EXPECT_EQ(cell_doc->rows[0].x, 0);
  EXPECT_EQ(doc->margin, kPageMargin);
  NewPageRow(doc.get());
  EXPECT_EQ(doc->rows.back().x, kPageMargin);
}

TEST(PageGrid, CellLinksMoveIntoTheOwner) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  PageGrid* grid = NewPageGrid(doc.get());
  PageGridRow* row = AddGridRow(grid);
  FillCell(AddGridCell(row, 0xFFFFFF, 0, 0), 4);
  PageGridCell* linked = AddGridCell(row, 0xFFFFFF, 0, 0);
  FillCell(linked, 3, 7);
  EndGridRow(row);
  LayoutPageGrid(grid);
  NewPageRow(doc.get());

  // The second cell starts at 10 + 24 + 2 = 36; its text at (0, 2) in the cell.
  const PageRect moved{36, 4 + 2, 36 + 18, 4 + 2 + 12};
  ASSERT_EQ(doc->links.size(), 1u);
  EXPECT_EQ(doc->links[0].rect, moved);
  EXPECT_EQ(doc->links[0].kind, 7);
  EXPECT_EQ(doc->links[0].key1, "key");
  EXPECT_EQ(GetGridCellDoc(linked)->links[0].rect, moved);
}

TEST(PageGrid, NestedGridLinksReachTheTopDocument) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  PageGrid* outer = NewPageGrid(doc.get());
  PageGridRow* outer_row = AddGridRow(outer);
  PageGridCell* outer_cell = AddGridCell(outer_row, 0xFFFFFF, 0, 0);
  PageDoc* inner_doc = GetGridCellDoc(outer_cell);
  AddGrid(inner_doc, {{2}});  // no link
  // A second inner grid with a linked cell.
  PageGrid* inner = NewPageGrid(inner_doc);
  PageGridRow* r = AddGridRow(inner);
  FillCell(AddGridCell(r, 0xFFFFFF, 0, 0), 2, 9);
  EndGridRow(r);
  LayoutPageGrid(inner);
  NewPageRow(inner_doc);
  EndGridCell(outer_cell);
  EndGridRow(outer_row);
  LayoutPageGrid(outer);
  NewPageRow(doc.get());

  ASSERT_EQ(inner_doc->links.size(), 1u);
  ASSERT_EQ(doc->links.size(), 1u);
  const PageRect& in_inner = inner_doc->links[0].rect;
  EXPECT_EQ(doc->links[0].rect, in_inner);
  // Inner cell at (10, top of inner grid + 2); outer cell at (10, 4).
  EXPECT_EQ(in_inner.left, 10 + 10);
  EXPECT_EQ(doc->links[0].kind, 9);
}

TEST(PageGrid, RowsAndCellsBeyondTheLimitsAreRefused) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  PageGrid* grid = NewPageGrid(doc.get());
  for (int j = 0; j < kGridMaxRows; ++j) {
    PageGridRow* row = AddGridRow(grid);
    ASSERT_NE(row, nullptr) << j;
    EndGridRow(row);
  }
  EXPECT_EQ(AddGridRow(grid), nullptr);
  EXPECT_EQ(grid->row_count, kGridMaxRows);

  auto other = NewPage();
  NewPageRow(other.get());
  PageGridRow* row = AddGridRow(NewPageGrid(other.get()));
  for (int i = 0; i < kGridMaxCells; ++i) {
    PageGridCell* cell = AddGridCell(row, 0, 0, 0);
    ASSERT_NE(cell, nullptr) << i;
    EndGridCell(cell);
  }
  EXPECT_EQ(AddGridCell(row, 0, 0, 0), nullptr);
  EXPECT_EQ(row->cell_count, kGridMaxCells);
}

TEST(PageGrid, EndingTwiceCountsOnce) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  PageGrid* grid = NewPageGrid(doc.get());
  PageGridRow* row = AddGridRow(grid);
  PageGridCell* cell = AddGridCell(row, 0, 0, 0);
  EndGridCell(cell);
  EndGridCell(cell);
  EXPECT_EQ(row->cell_count, 1);
  EndGridRow(row);
  EndGridRow(row);
  EXPECT_EQ(grid->row_count, 1);
}

TEST(PageGrid, FreeingAPageWithNestedGridsFreesEveryCellDocument) {
  // Run under AddressSanitizer: a leak or a double free fails the run.
  auto doc = NewPage();
  NewPageRow(doc.get());
  PageGrid* grid = NewPageGrid(doc.get());
  for (int j = 0; j < 3; ++j) {
    PageGridRow* row = AddGridRow(grid);
    for (int i = 0; i < 4; ++i) {
      PageGridCell* cell = AddGridCell(row, 0, 0, 0);
      AddGrid(GetGridCellDoc(cell), {{1, 2}, {3}});
      EndGridCell(cell);
    }
    EndGridRow(row);
  }
  AddGridCell(AddGridRow(grid), 0, 0, 0);  // a row and cell never ended
  LayoutPageGrid(grid);
  NewPageRow(doc.get());
  FreePageDoc(std::move(doc));
  EXPECT_EQ(doc, nullptr);
}

}  // namespace
}  // namespace ruv
