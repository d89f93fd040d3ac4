// Drawing through the recording canvas: the calls a paint makes, which items
// and table rows a scrolled area draws, and that the number of calls follows
// the visible rows rather than the length of the document.
#include "viewer/engine/page/page_render.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/support/param_names.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/testing/recording_canvas.h"

namespace ruv {
namespace {

using Op = CanvasCall::Op;

// 9-point fixed Gothic: 6 pixels a byte and 12 high under the default measurer, which every
// expected rect below assumes.
PageFontHandle TextFont() { return PageFont(1, 0, 0, 1); }
PageDocPtr NewPage() { return NewPageDoc(PageColour(2), PageColour(3), PageColour(2)); }

// Only the text calls, in the order they were drawn, so a test can check which rows a paint
// reached.
std::vector<std::string> Texts(const RecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const CanvasCall& call : canvas.calls()) {
    if (call.op == Op::kText) texts.push_back(call.text);
  }
  return texts;
}

// Two 2-character columns, 14 pixels each, make the table 4 + 14 + 6 + 14 + 4 = 42 wide. The page
// is then 8 + 42 + 8 = 58 wide, and the rule's row starts at 2 + 20 + 2 = 24.
TEST(PageRender, TableCellsAndRuleCallByCall) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  const std::array<int32_t, 2> chars = {2, 2};  // 14 pixels each
  PageTable* table = NewPageTable(doc.get(), TextFont(), 1, chars);
  // Cell (0, 0) gets black text on white, centred, in a raised frame. Cell (0, 1) holds a "##" bar
  // rather than text.
  SetTableCell(doc.get(), table, nullptr, PageColour(19), PageColour(0), 0, 0, 1, kBorderRaised,
               "ab");
  SetTableCell(doc.get(), table, nullptr, PageColour(18), PageColour(3), 1, 0, 0, kBorderFlat,
               "##50");
  NewPageRow(doc.get());
  AddPageRule(doc.get());
  NewPageRow(doc.get());
  ASSERT_EQ(PageDocWidth(doc.get()), 58);

  RecordingCanvas canvas;
  // With the flag true, the area is first filled with the page background. The list fixes the
  // exact order of every fill, line and text call.
  RenderPageDoc(canvas, {0, 0, 200, 100}, {0, 0}, true, doc.get());
  EXPECT_EQ(canvas.CallStrings(), (std::vector<std::string>{
                                      "fill (0,0)-(200,100) F6F6F6",
                                      // Cell (0,0): text area (12,6)-(26,18), filled and
                                      // framed 2 pixels beyond, frame end points included.
                                      "fill (10,4)-(28,20) FFFFFF",
                                      "line (10,4)-(29,4) C0C0C0",
                                      "line (10,4)-(10,21) C0C0C0",
                                      "line (28,4)-(28,21) F6F6F6",
                                      "line (10,20)-(29,20) F6F6F6",
                                      "text (13,6)-(25,18) fixed Gothic 9pt 000000 \"ab\"",
                                      // Cell (0,1): a flat frame, one fill with the
                                      // frame's right and bottom edges, and a bar over
                                      // half of it.
                                      "fill (30,4)-(49,21) C0C0C0",
                                      "fill (32,6)-(39,18) 2A2A2A",
                                      // The rule: dark over light, margin to width - margin.
                                      "line (8,24)-(50,24) F6F6F6",
                                      "line (8,25)-(50,25) C0C0C0",
                                  }));
}

// With the flag false, the area is filled white instead of the page background. The text at (8,
// 2)-(20, 14) in the document lands at (5, 12)-(17, 24) once the scroll (3, -10) is subtracted.
TEST(PageRender, ScreenPositionsAreDocumentPositionsLessTheScroll) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  AddPageText(doc.get(), "ab", 0x123456, TextFont());
  RecordingCanvas canvas;
  RenderPageDoc(canvas, {5, 5, 50, 50}, {3, -10}, false, doc.get());
  EXPECT_EQ(canvas.CallStrings(),
            (std::vector<std::string>{"fill (5,5)-(50,50) FFFFFF",
                                      "text (5,12)-(17,24) fixed Gothic 9pt 123456 \"ab\""}));
}

// A null document makes no call at all, not even the background fill.
TEST(PageRender, NothingForNoDocument) {
  RecordingCanvas canvas;
  RenderPageDoc(canvas, {0, 0, 100, 100}, {0, 0}, true, nullptr);
  EXPECT_TRUE(canvas.calls().empty());
}

// A page of a text "top", a table of 50 one-column rows "r0".."r49" and a
// text "end". Rows of the table: cells at y = 20 + 18 r to 32 + 18 r.
PageDocPtr LongTablePage(int rows) {
  // The top text row spans 2 to 14, so the table's row starts at 16 and its first cell 4 lower, at
  // 20. Cells then repeat every 12 + 6 = 18 pixels.
  auto doc = NewPage();
  NewPageRow(doc.get());
  AddPageText(doc.get(), "top", 0, TextFont());
  NewPageRow(doc.get());
  const std::array<int32_t, 1> chars = {4};
  PageTable* table = NewPageTable(doc.get(), TextFont(), rows, chars);
  for (int r = 0; r < rows; ++r) {
    SetTableCell(doc.get(), table, nullptr, 0, 0xFFFFFF, 0, r, 0, kBorderFlat,
                 "r" + std::to_string(r));
  }
  NewPageRow(doc.get());
  AddPageText(doc.get(), "end", 0, TextFont());
  NewPageRow(doc.get());
  return doc;
}

struct ScrollCase {
  const char* name;
  PagePoint scroll;
  PageRect area;
  std::vector<std::string> texts;
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class ScrolledPaint : public testing::TestWithParam<ScrollCase> {};

// Every case paints the same 50-row page, and only the drawn texts are compared, in order.
TEST_P(ScrolledPaint, DrawsWhatMeetsTheArea) {
  const ScrollCase& c = GetParam();
  const auto doc = LongTablePage(50);
  RecordingCanvas canvas;
  RenderPageDoc(canvas, c.area, c.scroll, true, doc.get());
  EXPECT_EQ(Texts(canvas), c.texts);
}

// A cell is drawn when its rect, widened by 2, meets the area, and the area's bottom edge is
// exclusive. r0, at 20 to 32, widens to start at 18: an area ending at 18 misses it and one ending
// at 19 meets it. Scrolled to 500, r26 (488 to 500, widened to 502) is the first row reached and
// r32 (widened from 594) the last. An area at y 20 scrolled by 480 covers the same document rows.
// At scroll x 100 everything, the table ending at 44, lies left of the area.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrolledPaint,
    testing::Values(
        ScrollCase{"top", {0, 0}, {0, 0, 300, 100}, {"top", "r0", "r1", "r2", "r3", "r4"}},
        ScrollCase{"middle",
                   {0, 500},
                   {0, 0, 300, 100},
                   {"r26", "r27", "r28", "r29", "r30", "r31", "r32"}},
        ScrollCase{"area_inside_the_view",
                   {0, 480},
                   {10, 20, 300, 120},
                   {"r26", "r27", "r28", "r29", "r30", "r31", "r32"}},
        ScrollCase{"only_the_last_row", {0, 899}, {0, 0, 300, 41}, {"r49", "end"}},
        ScrollCase{"cell_widened_by_two_just_missed", {0, 0}, {0, 0, 300, 18}, {"top"}},
        ScrollCase{"cell_widened_by_two_just_met", {0, 0}, {0, 0, 300, 19}, {"top", "r0"}},
        ScrollCase{"scrolled_past_on_the_right", {100, 0}, {0, 0, 300, 100}, {}},
        ScrollCase{"below_the_page", {0, 2000}, {0, 0, 300, 100}, {}}),
    [](const auto& info) { return info.param.name; });

// The visible rows, not the total, set the number of calls. A 5000-row table drawn at its top or
// its bottom makes the same calls as a 100-row one.
TEST(PageRender, CallsFollowTheVisibleRowsNotTheDocumentLength) {
  const auto short_doc = LongTablePage(100);
  const auto long_doc = LongTablePage(5000);
  const auto calls_at = [](const PageDoc& doc, int32_t scroll_y) {
    RecordingCanvas canvas;
    RenderPageDoc(canvas, {0, 0, 1200, 900}, {0, scroll_y}, true, &doc);
    return canvas.calls().size();
  };
  const size_t top = calls_at(*short_doc, 0);
  EXPECT_GT(top, 45u * 2u);  // about fifty rows of a fill and a text each
  EXPECT_EQ(calls_at(*long_doc, 0), top);
  EXPECT_EQ(calls_at(*long_doc, PageDocHeight(long_doc.get()) - 900),
            calls_at(*short_doc, PageDocHeight(short_doc.get()) - 900));
  // The same for a page made of many rows rather than one long table.
  const auto text_rows = [](int rows) {
    // Each row holds one text, so the row count grows with the document while the visible slice
    // stays the same size.
    auto doc = NewPage();
    for (int r = 0; r < rows; ++r) {
      NewPageRow(doc.get());
      AddPageText(doc.get(), "row " + std::to_string(r), 0, TextFont());
    }
    NewPageRow(doc.get());
    return doc;
  };
  // Rows are 14 pixels apart: both offsets put a row at the same place.
  EXPECT_EQ(calls_at(*text_rows(5000), 35000), calls_at(*text_rows(100), 350));
}

TEST(PageRender, BarsStayInTheirCells) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  // 0x0000FF has red in its low byte, so the bars are red and can be picked out of the fills by
  // colour.
  const std::array<int32_t, 5> chars = {10, 10, 10, 10, 10};  // 70 pixels each
  PageTable* table = NewPageTable(doc.get(), TextFont(), 1, chars);
  const char* bars[] = {"##150", "##0", "##ab", "##99999999999999999999", "##-20"};
  for (int c = 0; c < 5; ++c) {
    SetTableCell(doc.get(), table, nullptr, 0x0000FF, 0xFFFFFF, c, 0, 0, kBorderFlat, bars[c]);
  }
  RecordingCanvas canvas;
  RenderPageDoc(canvas, {0, 0, 500, 100}, {0, 0}, true, doc.get());
  // Only "##150" and the overlong number give a bar. Both are clamped to 100 and fill exactly
  // their cell's rect. Zero, a non-number and a negative value draw no fill, and no bar cell draws
  // text.
  std::vector<PageRect> red;
  for (const CanvasCall& call : canvas.calls()) {
    if (call.op == Op::kFill && call.colour == 0x0000FF) red.push_back(call.rect);
  }
  EXPECT_EQ(red, (std::vector<PageRect>{table->Cell(0, 0).rect, table->Cell(0, 3).rect}));
  EXPECT_EQ(canvas.Count(Op::kText), 0u);
}

// The text's measured width, the alignment code (1 centre, 2 right, anything else left) and the
// rect expected inside the cell (10, 0)-(30, 12), which is 20 wide.
struct AlignCase {
  int32_t width, align;
  PageRect expected;
};
void PrintTo(const AlignCase& c, std::ostream* os) {
  *os << "width " << c.width << " align " << c.align;
}

class AlignText : public testing::TestWithParam<AlignCase> {};

TEST_P(AlignText, PlacesTheTextInItsCell) {
  const AlignCase& c = GetParam();
  EXPECT_EQ(AlignTextRect({10, 0, 30, 12}, c.width, c.align), c.expected);
}

// Centring splits the spare room with integer division: a width of 11 leaves 9, 9 / 2 = 4, so the
// text starts at 14. A text wider than the cell starts at the cell's left and its rect is kept to
// the cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlignText,
    testing::Values(AlignCase{10, 1, {15, 0, 25, 12}},  // centred
                    AlignCase{11, 1, {14, 0, 26, 12}},  // odd room rounds down
                    AlignCase{25, 1, {10, 0, 30, 12}},  // wider than the cell: from the left
                    AlignCase{5, 2, {25, 0, 30, 12}},   // right
                    AlignCase{25, 2, {10, 0, 30, 12}},  // right, too wide
                    AlignCase{5, 0, {10, 0, 30, 12}},   // left
                    AlignCase{5, 7, {10, 0, 30, 12}}),
    [](const auto& info) {
      return "width" + std::to_string(info.param.width) + "_align" +
             std::to_string(info.param.align);
    });  // unknown: left

struct BarCase {
  const char* text;
  int percent;
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.text; }

class Bar : public testing::TestWithParam<BarCase> {};

TEST_P(Bar, ReadsTheNumberAsAtoiAndKeepsItInTheCell) {
  EXPECT_EQ(BarPercent(GetParam().text), GetParam().percent) << GetParam().text;
}

// The number after "##" is read like atoi. Leading blanks and a plus sign are accepted, and
// reading stops at the first non-digit. A negative value gives 0, and anything above 100,
// including a number too long for an int, gives 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bar,
    testing::Values(BarCase{"##50", 50}, BarCase{"##0", 0}, BarCase{"##abc", 0}, BarCase{"##", 0},
                    BarCase{"## 30", 30}, BarCase{"##+7x", 7}, BarCase{"##-5", 0},
                    BarCase{"##150", 100}, BarCase{"##99999999999999999999", 100}),
    [](const auto& info) { return test_support::NameForTest(info.param.text); });

// The one-pixel measurer makes each byte 1 pixel. The 292-byte text puts the page's right end at 8
// + 292 = 300, so the page rule runs from 8 to 300 - 8 = 292.
TEST(PageRender, RuleAfterAGridSpansItsOwnDocument) {
  const FixedWidthMeasurer one_pixel(1, 12);
  auto doc = NewPage();
  doc->measurer = &one_pixel;
  NewPageRow(doc.get());
  AddPageText(doc.get(), std::string(292, 'x'), 0, TextFont());  // page width 300
  NewPageRow(doc.get());
  PageGrid* grid = NewPageGrid(doc.get());
  PageGridRow* row = AddGridRow(grid);
  PageGridCell* cell = AddGridCell(row, 0xFFFFFF, 0, 0);
  NewPageRow(GetGridCellDoc(cell));
  AddPageRule(GetGridCellDoc(cell));  // the cell's own rule, margin 0
  AddPageText(GetGridCellDoc(cell), "cell", 0, TextFont());
  NewPageRow(GetGridCellDoc(cell));
  EndGridCell(cell);
  EndGridRow(row);
  LayoutPageGrid(grid);
  NewPageRow(doc.get());
  AddPageRule(doc.get());
  // The rule's two lines are expected at the y read here: dark at that y and light one pixel
  // below.
  const int32_t rule_y = doc->y;
  NewPageRow(doc.get());
  ASSERT_EQ(PageDocWidth(doc.get()), 300);

  // The canvas gets the same measurer as the layout, so drawn texts keep the widths they were laid
  // out with.
  RecordingCanvas canvas(one_pixel);
  RenderPageDoc(canvas, {0, 0, 400, 200}, {0, 0}, true, doc.get());
  const std::vector<std::string> calls = canvas.CallStrings();
  const auto has = [&](const std::string& s) {
    return std::find(calls.begin(), calls.end(), s) != calls.end();
  };
  const std::string y0 = std::to_string(rule_y), y1 = std::to_string(rule_y + 1);
  EXPECT_TRUE(has("line (8," + y0 + ")-(292," + y0 + ") F6F6F6")) << testing::PrintToString(calls);
  EXPECT_TRUE(has("line (8," + y1 + ")-(292," + y1 + ") C0C0C0"));
  // The cell's rule spans its cell document (width 4, margin 0), moved into the cell.
  const PageRect at = grid->rows[0].cells[0].rect;
  // The cell was created with light and dark colours of 0, so its rule draws as 000000. The rule
  // lies 2 below the cell top, where the cell document's first row starts.
  EXPECT_TRUE(has("line (" + std::to_string(at.left) + "," + std::to_string(at.top + 2) + ")-(" +
                  std::to_string(at.left + 4) + "," + std::to_string(at.top + 2) + ") 000000"));
}

TEST(PageRender, GridCellsDrawTheirDocumentsClippedToTheCell) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  PageGrid* grid = NewPageGrid(doc.get());
  PageGridRow* row = AddGridRow(grid);
  for (const char* text : {"one", "two"}) {
    PageGridCell* cell = AddGridCell(row, 0xEEEEFF, 0, 0);
    NewPageRow(GetGridCellDoc(cell));
    AddPageText(GetGridCellDoc(cell), text, 0x111111, TextFont());
    NewPageRow(GetGridCellDoc(cell));
    EndGridCell(cell);
  }
  EndGridRow(row);
  LayoutPageGrid(grid);
  NewPageRow(doc.get());
  // Cells: (10,4)-(28,20) and (30,4)-(48,20). Paint only the first.
  RecordingCanvas canvas;
  RenderPageDoc(canvas, {0, 0, 29, 40}, {0, 0}, true, doc.get());
  // The grid frame uses the page's light colour at top and left and dark at right and bottom, and
  // the cell frame the reverse. The cell's fill and document are drawn inside a clip to the cell,
  // and its frame after the clip is lifted. The cell document's text sits at (0, 2) in the cell,
  // hence (10, 6).
  EXPECT_EQ(canvas.CallStrings(), (std::vector<std::string>{
                                      "fill (0,0)-(29,40) F6F6F6",
                                      "line (8,2)-(51,2) C0C0C0",
                                      "line (8,2)-(8,23) C0C0C0",
                                      "line (50,2)-(50,23) F6F6F6",
                                      "line (8,22)-(51,22) F6F6F6",
                                      "clip (10,4)-(28,20)",
                                      "fill (10,4)-(28,20) EEEEFF",
                                      "text (10,6)-(28,18) fixed Gothic 9pt 111111 \"one\"",
                                      "unclip",
                                      "line (10,4)-(29,4) F6F6F6",
                                      "line (10,4)-(10,21) F6F6F6",
                                      "line (28,4)-(28,21) C0C0C0",
                                      "line (10,20)-(29,20) C0C0C0",
                                  }));
}

TEST(PageRender, PedigreeCellsDrawLineByLineAndEmptyCellsOnlyTheirFrame) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  PedigreeBlock3* block = NewPedigreeBlock3(doc.get(), TextFont());
  SetPedigreeCell3(doc.get(), block, TextFont(), 0x111111, 0xFFFFFF, 0, "sire\r\n1990\nbay");
  RecordingCanvas canvas;
  RenderPageDoc(canvas, {0, 0, 800, 200}, {0, 0}, true, doc.get());
  // 4 lines frame the block and 4 more frame each of its 14 cells, drawn whether a cell is empty
  // or not.
  EXPECT_EQ(canvas.Count(Op::kLine), 4u + 14u * 4u);
  EXPECT_EQ(canvas.Count(Op::kFill), 2u);  // the page and the one cell with a text
  const PageRect& c = block->cells[0].rect;
  // The text is split at "\r\n" and at a lone "\n". Each line is drawn one font height, 12 pixels,
  // below the one before, starting from the cell's top.
  EXPECT_EQ(Texts(canvas), (std::vector<std::string>{"sire", "1990", "bay"}));
  std::vector<int32_t> tops;
  for (const CanvasCall& call : canvas.calls()) {
    if (call.op == Op::kText) tops.push_back(call.rect.top);
  }
  EXPECT_EQ(tops, (std::vector<int32_t>{c.top, c.top + 12, c.top + 24}));

  canvas.Clear();
  // Scrolled 400 down, the block, whose rect ends at 148, lies wholly above the area, so only the
  // background fill remains.
  RenderPageDoc(canvas, {0, 0, 800, 200}, {0, 400}, true, doc.get());
  EXPECT_EQ(canvas.calls().size(), 1u) << "a block outside the area draws nothing";
}

}  // namespace
}  // namespace ruv
