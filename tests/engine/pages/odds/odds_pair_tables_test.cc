// The folded runner-pair and frame-pair triangles: where headings, partners
// and odds cells land, and the pairs the setters refuse.
#include "viewer/engine/pages/odds/odds_pair_tables.h"

#include <gtest/gtest.h>

#include "tests/engine/page_items.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/shared/frame_colours.h"

namespace ruv {
namespace {

using engine_test::CellText;

// Text colour of the runner and frame heading cells.
constexpr ColourRef kBlack = 0x000000;

class PairTables : public testing::Test {
 protected:
  // Each test gets a fresh document with a row already opened before any table is made.
  PairTables() : doc_(NewPageDoc(PageColour(2), PageColour(3), PageColour(2))) {
    NewPageRow(doc_.get());
  }

  // Sets "1.5" for a runner pair; the result is zero when the pair is refused, so the tests read
  // it as a bool.
  int SetHorse(PageTable* table, int runners, int first, int second) {
    return SetHorsePairCell(doc_.get(), table, font_, runners, first, second, "1.5", PageColour(19),
                            PageColour(0));
  }
  int SetFrame(PageTable* table, int runners, int first, int second) {
    return SetFramePairCell(doc_.get(), table, font_, runners, first, second, "2.5", PageColour(19),
                            PageColour(0));
  }

  PageDocPtr doc_;
  PageFontHandle font_ = PageFont(1, 0, 0, 1);
};

// Eighteen runners fold into eight column pairs of a heading column and an odds column. Column 0
// stacks runner 1 (rows 0..17), runner 16 (18..20) and runner 17 (21..22), which gives 23 rows.
// Column 14 holds runner 8 in rows 0..10 and runner 9 folded below it from row 11.
TEST_F(PairTables, RunnerTriangleOfEighteen) {
  PageTable* table = NewHorsePairTable(doc_.get(), font_, 18);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows, 23);
  EXPECT_EQ(table->cols, 16);
  EXPECT_EQ(table->col_chars[0], 2);
  EXPECT_EQ(table->col_chars[1], 5);
  const struct {
    int32_t row, col;
    const char* text;
    int frame;
  } cells[] = {
      {0, 0, " 1", 1},   {1, 0, " 2", 1},   {17, 0, "18", 8},  // runner 1 and its partners
      {0, 14, " 8", 4},  {1, 14, " 9", 5},  {10, 14, "18", 8},
      {11, 14, " 9", 5}, {12, 14, "10", 5}, {20, 14, "18", 8},  // runner 9, folded
      {18, 0, "16", 8},  {19, 0, "17", 8},  {20, 0, "18", 8},   // runner 16
      {21, 0, "17", 8},  {22, 0, "18", 8},                      // runner 17
  };
  for (const auto& c : cells) {
    EXPECT_EQ(CellText(*table, c.row, c.col), c.text) << c.row << "," << c.col;
    const PageTableCell& cell = table->Cell(c.row, c.col);
    EXPECT_EQ(cell.background, FrameColour(c.frame)) << c.row << "," << c.col;
    EXPECT_EQ(cell.text_colour, kBlack);
    EXPECT_EQ(cell.border, kBorderFlat);
  }
  // The heading of a folded block spans both columns of its pair and is centred; the partner
  // numbers under it are right-aligned.
  EXPECT_EQ(table->Cell(11, 14).rect.right, table->Cell(11, 15).rect.right);
  EXPECT_EQ(table->Cell(11, 14).align, int32_t(CellAlign::kCentre));
  EXPECT_EQ(table->Cell(12, 14).align, int32_t(CellAlign::kRight));

  const struct {
    int first, second;
    int32_t col, row;
  } pairs[] = {{1, 2, 1, 1},    {1, 18, 1, 17},  {8, 9, 15, 1},
               {9, 10, 15, 12}, {16, 18, 1, 20}, {17, 18, 1, 22}};
  for (const auto& p : pairs) {
    EXPECT_TRUE(SetHorse(table, 18, p.first, p.second)) << p.first << "-" << p.second;
    EXPECT_EQ(CellText(*table, p.row, p.col), "1.5") << p.first << "-" << p.second;
    EXPECT_EQ(table->Cell(p.row, p.col).align, int32_t(CellAlign::kRight));
  }
  // Refused: a runner paired with itself, zero or negative runners, a reversed order, and a runner
  // past eighteen.
  for (const auto& [first, second] : {std::pair{3, 3}, {0, 5}, {5, 3}, {17, 19}, {-1, 2}}) {
    EXPECT_FALSE(SetHorse(table, 18, first, second)) << first << "-" << second;
  }
}

TEST_F(PairTables, SmallRunnerTriangles) {
  PageTable* five = NewHorsePairTable(doc_.get(), font_, 5);
  // Five runners: column 6 holds runner 4 with its only partner, 5.
  EXPECT_EQ(CellText(*five, 0, 6), " 4");
  EXPECT_EQ(CellText(*five, 1, 6), " 5");
  // Runner 5 has no partner after it, so the next column pair stays empty; 4-6 is refused because
  // 6 is outside the field.
  EXPECT_FALSE(five->Cell(0, 8).used) << "runner 5 has no later partner";
  EXPECT_FALSE(five->Cell(11, 14).used);
  EXPECT_FALSE(SetHorse(five, 5, 4, 6));

  PageTable* nine = NewHorsePairTable(doc_.get(), font_, 9);
  EXPECT_EQ(CellText(*nine, 1, 14), " 9");
  // Runner 9 is the last, so no block is folded under runner 8.
  EXPECT_FALSE(nine->Cell(11, 14).used) << "runner 9 is the last: no block of its own";

  // A field of zero still makes a table, with every cell unused.
  PageTable* none = NewHorsePairTable(doc_.get(), font_, 0);
  ASSERT_NE(none, nullptr);
  for (const PageTableCell& cell : none->cells) EXPECT_FALSE(cell.used);
  // A field beyond eighteen is drawn as eighteen.
  PageTable* many = NewHorsePairTable(doc_.get(), font_, 40);
  EXPECT_EQ(CellText(*many, 22, 0), "18");
  EXPECT_FALSE(SetHorse(many, 40, 18, 19));
  // A null document gives a null table.
  EXPECT_EQ(NewHorsePairTable(nullptr, font_, 8), nullptr);
}

// Frame pairs include a frame with itself: frame 1's block holds rows 0..8 with partners 1..8.
// Column 6 holds frame 4 (partners 4..8) and frame 5 folded from row 6, and column 0 ends with
// frame 8 at rows 9..10, which gives 11 rows.
TEST_F(PairTables, FrameTriangleOfEightFrames) {
  PageTable* table = NewFramePairTable(doc_.get(), font_, 18);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows, 11);
  EXPECT_EQ(table->cols, 8);
  const struct {
    int32_t row, col;
    const char* text;
  } cells[] = {{0, 0, " 1"}, {1, 0, " 1"}, {8, 0, " 8"},  {0, 6, " 4"}, {1, 6, " 4"}, {5, 6, " 8"},
               {6, 6, " 5"}, {7, 6, " 5"}, {10, 6, " 8"}, {9, 0, " 8"}, {10, 0, " 8"}};
  for (const auto& c : cells) {
    EXPECT_EQ(CellText(*table, c.row, c.col), c.text) << c.row << "," << c.col;
  }
  EXPECT_EQ(table->Cell(6, 6).background, FrameColour(5));
  EXPECT_EQ(table->Cell(6, 6).rect.right, table->Cell(6, 7).rect.right);
  const struct {
    int first, second;
    int32_t col, row;
  } pairs[] = {{1, 1, 1, 1}, {1, 8, 1, 8}, {4, 4, 7, 1}, {5, 5, 7, 7}, {8, 8, 1, 10}};
  for (const auto& p : pairs) {
    EXPECT_TRUE(SetFrame(table, 18, p.first, p.second)) << p.first << "-" << p.second;
    EXPECT_EQ(CellText(*table, p.row, p.col), "2.5") << p.first << "-" << p.second;
  }
  // Refused: a reversed order, frame 0 and frame 9.
  for (const auto& [first, second] : {std::pair{2, 1}, {0, 1}, {8, 9}}) {
    EXPECT_FALSE(SetFrame(table, 18, first, second)) << first << "-" << second;
  }
}

// Three runners use frames 1..3: frame 1's partners stop at row 3, column 6 stays empty, 3-4 is
// refused and 3-3 is accepted.
TEST_F(PairTables, FrameTriangleOfTheFramesInUse) {
  PageTable* three = NewFramePairTable(doc_.get(), font_, 3);
  EXPECT_EQ(CellText(*three, 3, 0), " 3");
  EXPECT_FALSE(three->Cell(4, 0).used);
  EXPECT_FALSE(three->Cell(0, 6).used);
  EXPECT_FALSE(SetFrame(three, 3, 3, 4));
  EXPECT_TRUE(SetFrame(three, 3, 3, 3));

  PageTable* none = NewFramePairTable(doc_.get(), font_, 0);
  ASSERT_NE(none, nullptr);
  for (const PageTableCell& cell : none->cells) EXPECT_FALSE(cell.used);
  // With no frames in use even 1-1 is refused.
  EXPECT_FALSE(SetFrame(none, 0, 1, 1));
}

// The odds a caller names widen their own odds column to hold them whole
// (fixed-width: 6 pixels a byte, 7 a table character); the blanks that pad
// a text on the left count for nothing; pairs the table refuses widen
// nothing.
TEST_F(PairTables, NamedOddsWidenOnlyTheirOwnColumns) {
  // Pairs that the table refuses still appear in the list, so the test shows that they widen
  // nothing.
  const PairText horses[] = {
      {1, 2, "10417.9"},     // column 1: 42 pixels, 6 characters
      {9, 10, "104179.9"},   // column 15 (runner 9, folded): 48 pixels, 7 characters
      {2, 3, " 123.4"},      // column 3: 30 pixels without its blank, 5 characters
      {3, 4, " 10417.9"},    // column 5: 6 characters, its blank not counted
      {3, 3, "99999999.9"},  // no such pair
      {17, 19, "99999999.9"},
  };
  PageTable* table = NewHorsePairTable(doc_.get(), font_, 18, horses);
  ASSERT_NE(table, nullptr);
  // The characters are the pixels divided by 7 and rounded up: 42 gives 6, 48 gives 7, and 30
  // gives 5, which is already the default.
  EXPECT_EQ(table->col_chars,
            (std::vector<int32_t>{2, 6, 2, 5, 2, 6, 2, 5, 2, 5, 2, 5, 2, 5, 2, 7}));
  EXPECT_FALSE(table->Cell(1, 1).used) << "the texts are the caller's to set";

  // Frames 5-5 and 4-8 share column 7; the wider text sets its width.
  const PairText frames[] = {{5, 5, "1234.5"}, {4, 8, "123456.7"}};
  // With frames 1..3 in use, 5-5 and 4-8 are outside the table, so every odds column keeps its
  // default of 5.
  PageTable* three = NewFramePairTable(doc_.get(), font_, 3, frames);  // frames 1 to 3 in use
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->col_chars, (std::vector<int32_t>{2, 5, 2, 5, 2, 5, 2, 5}));
  PageTable* eight = NewFramePairTable(doc_.get(), font_, 18, frames);
  ASSERT_NE(eight, nullptr);
  // With eight frames column 7 holds both pairs, and "123456.7" (48 pixels) sets it to 7.
  EXPECT_EQ(eight->col_chars, (std::vector<int32_t>{2, 5, 2, 5, 2, 5, 2, 7}));
}

}  // namespace
}  // namespace ruv
