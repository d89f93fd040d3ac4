// Placing-counter tables: counters read at each row's own offset and width,
// the heading words chosen by the style, labels left unset when empty, and a
// record too short for its counters read as blanks.
#include "viewer/engine/pages/shared/placing_counter_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "viewer/engine/page/page_colours.h"

namespace ruv {
namespace {

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::ExactBuffer;

// Each test gets a fresh document, and SetUp opens a row in it before any table is added.
class PlacingCounterTable : public testing::Test {
 protected:
  void SetUp() override { NewPageRow(doc.get()); }
  PageDocPtr doc = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
};

TEST(ConsecutiveCounterRows, RowsFollowEachOtherByFourCounters) {
  // Each row holds four counters, so offsets step by 4 × digits: 10, 18 and 26 for two digits. A
  // count of zero gives no rows.
  const std::vector<CounterRowField> rows = ConsecutiveCounterRows(10, 3, 2);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].offset, 10u);
  EXPECT_EQ(rows[1].offset, 18u);
  EXPECT_EQ(rows[2].offset, 26u);
  for (const CounterRowField& row : rows) EXPECT_EQ(row.digits, 2u);
  EXPECT_TRUE(ConsecutiveCounterRows(0, 0, 3).empty());
}

// Trace: "001", "012", "123" and "999" read as 1, 12, 123 and 999. From offset 12, "01", " 2",
// "34" and "00" read as 1, 2, 34 and 0. The result is one heading row plus a row per field.
TEST_F(PlacingCounterTable, EachRowReadsItsOwnOffsetAndWidth) {
  static const TextTable texts{"コース", "地方", "交流"};
  // Row 1: four 3-digit counters from 0; row 2: four 2-digit counters from 12.
  const ExactBuffer record(
      "001012123999"
      "01 23400");
  const CounterRowField rows[] = {{0, 3}, {12, 2}};
  PageTable* table = AddPlacingCounterTable(doc.get(), record.view(), texts, rows, {4});
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows, 3);
  // The label column is 12 wide, and each counter column takes the style's width of 4.
  EXPECT_EQ(table->col_chars, (std::vector<int32_t>{12, 4, 4, 4, 4}));
  EXPECT_EQ(CellText(*table, 0, 0), Cp932("コース"));
  EXPECT_EQ(CellText(*table, 0, 1), Cp932("１着"));
  EXPECT_EQ(CellText(*table, 0, 4), Cp932("着外"));
  EXPECT_EQ(CellText(*table, 1, 0), Cp932("地方"));
  const std::vector<std::string> first = {"1", "12", "123", "999"};
  const std::vector<std::string> second = {"1", "2", "34", "0"};
  for (int32_t c = 0; c < 4; ++c) {
    EXPECT_EQ(CellText(*table, 1, c + 1), first[size_t(c)]) << c;
    EXPECT_EQ(CellText(*table, 2, c + 1), second[size_t(c)]) << c;
    EXPECT_EQ(table->Cell(1, c + 1).align, int32_t(CellAlign::kRight));
    EXPECT_EQ(table->Cell(1, c + 1).background, PageColour(0));
  }
  // Label cells differ from counter cells: left-aligned on PageColour(3).
  EXPECT_EQ(table->Cell(1, 0).background, PageColour(3));
  EXPECT_EQ(table->Cell(1, 0).align, int32_t(CellAlign::kLeft));
}

// The style's width 5 sets the counter columns. kStyles picks the style words for headings. The
// measure font goes to the table only.
TEST_F(PlacingCounterTable, StyleChoosesHeadingsLabelsAndMeasureFont) {
  static const TextTable texts{"脚質", ""};
  const ExactBuffer record("01020304");
  const CounterRowField rows[] = {{0, 2}};
  CounterTableStyle style{5, CounterHeading::kStyles, CellAlign::kCentre, PageColourName::kWhite};
  style.measure_font = PageFont(1, 0, 1, 1);
  PageTable* table = AddPlacingCounterTable(doc.get(), record.view(), texts, rows, style);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->col_chars, (std::vector<int32_t>{12, 5, 5, 5, 5}));
  EXPECT_EQ(table->font, PageFont(1, 0, 1, 1));
  EXPECT_EQ(table->Cell(0, 1).font, PageFont(1, 0, 0, 1));  // cells keep the normal font
  EXPECT_EQ(CellText(*table, 0, 1), Cp932("逃"));
  EXPECT_EQ(CellText(*table, 0, 4), Cp932("追"));
  EXPECT_FALSE(table->Cell(1, 0).used);  // an empty label leaves its cell unset
  EXPECT_EQ(CellText(*table, 1, 4), "4");
}

TEST_F(PlacingCounterTable, CountersPastTheRecordReadAsZero) {
  static const TextTable texts{"通算", "平地"};
  // Only one counter fits in four bytes; the two counters from offset 4 on lie past the end.
  const ExactBuffer record("0102");
  const CounterRowField rows[] = {{0, 2}};
  PageTable* table = AddPlacingCounterTable(doc.get(), record.view(), texts, rows, {4});
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(CellText(*table, 1, 2), "2");
  EXPECT_EQ(CellText(*table, 1, 3), "0");
  EXPECT_EQ(CellText(*table, 1, 4), "0");
}

}  // namespace
}  // namespace ruv
