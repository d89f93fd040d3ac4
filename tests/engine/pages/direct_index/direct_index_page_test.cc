// The direct index page built from hand-made entries: the heading line, the
// runner table's cells and colours, the past runs that end at the first
// blank one, the race's run of entries (at most 18, never past the block)
// and the order of the rows.
#include "viewer/engine/pages/direct_index/direct_index_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/record_builder.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"

namespace ruv {
namespace {

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::ExactBuffer;
using engine_test::PageTables;
using engine_test::RecordBuilder;

constexpr size_t kEntrySize = 256;
constexpr const char* kKey = "05202403083120240831";  // Nakayama, 3rd meeting, day 8, R31
constexpr const char* kOtherKey = "05202403080120240831";

// Offsets written from the record layout, not taken from the page's code.
RecordBuilder Entry(int number, const char* key = kKey) {
  RecordBuilder entry(kEntrySize);
  entry.Raw(0, key).Number(20, 1, std::min(8, (number + 1) / 2)).Number(21, 2, number);
  entry.Text(30, "ドウデュース").Raw(60, "000250").Raw(66, "0456").Raw(70, "01234");
  entry.Raw(92, "000095").Raw(98, "03").Raw(100, "1");    // -0.5[ 3] on EEEEFF
  entry.Raw(116, "000000").Raw(122, "05").Raw(124, "2");  // ---- on FFEEEE
  entry.Raw(140, "001012").Raw(146, "00").Raw(148, "3");  // +1.2 and four blanks
  return entry;
}

std::string Bytes(const std::vector<RecordBuilder>& entries) {
  std::string bytes;
  for (const RecordBuilder& entry : entries) bytes += entry.bytes();
  return bytes;
}

std::vector<RecordBuilder> Field(int runners, const char* key = kKey) {
  std::vector<RecordBuilder> entries;
  for (int i = 1; i <= runners; ++i) entries.push_back(Entry(i, key));
  return entries;
}

PageDocPtr Build(std::string_view bytes, IndexRowOrder order = IndexRowOrder::kAsStored) {
  return BuildIndexPage(ruv::RecordSpan(bytes, kEntrySize), order);
}

TEST(DirectIndexPage, NoEntryNoPage) {
  EXPECT_EQ(BuildIndexPage(ruv::RecordSpan()), nullptr);
  EXPECT_EQ(Build(std::string(kEntrySize - 1, '0')), nullptr) << "no whole entry";
}

TEST(DirectIndexPage, HeadingLine) {
  RecordBuilder entry = Entry(1);
  const auto doc = Build(entry.bytes());
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(PageTables(*doc).size(), 2u);
  const PageTable& heading = *PageTables(*doc)[0];
  EXPECT_EQ(heading.rows, 1);
  EXPECT_EQ(heading.col_chars, std::vector<int32_t>{34});
  // Month 08 becomes one full-width digit, day 31 and race 31 stay ASCII.
  EXPECT_EQ(CellText(heading, 0, 0), Cp932("2024年８月31日　３回中山８日目31Ｒ"));
  EXPECT_EQ(heading.Cell(0, 0).text_colour, PageColour(18));
  EXPECT_EQ(heading.Cell(0, 0).background, PageColour(0));
}

TEST(DirectIndexPage, RunnerRowCells) {
  const auto doc = Build(Bytes({Entry(1), Entry(5)}));
  ASSERT_NE(doc, nullptr);
  const PageTable& table = *PageTables(*doc).at(1);
  ASSERT_EQ(table.rows, 3);
  EXPECT_EQ(table.col_chars, (std::vector<int32_t>{2, 2, 24, 6, 6, 6, 10, 10, 10, 10, 10}));
  const struct {
    int32_t row, col;
    const char* text;
    CellAlign align;
    ColourRef background;
  } cells[] = {
      {0, 0, "枠", CellAlign::kCentre, PageColour(3)},
      {0, 5, "回収率", CellAlign::kCentre, PageColour(3)},
      {0, 10, "５走前", CellAlign::kCentre, PageColour(3)},
      {1, 0, "1", CellAlign::kCentre, 0xFFFFFF},
      {1, 1, "1", CellAlign::kCentre, 0xFFFFFF},
      {2, 0, "3", CellAlign::kCentre, 0x8080FF},
      {2, 1, "5", CellAlign::kCentre, 0x8080FF},
      {1, 2, "ドウデュース", CellAlign::kLeft, PageColour(0)},
      {1, 3, "+15.0", CellAlign::kRight, PageColour(0)},
      {1, 4, "45.6", CellAlign::kRight, PageColour(0)},
      {1, 5, "123.4", CellAlign::kRight, PageColour(0)},
      {1, 6, "-0.5[ 3]", CellAlign::kRight, 0xEEEEFF},
      {1, 7, "----", CellAlign::kRight, 0xFFEEEE},
      {1, 8, "+1.2    ", CellAlign::kRight, 0xEEFFEE},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(CellText(table, c.row, c.col), Cp932(c.text)) << c.row << "," << c.col;
    const PageTableCell& cell = table.Cell(c.row, c.col);
    EXPECT_EQ(cell.align, int32_t(c.align)) << c.row << "," << c.col;
    EXPECT_EQ(cell.background, c.background) << c.row << "," << c.col;
    EXPECT_EQ(cell.text_colour, PageColour(19)) << c.row << "," << c.col;
    EXPECT_EQ(cell.border, kBorderFlat);
  }
  // The fourth run begins with a blank: it and the fifth stay unset.
  EXPECT_FALSE(table.Cell(1, 9).used);
  EXPECT_FALSE(table.Cell(1, 10).used);
}

TEST(DirectIndexPage, OddValues) {
  RecordBuilder entry = Entry(1);
  entry.Raw(60, "000000").Raw(70, "*    ");  // no index; return rate not given
  RecordBuilder index_100 = Entry(2), index_99 = Entry(3);
  index_100.Raw(60, "000100").Raw(92, " ");  // first run blank: no run cells at all
  index_99.Raw(60, "000099").Raw(116, " ").Raw(140, "000250");  // a gap ends the runs
  const auto doc = Build(Bytes({entry, index_100, index_99}));
  ASSERT_NE(doc, nullptr);
  const PageTable& table = *PageTables(*doc).at(1);
  EXPECT_EQ(CellText(table, 1, 3), " ");
  EXPECT_EQ(CellText(table, 1, 5), Cp932("☆"));
  EXPECT_EQ(CellText(table, 2, 3), " 0.0");
  EXPECT_EQ(CellText(table, 3, 3), "-0.1");
  for (int32_t col = 6; col <= 10; ++col) EXPECT_FALSE(table.Cell(2, col).used) << col;
  EXPECT_EQ(CellText(table, 3, 6), "-0.5[ 3]");
  for (int32_t col = 7; col <= 10; ++col) EXPECT_FALSE(table.Cell(3, col).used) << col;
}

TEST(DirectIndexPage, RaceIsTheRunOfEntriesWithTheFirstKey) {
  std::vector<RecordBuilder> nineteen = Field(19);
  std::vector<RecordBuilder> then_other = Field(3);
  then_other.push_back(Entry(1, kOtherKey));
  then_other.push_back(Entry(4));  // the first key again, after another race
  const struct {
    std::string bytes;
    size_t entries;
  } cases[] = {
      {Bytes(Field(1)), 1},
      {Bytes(Field(18)), 18},
      {Bytes(nineteen), 18},  // a nineteenth entry with the key is not shown
      {Bytes(then_other), 3},
      {Bytes(Field(2)) + std::string(kEntrySize - 1, ' '), 2},  // a partial entry
  };
  for (const auto& c : cases) {
    const ExactBuffer bytes(c.bytes);
    const ruv::RecordSpan entries(bytes.view(), kEntrySize);
    EXPECT_EQ(CountRaceEntries(entries), c.entries);
    const auto doc = BuildIndexPage(entries);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(PageTables(*doc).at(1)->rows, int32_t(c.entries) + 1);
  }
  EXPECT_EQ(CountRaceEntries(ruv::RecordSpan()), 0u);
}

TEST(DirectIndexPage, RowsByIndexPutTheHighestFirstAndKeepTiesInOrder) {
  std::vector<RecordBuilder> entries = Field(4);
  const char* stored[] = {"000150", "000300", "000150", "000900"};  // +5.0 +20.0 +5.0 -10.0
  for (size_t i = 0; i < entries.size(); ++i) entries[i].Raw(60, stored[i]);
  const std::string bytes = Bytes(entries);
  const ruv::RecordSpan span(bytes, kEntrySize);

  std::vector<size_t> stored_order, by_index;
  for (const IndexRow& row : IndexRows(span, IndexRowOrder::kAsStored)) {
    stored_order.push_back(row.position);
  }
  for (const IndexRow& row : IndexRows(span, IndexRowOrder::kByIndex)) {
    by_index.push_back(row.position);
  }
  EXPECT_EQ(stored_order, (std::vector<size_t>{0, 1, 2, 3}));
  // The stored value orders them, so -10.0 (stored 900) comes first.
  EXPECT_EQ(by_index, (std::vector<size_t>{3, 1, 0, 2}));

  const auto doc = BuildIndexPage(span, IndexRowOrder::kByIndex);
  ASSERT_NE(doc, nullptr);
  const PageTable& table = *PageTables(*doc).at(1);
  EXPECT_EQ(CellText(table, 1, 1), "4");
  EXPECT_EQ(CellText(table, 2, 1), "2");
  EXPECT_EQ(CellText(table, 4, 1), "3");
}

// Entries whose fields hold letters, NULs and high bytes still build.
TEST(DirectIndexPage, DamagedEntriesBuild) {
  std::string bytes = Bytes(Field(2));
  for (size_t i = 20; i < kEntrySize; i += 7) bytes[i] = char(i % 3 == 0 ? 0 : 0x81 + i % 50);
  const ExactBuffer buffer(bytes);
  const auto doc = BuildIndexPage(ruv::RecordSpan(buffer.view(), kEntrySize));
  ASSERT_NE(doc, nullptr);
  EXPECT_GT(PageDocHeight(doc.get()), 0);
}

}  // namespace
}  // namespace ruv
