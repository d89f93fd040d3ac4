// Building a page: the operations a page builder calls to fill a PageDoc,
// each laying out what it adds at once (nothing is laid out again later).
//
// Calling order of a page:
//   auto doc = NewStandardPageDoc();
//   NewPageRow(doc.get());            // before the first item
//   AddPageText(doc.get(), ...);      // items, left to right
//   NewPageRow(doc.get());            // starts each further row
//   ...
//   NewPageRow(doc.get());            // closes the last row: only closed rows
//                                     // count in the width and height
// A grid (cells are whole documents):
//   NewPageRow(doc); grid = NewPageGrid(doc);
//   per grid row:  row = AddGridRow(grid);
//     per cell:    cell = AddGridCell(row, background, light, dark);
//                  cd = GetGridCellDoc(cell); NewPageRow(cd); ...items...; NewPageRow(cd);
//                  EndGridCell(cell);
//                  EndGridRow(row);
//   LayoutPageGrid(grid); NewPageRow(doc);
//
// Contracts shared by every operation:
// - A null document, table, block, grid, row or cell makes the operation do
//   nothing and return 0 / nullptr, so a builder can go on without testing
//   each result; an item operation before the first NewPageRow also does
//   nothing. A page that misses an item simply shows less.
// - Texts are CP932 bytes; the document keeps its own copies. A text ends at
//   its first NUL byte, as the record texts always have (a field of zero
//   bytes reads as empty).
// - Returned items, rows and cells belong to the document and stay valid
//   until it is freed.
// - Layout uses the margin of the document being built (8 for a page, 0 for a
//   grid cell's document).
// - Measurement goes through the document's measurer (ScreenTextMeasurer()
//   when it has none); one measurement per text, table or pedigree block.
// - A link kind of 0 makes no link. Link keys keep at most kLinkKeyMax bytes.
#pragma once

#include <span>
#include <string_view>

#include "viewer/engine/page/page_doc.h"

namespace ruv {

// A new empty document: the given colours, margin 8, no rows yet.
PageDocPtr NewPageDoc(ColourRef background, ColourRef light, ColourRef dark);

// A new empty document in the colours of every page: paper background and
// dark shade, silver light shade.
PageDocPtr NewStandardPageDoc();

// Sets the page background; returns `doc` (nothing happens for nullptr).
PageDoc* SetPageDocBackground(PageDoc* doc, ColourRef colour);

// Closes the current row (it counts in the width and moves y down by its
// height), moves y down by kPageLineGap and opens a new row at the margin.
// The first row of a document starts at y = 2.
int NewPageRow(PageDoc* doc);

// A text at the current row's x, as wide and high as it measures; an empty
// text is kept as one blank. When link_kind is not 0 a link over the text is
// added to the document. 1 on success.
int AddPageTextEx(PageDoc* doc, std::string_view text, ColourRef colour, PageFontHandle font,
                  int32_t link_kind, std::string_view key1, std::string_view key2);
int AddPageText(PageDoc* doc, std::string_view text, ColourRef colour, PageFontHandle font,
                int32_t link_kind = 0, std::string_view key1 = {});

// A double rule across the page at the top of the current row; the row
// becomes at least 2 pixels high.
int AddPageRule(PageDoc* doc);

// A table of `rows` rows and col_chars.size() columns, col_chars[i]
// characters wide each (a character is 1/12 of the width of six full-width
// characters in `font`, plus one pixel). Cells are 6 pixels apart. All cells
// start unused. nullptr for a negative row count.
PageTable* NewPageTable(PageDoc* doc, PageFontHandle font, int32_t rows,
                        std::span<const int32_t> col_chars);
// The characters (NewPageTable's unit) that a column needs to show `text`
// whole in `font`; 0 for an empty text.
int32_t TableCharsFor(const PageDoc* doc, PageFontHandle font, std::string_view text);

// Sets the cell at (row, col_from) and lets it span to col_to (the two are
// swapped when col_from > col_to): the cells it covers become unused and its
// rectangle reaches the right edge of the last one. A nullptr font means the
// table's. A link, when link_kind is not 0 and the text is not empty, covers
// the first column's rectangle. 0, changing nothing, for a column or row
// outside the table (negative ones too).
int SetTableCellSpan(PageDoc* doc, PageTable* table, PageFontHandle font, ColourRef text_colour,
                     ColourRef background, int32_t col_from, int32_t col_to, int32_t row,
                     int32_t align, int32_t border, std::string_view text, int32_t link_kind = 0,
                     std::string_view key1 = {});
int SetTableCell(PageDoc* doc, PageTable* table, PageFontHandle font, ColourRef text_colour,
                 ColourRef background, int32_t col, int32_t row, int32_t align, int32_t border,
                 std::string_view text, int32_t link_kind = 0, std::string_view key1 = {});

// Pedigree blocks, placed at the margin whatever the row already holds.
// Cells by index: the parents first, then each further generation from top
// to bottom. Cell texts longer than `text_max` bytes are cut (the RN2
// configuration's three-generation block passes kPedigreeTextMaxRn2).
PedigreeBlock3* NewPedigreeBlock3(PageDoc* doc, PageFontHandle font,
                                  size_t text_max = kPedigreeTextMax);
PedigreeBlock5* NewPedigreeBlock5(PageDoc* doc, PageFontHandle font);
// 0 for an index outside 0..13 (0..61).
int SetPedigreeCell3(PageDoc* doc, PedigreeBlock3* block, PageFontHandle font,
                     ColourRef text_colour, ColourRef background, int index, std::string_view text,
                     int32_t link_kind = 0, std::string_view key1 = {});
int SetPedigreeCell5(PageDoc* doc, PedigreeBlock5* block, PageFontHandle font,
                     ColourRef text_colour, ColourRef background, int index, std::string_view text,
                     int32_t link_kind = 0, std::string_view key1 = {});

// Grids: see the calling order above. AddGridRow gives nullptr once the grid
// has kGridMaxRows rows, AddGridCell once the row has kGridMaxCells cells.
// A cell document is made with NewPageDoc's colours, margin 0 and the owner's
// measurer. EndGridCell records the cell document's size in its row;
// EndGridRow counts the row; LayoutPageGrid places every cell, sets the
// owner's current row to the grid's size and copies the cell documents'
// links into the owner, moved to owner coordinates.
PageGrid* NewPageGrid(PageDoc* doc);
PageGridRow* AddGridRow(PageGrid* grid);
PageGridCell* AddGridCell(PageGridRow* row, ColourRef background, ColourRef light, ColourRef dark);
PageDoc* GetGridCellDoc(PageGridCell* cell);
void EndGridCell(PageGridCell* cell);
void EndGridRow(PageGridRow* row);
// Call once, after the last EndGridRow.
void LayoutPageGrid(PageGrid* grid);

// Appends a link to the document. nullptr for an empty text.
PageLink* AddPageLink(PageDoc* doc, int32_t kind, std::string_view text, std::string_view key1,
                      std::string_view key2, const PageRect& rect);

// The extent of `text` in `font` through the document's measurer (the
// screen's for a nullptr doc or one without a measurer).
PageSize MeasureText(const PageDoc* doc, PageFontHandle font, std::string_view text);

// Laid-out size; 0 for nullptr.
int32_t PageDocWidth(const PageDoc* doc);
int32_t PageDocHeight(const PageDoc* doc);

// Frees a document with everything in it. Destroying the pointer does the
// same; this names the moment for readers of page-handling code.
inline void FreePageDoc(PageDocPtr doc) { doc.reset(); }

}  // namespace ruv
