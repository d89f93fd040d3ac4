// The column-driven record table: headings over their column groups, and
// every renderer called once per record, left to right, with its first
// column and the record's row.
#include "viewer/engine/pages/shared/runner_table.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/engine/cp932_literal.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/shared/frame_colours.h"

namespace ruv {
namespace {

using engine_test::Cp932;

// One renderer call, as logged by Record.
struct Call {
  std::string_view record;
  int32_t column;
  int32_t row;
  bool operator==(const Call&) const = default;
};
// A global call log: each test clears it before building a table, because it is shared by every
// test.
std::vector<Call> calls;

// A renderer that writes no cell and only logs the record, first column and row it was given.
void Record(PageDoc*, PageTable*, std::string_view record, int32_t column, int32_t row) {
  calls.push_back({record, column, row});
}

// Writes the record into each of the three columns of its group.
void FillGroup(PageDoc* doc, PageTable* table, std::string_view record, int32_t column,
               int32_t row) {
  for (int32_t i = 0; i < 3; ++i) {
    SetRunnerCell(doc, table, column + i, row, record, CellAlign::kRight, 0x123456, 0x654321);
  }
}

// Three column groups: one column two characters wide, three columns five wide, and one column 24
// wide, giving five columns in all; the set is static, so each test uses the same instance.
const RunnerColumnSet& Columns() {
  static const RunnerColumnSet columns{
      {"枠", 1, 2, Record}, {"グループ", 3, 5, FillGroup}, {"馬名", 1, 24, Record}};
  return columns;
}

class RunnerTable : public testing::Test {
 protected:
  // Each test starts with an empty log and with one row opened in the page document before any
  // table is added.
  void SetUp() override {
    calls.clear();
    NewPageRow(doc.get());
  }
  PageDocPtr doc = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
};

// The table has one heading row plus one row per record; the group heading sits in column 1 and
// spans to column 3, so the heading cells of columns 2 and 3 stay unused.
TEST_F(RunnerTable, ColumnsAndHeadingsFollowTheGroups) {
  const std::array<std::string_view, 2> records = {"first", "second"};
  PageTable* table = Columns().AddTable(doc.get(), records, PageColour(19));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Columns().ColumnCount(), 5);
  EXPECT_EQ(table->cols, 5);
  EXPECT_EQ(table->rows, 3);
  EXPECT_EQ(table->col_chars, (std::vector<int32_t>{2, 5, 5, 5, 24}));

  const PageTableCell& group = table->Cell(0, 1);
  EXPECT_TRUE(group.used);
  EXPECT_EQ(group.text, Cp932("グループ"));
  EXPECT_EQ(group.rect.right, table->Cell(0, 3).rect.right);  // spans columns 1..3
  EXPECT_FALSE(table->Cell(0, 2).used);
  EXPECT_FALSE(table->Cell(0, 3).used);
  for (int32_t col : {0, 1, 4}) {
    const PageTableCell& heading = table->Cell(0, col);
    EXPECT_EQ(heading.text_colour, PageColour(19));
    EXPECT_EQ(heading.background, PageColour(3));
    EXPECT_EQ(heading.align, int32_t(CellAlign::kCentre));
    EXPECT_EQ(heading.border, kBorderFlat);
    EXPECT_EQ(heading.font, RunnerFont());
  }
  EXPECT_EQ(table->Cell(0, 4).text, Cp932("馬名"));
}

// Renderers run record by record, left to right; row 0 holds the headings, so the first record
// goes to row 1, and FillGroup receives column 1 and fills columns 1 to 3 itself.
TEST_F(RunnerTable, RenderersRunInColumnOrderPerRecord) {
  const std::array<std::string_view, 2> records = {"first", "second"};
  PageTable* table = Columns().AddTable(doc.get(), records, PageColour(18));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(calls, (std::vector<Call>{
                       {"first", 0, 1}, {"first", 4, 1}, {"second", 0, 2}, {"second", 4, 2}}));
  for (int32_t col = 1; col <= 3; ++col) {
    const PageTableCell& cell = table->Cell(2, col);
    EXPECT_EQ(cell.text, "second");
    EXPECT_EQ(cell.align, int32_t(CellAlign::kRight));
    EXPECT_EQ(cell.background, 0x123456u);
    EXPECT_EQ(cell.text_colour, 0x654321u);
    EXPECT_EQ(cell.border, kBorderFlat);
  }
}

// An empty record list gives the heading row alone and calls no renderer.
TEST_F(RunnerTable, NoRecordsGiveTheHeadingRowAlone) {
  PageTable* table = Columns().AddTable(doc.get(), {}, PageColour(19));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows, 1);
  EXPECT_TRUE(calls.empty());
}

// A white cell takes RunnerTextColour, which equals PageColour(19), unless a colour is passed; the
// framed cell in column 2 takes FrameColour(3) as its background; each setter returns 1.
TEST_F(RunnerTable, WhiteAndFrameCellsShareTheRunnerTextColour) {
  const std::array<int32_t, 3> widths = {2, 2, 2};
  PageTable* table = NewPageTable(doc.get(), RunnerFont(), 1, widths);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(SetWhiteCell(doc.get(), table, 0, 0, "w", CellAlign::kLeft), 1);
  EXPECT_EQ(SetWhiteCell(doc.get(), table, 1, 0, "c", CellAlign::kCentre, PageColour(18)), 1);
  EXPECT_EQ(SetFrameColourCell(doc.get(), table, 3, 2, 0, "3", CellAlign::kRight), 1);
  const PageTableCell& white = table->Cell(0, 0);
  EXPECT_EQ(white.background, PageColour(0));
  EXPECT_EQ(white.text_colour, PageColour(19));
  EXPECT_EQ(white.text_colour, RunnerTextColour());
  EXPECT_EQ(white.align, int32_t(CellAlign::kLeft));
  EXPECT_EQ(white.font, RunnerFont());
  EXPECT_EQ(table->Cell(0, 1).text_colour, PageColour(18));
  const PageTableCell& framed = table->Cell(0, 2);
  EXPECT_EQ(framed.background, FrameColour(3));
  EXPECT_NE(framed.background, PageColour(0));
  EXPECT_EQ(framed.text_colour, RunnerTextColour());
  EXPECT_EQ(framed.align, int32_t(CellAlign::kRight));
  EXPECT_EQ(framed.border, kBorderFlat);
}

// This test has no fixture, so it clears the log itself; a null document gives a null table before
// any renderer runs.
TEST(RunnerTableWithoutDocument, AddsNothing) {
  calls.clear();
  const std::array<std::string_view, 1> records = {"first"};
  EXPECT_EQ(Columns().AddTable(nullptr, records, 0), nullptr);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace ruv
