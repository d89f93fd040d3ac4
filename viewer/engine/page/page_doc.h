// The page document: what every page of the viewer is built into. A page
// builder fills a PageDoc through the operations of page_layout.h, which give
// each item its final position (document pixels) as it is added; the
// renderer (page_render.h) then draws the finished document at any scroll
// offset, and page_dump.h turns it into text for tests.
//
// A document is a list of rows, each a left-to-right list of items of seven
// kinds; the order of rows and items is the order they were added. A
// document owns everything in it (items, links, grid cell documents) and is
// freed as a whole. Texts are CP932 bytes. Colours are COLORREF values.
//
// The structures are plain data and are read directly by the renderer, the
// dump and the viewer; only the operations of page_layout.h should change
// them, so that the layout stays consistent.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "viewer/engine/page/page_fonts.h"
#include "viewer/engine/page/page_geometry.h"

namespace ruv {

class TextMeasurer;
struct PageDoc;
struct PageGrid;
struct PageGridRow;

inline constexpr int32_t kPageMargin = 8;           // PAGE_MARGIN: left edge of a page's rows
inline constexpr int32_t kPageLineGap = 2;          // PAGE_LINE_GAP: space above every row
inline constexpr size_t kLinkKeyMax = 19;           // bytes a link key keeps
inline constexpr size_t kPedigreeTextMax = 255;     // bytes a pedigree cell keeps
inline constexpr size_t kPedigreeTextMaxRn2 = 127;  // the same in the RN2 configuration
inline constexpr int kGridMaxRows = 30;
inline constexpr int kGridMaxCells = 20;  // cells in one grid row

// Cells of tables and pedigree blocks sit kCellInset pixels inside their item
// and kCellGap pixels apart; the gaps are where the cell frames and the page
// background show. Layout places cells by these and drawing finds table rows
// by the same pitch, so both read them from here.
inline constexpr int32_t kCellInset = 4;
inline constexpr int32_t kCellGap = 6;

// The item kinds, numbered as the pages have always numbered them.
enum class PageItemKind : int32_t {
  kText = 0,       // PAGE_ITEM_TEXT
  kRule = 1,       // PAGE_ITEM_RULE
  kTable = 2,      // PAGE_ITEM_TABLE
  kBitmap = 3,     // PAGE_ITEM_BITMAP
  kPedigree3 = 4,  // PAGE_ITEM_PEDIGREE3
  kGrid = 5,       // PAGE_ITEM_GRID
  kPedigree5 = 6,  // PAGE_ITEM_PEDIGREE5 (RN3 configuration only)
};

// A clickable area. The kind and keys are the page builder's own.
struct PageLink {
  PageRect rect;  // document coordinates
  int32_t kind = 0;
  std::string key1;  // at most kLinkKeyMax bytes
  std::string key2;  // empty when none was given
  std::string text;
};

enum class CellAlign : int32_t { kLeft = 0, kCentre = 1, kRight = 2 };

// Cell border styles: 0 raised, 1 sunken, anything else a frame in the cell's
// own background colour (every page uses 2).
inline constexpr int32_t kBorderRaised = 0;
inline constexpr int32_t kBorderSunken = 1;
inline constexpr int32_t kBorderFlat = 2;

struct PageText {
  PageFontHandle font = nullptr;
  ColourRef colour = 0;
  PageRect rect;
  const PageLink* link = nullptr;  // into the document's links, or none
  std::string text;                // never empty: an empty text is kept as " "
};

// A double line across the page at y (dark over light), from the margin to
// the document's width less the margin.
struct PageRule {
  int32_t y = 0;
};

struct PageTableCell {
  bool used = false;  // false: never set, or covered by a span to its left
  PageFontHandle font = nullptr;
  ColourRef text_colour = 0;
  ColourRef background = 0;
  int32_t align = 0;   // CellAlign value; other values draw as left
  int32_t border = 0;  // kBorderRaised, kBorderSunken or any other (flat)
  PageRect rect;       // the text area; a span widens it to its last column
  const PageLink* link = nullptr;
  std::string text;  // a text beginning with "##" draws as a bar
};

struct PageTable {
  PageFontHandle font = nullptr;  // the default for cells given none
  int32_t cols = 0;
  int32_t rows = 0;
  PageRect rect;
  int32_t cell_height = 0;  // text height of every cell; rows are cell_height + kCellGap apart
  std::vector<int32_t> col_chars;    // column widths in characters
  std::vector<PageTableCell> cells;  // rows x cols, row by row

  PageTableCell& Cell(int32_t row, int32_t col) { return cells[size_t(row * cols + col)]; }
  const PageTableCell& Cell(int32_t row, int32_t col) const {
    return cells[size_t(row * cols + col)];
  }
};

// A picture stretched into its rectangle. No page makes one; the kind is kept
// so that item numbers stay as they are and a document holding one still draws.
struct PageBitmap {
  PageRect rect;
  const PageLink* link = nullptr;
  std::string image;  // a name the canvas resolves (a file or resource path)
};

struct PedigreeCell {
  PageFontHandle font = nullptr;
  ColourRef text_colour = 0;
  ColourRef background = 0;
  PageRect rect;
  const PageLink* link = nullptr;
  std::string text;  // may hold line feeds; drawn line by line
};

// Pedigree blocks: generations side by side, parents on the left. The
// three-generation block has 14 cells, the five-generation one 62.
struct PedigreeBlock {
  PageFontHandle font = nullptr;
  PageRect rect;
  size_t text_max = kPedigreeTextMax;  // longer cell texts are cut
  std::vector<PedigreeCell> cells;
};
struct PedigreeBlock3 : PedigreeBlock {};
struct PedigreeBlock5 : PedigreeBlock {};

// One cell of a grid: a whole document of its own, drawn inside `rect`.
struct PageGridCell {
  std::unique_ptr<PageDoc> doc;  // none for a position only laid out
  PageRect rect;                 // in the owner's coordinates, set by LayoutPageGrid
  PageGridRow* row = nullptr;
  int32_t index = 0;  // position in the row
};

struct PageGridRow {
  PageGrid* grid = nullptr;
  int32_t cell_count = 0;  // cells ended with EndGridCell
  int32_t height = 0;      // the tallest cell document
  std::vector<int32_t> cell_widths;
  // A deque keeps the cells where they are as the row grows, so the cell
  // pointers handed to the builder stay valid.
  std::deque<PageGridCell> cells;
};

// A grid whose cells are documents (the RN2 race card's per-horse rows). At
// most kGridMaxRows rows of kGridMaxCells cells; more are refused.
struct PageGrid {
  PageDoc* owner = nullptr;
  int32_t cols = 0;       // the largest cell count of its rows
  int32_t row_count = 0;  // rows ended with EndGridRow
  PageRect rect;
  std::vector<int32_t> col_widths;
  std::deque<PageGridRow> rows;  // may hold one more row being built
};

// One item; the alternatives are in kind order, so index() is the kind.
using PageItem = std::variant<PageText, PageRule, PageTable, PageBitmap, PedigreeBlock3, PageGrid,
                              PedigreeBlock5>;

inline PageItemKind KindOf(const PageItem& item) { return PageItemKind(item.index()); }

struct PageRow {
  int32_t top = 0;     // y of the row; every item of the row starts here
  int32_t x = 0;       // where the next item goes
  int32_t height = 0;  // the tallest item so far
  // The lowest pixel row reached by this row's items or any earlier row's,
  // so drawing can find the first row that meets a scrolled area directly.
  int32_t reach = 0;
  std::vector<std::unique_ptr<PageItem>> items;  // items stay put as the row grows
};

struct PageDoc {
  PageDoc() = default;
  PageDoc(const PageDoc&) = delete;  // grids and links point into the document
  PageDoc& operator=(const PageDoc&) = delete;
  ~PageDoc();

  // Measures the texts of this document; nullptr means ScreenTextMeasurer().
  const TextMeasurer* measurer = nullptr;
  ColourRef background = 0;
  ColourRef light = 0;           // light frame colour
  ColourRef dark = 0;            // dark frame colour
  int32_t y = 0;                 // top of the current row
  int32_t margin = kPageMargin;  // 0 in a grid cell's document
  int32_t width = 0;             // laid-out width: the widest closed row
  int32_t height = 0;            // laid-out height: the top of the current row
  std::deque<PageLink> links;    // in creation order; items point at them
  std::vector<PageRow> rows;     // in creation order; the last is the current row
};

using PageDocPtr = std::unique_ptr<PageDoc>;

}  // namespace ruv
