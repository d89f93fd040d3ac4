// Layout as items are added: the worked numbers of the page model, measured
// with fixed-width fonts so every machine gets the same pixels.
#include "viewer/engine/page/page_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/cp932.h"
#include "viewer/engine/page/fixed_width_measurer.h"
#include "viewer/engine/page/page_colours.h"

namespace ruv {
namespace {

// The pages' usual text font: 9-point fixed Gothic, 12 pixels high, which
// the font-scaled fixed-width measurer makes 6 pixels a byte.
PageFontHandle TextFont() { return PageFont(1, 0, 0, 1); }

PageDocPtr NewPage() { return NewPageDoc(PageColour(2), PageColour(3), PageColour(2)); }

// Widths are measured on the CP932 bytes, so a full-width character counts as two bytes. Unlike
// the header's Cp932, this does not check that the conversion lost nothing.
std::string Sjis(const char* utf8) { return cp932::FromUtf8(utf8); }

TEST(PageLayout, StandardDocumentHasThePageColours) {
  const PageDocPtr doc = NewStandardPageDoc();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->background, 0xF6F6F6u);
  EXPECT_EQ(doc->light, 0xC0C0C0u);
  EXPECT_EQ(doc->dark, 0xF6F6F6u);
  EXPECT_EQ(doc->margin, kPageMargin);
  EXPECT_TRUE(doc->rows.empty());
}

// An empty page measures 0 by 0. Opening the first row adds the 2-pixel gap above it to the height
// but adds no width, and it puts the row's x at the margin where the first item will go.
TEST(PageLayout, FirstRowStartsTwoPixelsDown) {
  auto doc = NewPage();
  EXPECT_EQ(PageDocWidth(doc.get()), 0);
  EXPECT_EQ(PageDocHeight(doc.get()), 0);
  ASSERT_EQ(NewPageRow(doc.get()), 1);
  EXPECT_EQ(PageDocWidth(doc.get()), 0);
  EXPECT_EQ(PageDocHeight(doc.get()), 2);
  EXPECT_EQ(doc->rows.back().x, kPageMargin);
}

TEST(PageLayout, ClosedRowCountsInWidthAndHeight) {
  const FixedWidthMeasurer seven_by_twelve(7, 12);
  auto doc = NewPage();
  doc->measurer = &seven_by_twelve;
  NewPageRow(doc.get());
  // At 7 pixels a byte, "ab" is 14 wide. Its rect runs from the margin 8 to 22 across, and from 2
  // to 14 down, below the 2-pixel gap.
  ASSERT_EQ(AddPageText(doc.get(), "ab", PageColour(19), TextFont()), 1);
  const auto& text = std::get<PageText>(*doc->rows[0].items[0]);
  EXPECT_EQ(text.rect, (PageRect{8, 2, 22, 14}));
  // The open row does not count yet.
  EXPECT_EQ(PageDocWidth(doc.get()), 0);
  // Closing the row makes it count. The width is the row's right end, 22, with nothing added after
  // the last item. The height is 2 + 12 + the 2-pixel gap below, 16.
  NewPageRow(doc.get());
  EXPECT_EQ(PageDocWidth(doc.get()), 22);
  EXPECT_EQ(PageDocHeight(doc.get()), 16);
}

TEST(PageLayout, TextsFollowEachOtherAndTheTallestSetsTheRow) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  AddPageText(doc.get(), "abc", 0, TextFont());           // 18 x 12
  AddPageText(doc.get(), "de", 0, PageFont(1, 0, 1, 4));  // 16pt: 21 high, 10 a byte
  NewPageRow(doc.get());
  const PageRow& row = doc->rows[0];
  // The second text starts where the first ended, 8 + 18 = 26, and its 2 bytes at 10 pixels reach
  // 46. The row takes the tallest height, 21, and the next row begins after another 2-pixel gap.
  EXPECT_EQ(std::get<PageText>(*row.items[1]).rect, (PageRect{26, 2, 46, 23}));
  EXPECT_EQ(row.height, 21);
  EXPECT_EQ(doc->rows[1].top, 2 + 21 + 2);
}

// An empty text is replaced by a single blank. It still measures 6 wide and gives the row the
// font's full 12-pixel height.
TEST(PageLayout, EmptyTextIsOneBlankAndStillTakesALine) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  ASSERT_EQ(AddPageText(doc.get(), "", 0, TextFont()), 1);
  NewPageRow(doc.get());
  const auto& text = std::get<PageText>(*doc->rows[0].items[0]);
  EXPECT_EQ(text.text, " ");
  EXPECT_EQ(text.rect.Width(), 6);
  EXPECT_EQ(PageDocHeight(doc.get()), 2 + 12 + 2);
}

// Page text, link key and table cell text each stop at the first zero byte. So "ab\0cd" measures
// as two bytes, 12 pixels, and a field made only of zero bytes counts as empty and becomes one
// blank.
TEST(PageLayout, TextsEndAtTheirFirstZeroByte) {
  using namespace std::string_literals;
  auto doc = NewPage();
  NewPageRow(doc.get());
  AddPageText(doc.get(), "ab\0cd"s, 0, TextFont(), 1, "k\0ey"s);
  AddPageText(doc.get(), "\0\0\0\0"s, 0, TextFont());  // a zero-filled field
  const std::array<int32_t, 1> chars = {4};
  PageTable* table = NewPageTable(doc.get(), TextFont(), 1, chars);
  SetTableCell(doc.get(), table, nullptr, 0, 0, 0, 0, 0, kBorderFlat, "x\0y"s);
  const auto& first = std::get<PageText>(*doc->rows[0].items[0]);
  EXPECT_EQ(first.text, "ab");
  EXPECT_EQ(first.rect.Width(), 12);
  EXPECT_EQ(first.link->key1, "k");
  EXPECT_EQ(std::get<PageText>(*doc->rows[0].items[1]).text, " ");
  EXPECT_EQ(table->Cell(0, 0).text, "x");
}

// A rule sits at its row's top, y 2, and makes the row 2 high, so the page height is 2 + 2 + 2 =
// 6.
TEST(PageLayout, RuleMakesTheRowAtLeastTwoHigh) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  ASSERT_EQ(AddPageRule(doc.get()), 1);
  EXPECT_EQ(std::get<PageRule>(*doc->rows[0].items[0]).y, 2);
  NewPageRow(doc.get());
  EXPECT_EQ(PageDocHeight(doc.get()), 6);
}

// A table character is 7 pixels, so the two columns are 28 and 70 wide. Cells sit 4 inside the
// table, rows are 12 high, and cells are 6 apart both ways. That gives a width of 4 + 28 + 6 + 70
// + 4 = 112 and a height of 4 + 3 * 18 - 6 + 4 = 56. Cell (1, 1) starts 4 + 28 + 6 = 38 across and
// 4 + 18 = 22 down.
TEST(PageLayout, TableOfTheWorkedExample) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  // Six full-width characters measure 72 x 12 in this font: a character is 7.
  ASSERT_EQ(MeasureText(doc.get(), TextFont(), Sjis("漢字漢字漢字")), (PageSize{72, 12}));
  const std::array<int32_t, 2> chars = {4, 10};
  PageTable* table = NewPageTable(doc.get(), TextFont(), 3, chars);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rect, (PageRect{8, 2, 8 + 112, 2 + 56}));
  const PageRect& r = table->rect;
  EXPECT_EQ(table->Cell(1, 1).rect, (PageRect{r.left + 38, r.top + 22, r.left + 108, r.top + 34}));
  EXPECT_EQ(table->Cell(0, 0).rect, (PageRect{r.left + 4, r.top + 4, r.left + 32, r.top + 16}));
  // Creating the table lays out every cell's rect, but no cell counts as used until its text is
  // set.
  for (const PageTableCell& cell : table->cells) EXPECT_FALSE(cell.used);
  // The next item goes one margin to the right of the table.
  EXPECT_EQ(doc->rows[0].x, 8 + 112 + 8);
  EXPECT_EQ(doc->rows[0].height, 56);
}

// One span request and its outcome. result is SetTableCellSpan's return value: 1 when a cell is
// set and 0 when the request is refused.
struct SpanCase {
  const char* name;
  int32_t col_from, col_to, row;
  int result;
  int32_t first_used;  // the cell that holds the text, -1 for none
  int32_t last_col;    // its span's last column
};
void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class TableSpan : public testing::TestWithParam<SpanCase> {};

TEST_P(TableSpan, SetsOneCellOverTheColumnsOrRefuses) {
  const SpanCase& c = GetParam();
  auto doc = NewPage();
  NewPageRow(doc.get());
  const std::array<int32_t, 6> chars = {2, 2, 2, 2, 2, 2};
  // Six 2-character columns, 14 pixels each, over two rows give a span room to cover several
  // columns.
  PageTable* table = NewPageTable(doc.get(), TextFont(), 2, chars);
  ASSERT_NE(table, nullptr);
  // The table is copied before the call. A refused request can then be checked to have moved no
  // cell, and a span's edges can be compared with the untouched layout.
  const PageTable before = *table;
  EXPECT_EQ(SetTableCellSpan(doc.get(), table, nullptr, 0x2A2A2A, 0xFFFFFF, c.col_from, c.col_to,
                             c.row, 0, kBorderFlat, "x"),
            c.result);
  if (c.first_used < 0) {
    for (size_t i = 0; i < table->cells.size(); ++i) {
      EXPECT_FALSE(table->cells[i].used);
      EXPECT_EQ(table->cells[i].rect, before.cells[i].rect);
    }
    return;
  }
  // Only the span's first column is marked used. The columns it covers stay unused, so drawing
  // goes through the one cell whose rect was stretched.
  for (int32_t col = 0; col < 6; ++col) {
    EXPECT_EQ(table->Cell(c.row, col).used, col == c.first_used) << col;
  }
  const PageTableCell& cell = table->Cell(c.row, c.first_used);
  EXPECT_EQ(cell.text, "x");
  EXPECT_EQ(cell.font, TextFont()) << "a null font takes the table's";
  // The stretched cell keeps its own left edge and takes the right edge of the span's last column.
  EXPECT_EQ(cell.rect.left, before.Cell(c.row, c.first_used).rect.left);
  EXPECT_EQ(cell.rect.right, before.Cell(c.row, c.last_col).rect.right);
}

// A reversed pair is swapped rather than refused. col_to must be below the column count of 6,
// col_from must be at least 0, and the row must lie within 0 to 1. Any breach returns 0 and leaves
// the table unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, TableSpan,
                         testing::Values(SpanCase{"single", 3, 3, 1, 1, 3, 3},
                                         SpanCase{"forward", 1, 4, 0, 1, 1, 4},
                                         SpanCase{"reversed_is_swapped", 5, 2, 1, 1, 2, 5},
                                         SpanCase{"to_equal_to_cols", 2, 6, 0, 0, -1, -1},
                                         SpanCase{"negative_from", -1, 2, 0, 0, -1, -1},
                                         SpanCase{"negative_row", 0, 0, -1, 0, -1, -1},
                                         SpanCase{"row_past_end", 0, 0, 2, 0, -1, -1}),
                         [](const auto& info) { return info.param.name; });

// A table character of the 9-point font is 72 / 12 + 1 = 7 pixels; an ASCII
// byte measures 6 and a full-width character 12.
struct CharsCase {
  const char* name;
  const char* text;  // UTF-8
  int32_t chars;
};
void PrintTo(const CharsCase& c, std::ostream* os) { *os << c.name; }

class TableCharsForTest : public ::testing::TestWithParam<CharsCase> {};

// The text's width is rounded up to whole 7-pixel characters. " 123.4" is 36 pixels and 5
// characters hold only 35, so the answer is 6, while "10417.9" at 42 fits 6 characters exactly.
TEST_P(TableCharsForTest, IsTheFewestCharactersThatHoldTheText) {
  const auto doc = NewPage();
  EXPECT_EQ(TableCharsFor(doc.get(), TextFont(), Sjis(GetParam().text)), GetParam().chars);
}

INSTANTIATE_TEST_SUITE_P(Texts, TableCharsForTest,
                         ::testing::Values(CharsCase{"Empty", "", 0},
                                           CharsCase{"FiveDigits", "123.4", 5},         // 30 in 35
                                           CharsCase{"SixFillFive", " 123.4", 6},       // 36 in 42
                                           CharsCase{"SevenFillSix", "10417.9", 6},     // 42 in 42
                                           CharsCase{"EightFillSeven", "104179.9", 7},  // 48 in 49
                                           CharsCase{"FullWidth", "消", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second SetTableCell overwrites the whole cell rather than merging with it. The text, the
// alignment and the font all change, and since no link kind is given the cell no longer points to
// a link.
TEST(PageLayout, SettingACellTwiceKeepsTheSecondText) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  const std::array<int32_t, 1> chars = {10};
  PageTable* table = NewPageTable(doc.get(), TextFont(), 1, chars);
  SetTableCell(doc.get(), table, nullptr, 0, 0, 0, 0, 0, kBorderFlat, "first", 4, "k1");
  SetTableCell(doc.get(), table, PageFont(0, 1, 0, 2), 0, 0, 0, 0, 2, kBorderFlat, "second");
  const PageTableCell& cell = table->Cell(0, 0);
  EXPECT_EQ(cell.text, "second");
  EXPECT_EQ(cell.align, 2);
  EXPECT_EQ(cell.font, PageFont(0, 1, 0, 2));
  EXPECT_EQ(cell.link, nullptr);
}

// The link is stored in the document's list and the cell points at that entry. Its rect is the
// cell rect, its text is the cell's text, and an unset second key reads as empty.
TEST(PageLayout, CellLinkCoversTheCellAndKeepsItsKey) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  const std::array<int32_t, 2> chars = {4, 4};
  PageTable* table = NewPageTable(doc.get(), TextFont(), 1, chars);
  SetTableCell(doc.get(), table, nullptr, 0, 0, 1, 0, 0, kBorderFlat, "name", 4, "2024010101");
  ASSERT_EQ(doc->links.size(), 1u);
  EXPECT_EQ(table->Cell(0, 1).link, &doc->links[0]);
  EXPECT_EQ(doc->links[0].rect, table->Cell(0, 1).rect);
  EXPECT_EQ(doc->links[0].kind, 4);
  EXPECT_EQ(doc->links[0].key1, "2024010101");
  EXPECT_EQ(doc->links[0].key2, "");
  EXPECT_EQ(doc->links[0].text, "name");
}

// A link kind of 0 makes no link. AddPageLink refuses an empty text, and a table cell with an
// empty text adds no link even with kind 4.
TEST(PageLayout, LinksNeedAKindAndAText) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  AddPageText(doc.get(), "plain", 0, TextFont());
  EXPECT_EQ(std::get<PageText>(*doc->rows[0].items[0]).link, nullptr);
  EXPECT_EQ(AddPageLink(doc.get(), 3, "", "k", "", PageRect{0, 0, 5, 5}), nullptr);
  const std::array<int32_t, 1> chars = {4};
  PageTable* table = NewPageTable(doc.get(), TextFont(), 1, chars);
  SetTableCell(doc.get(), table, nullptr, 0, 0, 0, 0, 0, kBorderFlat, "", 4, "k");
  EXPECT_TRUE(doc->links.empty());
  // AddPageTextEx is the form that also carries a second key.
  AddPageTextEx(doc.get(), "horse", 0, TextFont(), 2, "key-one", "key-two");
  ASSERT_EQ(doc->links.size(), 1u);
  EXPECT_EQ(doc->links[0].key2, "key-two");
}

// Both keys are cut to 19 bytes. AddPageLink needs no open row, since none is opened here.
TEST(PageLayout, LinkKeysKeepNineteenBytesAndWholeCharacters) {
  auto doc = NewPage();
  const std::string long_key(40, '7');
  PageLink* link = AddPageLink(doc.get(), 1, "t", long_key, long_key, PageRect{});
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->key1, std::string(19, '7'));
  EXPECT_EQ(link->key2, std::string(19, '7'));
  // Ten double-byte characters: the tenth would end at byte 20, so nine stay.
  const std::string kana = Sjis("アイウエオカキクケコ");
  link = AddPageLink(doc.get(), 1, "t", kana, {}, PageRect{});
  EXPECT_EQ(link->key1, kana.substr(0, 18));
}

// The block always starts at the margin, x 8, not at the row's current x of 68. Afterwards the
// row's x is one margin past the block's right edge: 8 + 740 + 8 = 756.
TEST(PageLayout, PedigreeBlockSitsAtTheMarginWhateverTheRowHolds) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  AddPageText(doc.get(), "abcdefghij", 0, TextFont());  // row x is now 68
  PedigreeBlock3* block = NewPedigreeBlock3(doc.get(), TextFont());
  ASSERT_NE(block, nullptr);
  // Twenty full-width characters: w = 240, h = 12.
  EXPECT_EQ(block->rect, (PageRect{8, 2, 8 + 3 * 240 + 20, 2 + 8 * 12 + 50}));
  EXPECT_EQ(doc->rows[0].x, 3 * 240 + 20 + 16);
  ASSERT_EQ(block->cells.size(), 14u);
  // Parents, grandparents, great-grandparents: 4h+18, 2h+6 and h high.
  EXPECT_EQ(block->cells[0].rect, (PageRect{12, 6, 252, 6 + 66}));
  EXPECT_EQ(block->cells[1].rect, (PageRect{12, 78, 252, 78 + 66}));
  // Columns step 240 + 6 = 246 from 12. Within a generation the cells are 6 apart, so grandparents
  // step 30 + 6 = 36 and great-grandparents 12 + 6 = 18.
  EXPECT_EQ(block->cells[2].rect, (PageRect{258, 6, 498, 6 + 30}));
  EXPECT_EQ(block->cells[5].rect, (PageRect{258, 6 + 3 * 36, 498, 6 + 3 * 36 + 30}));
  EXPECT_EQ(block->cells[6].rect, (PageRect{504, 6, 744, 18}));
  EXPECT_EQ(block->cells[13].rect, (PageRect{504, 6 + 7 * 18, 744, 6 + 7 * 18 + 12}));
}

// The five-generation block repeats the pattern with 2 + 4 + 8 + 16 + 32 = 62 cells. Each
// generation's height is twice the next one's plus 6, rising from 12 up to 2 * 138 + 6 = 282.
TEST(PageLayout, FiveGenerationBlock) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  PedigreeBlock5* block = NewPedigreeBlock5(doc.get(), TextFont());
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->rect, (PageRect{8, 2, 8 + 5 * (240 + 4) + 16, 2 + 32 * (12 + 4) + 62}));
  ASSERT_EQ(block->cells.size(), 62u);
  const int heights[] = {16 * 12 + 90, 8 * 12 + 42, 4 * 12 + 18, 2 * 12 + 6, 12};
  const int first_of_generation[] = {0, 2, 6, 14, 30};
  for (int g = 0; g < 5; ++g) {
    const PageRect& first = block->cells[size_t(first_of_generation[g])].rect;
    EXPECT_EQ(first.left, 12 + g * 246) << g;
    EXPECT_EQ(first.top, 6) << g;
    EXPECT_EQ(first.Height(), heights[g]) << g;
    const PageRect& second = block->cells[size_t(first_of_generation[g]) + 1].rect;
    EXPECT_EQ(second.top, first.bottom + 6) << g;
  }
}

// Cell indices run from 0 to 13 for three generations and from 0 to 61 for five. Outside those
// ranges the call returns 0 and sets nothing.
TEST(PageLayout, PedigreeCellsRefuseOutsideIndexesAndCutLongTexts) {
  auto doc = NewPage();
  NewPageRow(doc.get());
  PedigreeBlock3* three = NewPedigreeBlock3(doc.get(), TextFont());
  PedigreeBlock5* five = NewPedigreeBlock5(doc.get(), TextFont());
  EXPECT_EQ(SetPedigreeCell3(doc.get(), three, nullptr, 0, 0, 14, "x"), 0);
  EXPECT_EQ(SetPedigreeCell3(doc.get(), three, nullptr, 0, 0, -1, "x"), 0);
  EXPECT_EQ(SetPedigreeCell5(doc.get(), five, nullptr, 0, 0, 62, "x"), 0);
  EXPECT_EQ(SetPedigreeCell5(doc.get(), five, nullptr, 0, 0, 61, "x"), 1);
  // A 300-byte text is cut to kPedigreeTextMax, and the link made with it covers the cell's rect.
  const std::string long_text(300, 'a');
  ASSERT_EQ(SetPedigreeCell3(doc.get(), three, nullptr, 0, 0, 13, long_text, 5, "k"), 1);
  EXPECT_EQ(three->cells[13].text.size(), kPedigreeTextMax);
  ASSERT_NE(three->cells[13].link, nullptr);
  EXPECT_EQ(three->cells[13].link->rect, three->cells[13].rect);

  // The third argument of NewPedigreeBlock3 replaces the text cap for that block alone.
  PedigreeBlock3* rn2 = NewPedigreeBlock3(doc.get(), TextFont(), kPedigreeTextMaxRn2);
  SetPedigreeCell3(doc.get(), rn2, nullptr, 0, 0, 0, std::string(200, 'b'));
  EXPECT_EQ(rn2->cells[0].text.size(), kPedigreeTextMaxRn2);
}

// Every entry point accepts null with no effect, returning 0, null or nothing.
TEST(PageLayout, NullsAndMissingRowsDoNothing) {
  const std::array<int32_t, 1> chars = {3};
  EXPECT_EQ(NewPageRow(nullptr), 0);
  EXPECT_EQ(AddPageText(nullptr, "x", 0, nullptr), 0);
  EXPECT_EQ(AddPageRule(nullptr), 0);
  EXPECT_EQ(NewPageTable(nullptr, nullptr, 1, chars), nullptr);
  EXPECT_EQ(SetTableCell(nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 2, "x"), 0);
  EXPECT_EQ(NewPedigreeBlock3(nullptr, nullptr), nullptr);
  EXPECT_EQ(SetPedigreeCell5(nullptr, nullptr, nullptr, 0, 0, 0, "x"), 0);
  EXPECT_EQ(NewPageGrid(nullptr), nullptr);
  EXPECT_EQ(AddGridRow(nullptr), nullptr);
  EXPECT_EQ(AddGridCell(nullptr, 0, 0, 0), nullptr);
  EXPECT_EQ(GetGridCellDoc(nullptr), nullptr);
  EndGridCell(nullptr);
  EndGridRow(nullptr);
  LayoutPageGrid(nullptr);
  EXPECT_EQ(SetPageDocBackground(nullptr, 0), nullptr);
  EXPECT_EQ(PageDocWidth(nullptr), 0);
  FreePageDoc(nullptr);

  // Items need a row to go into.
  auto doc = NewPage();
  EXPECT_EQ(AddPageText(doc.get(), "x", 0, nullptr), 0);
  EXPECT_EQ(AddPageRule(doc.get()), 0);
  EXPECT_EQ(NewPageTable(doc.get(), nullptr, 1, chars), nullptr);
  EXPECT_EQ(NewPedigreeBlock5(doc.get(), nullptr), nullptr);
  EXPECT_EQ(NewPageGrid(doc.get()), nullptr);
  // The refused items leave the document with no rows; they do not open a row themselves.
  EXPECT_TRUE(doc->rows.empty());
  NewPageRow(doc.get());
  // A negative row count is refused even when a row is open.
  EXPECT_EQ(NewPageTable(doc.get(), nullptr, -1, chars), nullptr);
}

}  // namespace
}  // namespace ruv
