// The comment page built from hand-made records: the heading table and its
// race line, the sections and their line breaking, blank and short records.
#include "viewer/engine/pages/comment/comment_page.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/record_builder.h"
#include "tests/support/param_names.h"
#include "viewer/engine/page/page_layout.h"

namespace ruv {
namespace {

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::ExactBuffer;
using engine_test::PageTables;
using engine_test::PageTexts;
using engine_test::RecordBuilder;

// A comment record is this many bytes; the short-record test cuts below it.
constexpr size_t kCommentSize = 3010;

RecordBuilder Comment() {
  RecordBuilder record(kCommentSize);
  // The bytes at offset 0 carry the race line's date and race number: the cases below overwrite
  // offset 12 for the date and offset 10 for the race number.
  record.Raw(0, "04202404061120241020");
  record.Text(27, "ドウデュース").Text(45, "天皇賞（秋）").Raw(67, "16").Raw(69, "3");
  record.Raw(70, "05").Raw(72, "01").Raw(74, "00").Raw(76, "02").Text(83, "武豊");
  return record;
}

// One field overwritten on the base record, and the race line the page must then show.
struct RaceLineCase {
  const char* field_bytes;  // written at `offset`
  size_t offset;
  const char* expected;
};
// Lets gtest print a failing case as its bytes and offset.
void PrintTo(const RaceLineCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.field_bytes) << " at " << c.offset;
}

class CommentRaceLine : public ::testing::TestWithParam<RaceLineCase> {};

TEST_P(CommentRaceLine, Text) {
  RecordBuilder record = Comment();
  // Only the one field differs from the base record, so each expected line differs from the first
  // case's line in one place only.
  record.Raw(GetParam().offset, GetParam().field_bytes);
  EXPECT_EQ(FormatCommentRaceLine(record.view()), Cp932(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CommentRaceLine,
    ::testing::Values(
        RaceLineCase{"", 0, "2024年10月20日 ４回東京６日11Ｒ 16頭 3枠5番 2人気 1着"},
        RaceLineCase{"20240309", 12, "2024年３月９日 ４回東京６日11Ｒ 16頭 3枠5番 2人気 1着"},
        RaceLineCase{"05", 10, "2024年10月20日 ４回東京６日５Ｒ 16頭 3枠5番 2人気 1着"},
        RaceLineCase{"08", 67, "2024年10月20日 ４回東京６日11Ｒ ８頭 3枠5番 2人気 1着"},
        RaceLineCase{"31", 74, "2024年10月20日 ４回東京６日11Ｒ 16頭 3枠5番 2人気 落馬"},
        RaceLineCase{"34", 74, "2024年10月20日 ４回東京６日11Ｒ 16頭 3枠5番 2人気 取消"},
        RaceLineCase{"35", 74, "2024年10月20日 ４回東京６日11Ｒ 16頭 3枠5番 2人気 除外"},
        RaceLineCase{"30", 74, "2024年10月20日 ４回東京６日11Ｒ 16頭 3枠5番 2人気 1着"},
        RaceLineCase{"36", 74, "2024年10月20日 ４回東京６日11Ｒ 16頭 3枠5番 2人気 1着"},
        RaceLineCase{"  ", 72, "2024年10月20日 ４回東京６日11Ｒ 16頭 3枠5番 2人気 0着"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the field bytes go through
      // NameForTest.
      return "at" + std::to_string(info.param.offset) + "_" +
             test_support::NameForTest(info.param.field_bytes);
    });

// With every section blank, the page is the three-column heading table alone.
TEST(CommentPage, HeadingTableOnlyWhenTheTextsAreBlank) {
  const auto doc = BuildCommentPage(Comment().view());
  ASSERT_NE(doc, nullptr);
  const auto tables = PageTables(*doc);
  ASSERT_EQ(tables.size(), 1u);
  const PageTable& heading = *tables[0];
  EXPECT_EQ(heading.col_chars, (std::vector<int32_t>{20, 12, 20}));
  EXPECT_EQ(CellText(heading, 0, 0), Cp932("ドウデュース"));
  EXPECT_EQ(CellText(heading, 0, 1), Cp932("武豊"));
  EXPECT_EQ(CellText(heading, 0, 2), Cp932("天皇賞（秋）"));
  // The race line fills the second row's first cell; it spans that row, so cell (1, 1) is never
  // set.
  EXPECT_EQ(CellText(heading, 1, 0), FormatCommentRaceLine(Comment().view()));
  EXPECT_FALSE(heading.Cell(1, 1).used);  // covered by the span
  EXPECT_TRUE(PageTexts(*doc).empty());
}

TEST(CommentPage, SectionsInOrderWithTheirTitles) {
  RecordBuilder record = Comment();
  // Offsets 91 and 2011 hold two section texts; each shown section gives a blank line, its title,
  // its text indented by a full-width space, and another blank line.
  record.Text(91, "好位から抜け出した。").Text(2011, "よく頑張ってくれました。");
  const auto doc = BuildCommentPage(record.view());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(PageTexts(*doc), (std::vector<std::string>{
                                 " ", Cp932("■コメント"), Cp932("　好位から抜け出した。"), " ", " ",
                                 Cp932("■談話"), Cp932("　よく頑張ってくれました。"), " "}));
}

TEST(CommentPage, SectionsCanBeLimitedToWhatTheFormatCarries) {
  RecordBuilder record = Comment();
  record.Text(1051, "距離延長で。").Text(2011, "談話");
  // Only the first two sections are read, so the text at 2011 is dropped. The text at 91 is blank,
  // so that section is left out too, and the four texts are the one section at 1051.
  const auto doc = BuildCommentPage(record.view(), CommentSections().first(2));
  ASSERT_NE(doc, nullptr);
  const std::vector<std::string> texts = PageTexts(*doc);
  EXPECT_EQ(texts.at(1), Cp932("■次走へのメモ"));
  EXPECT_EQ(texts.size(), 4u);
}

// 125 double-byte characters after the 2-byte indent: lines of 100, 100 and 52 bytes.
TEST(CommentPage, LongTextBreaksIntoLinesOfAHundredBytes) {
  std::string text;
  for (int i = 0; i < 125; ++i) text += "あ";
  RecordBuilder record = Comment();
  record.Text(91, text);
  const auto doc = BuildCommentPage(record.view());
  ASSERT_NE(doc, nullptr);
  const std::vector<std::string> texts = PageTexts(*doc);
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[2].size(), 100u);
  EXPECT_EQ(texts[3].size(), 100u);
  EXPECT_EQ(texts[4].size(), 52u);
  // The lines joined give back the whole indented text, so no byte is lost or duplicated at a
  // break.
  EXPECT_EQ(texts[2] + texts[3] + texts[4], Cp932("　" + text));
}

TEST(CommentPage, EmptyRecordGivesNoPage) { EXPECT_EQ(BuildCommentPage({}), nullptr); }

TEST(CommentPage, ShortAndHostileRecordsBuild) {
  RecordBuilder record = Comment();
  record.Text(91, "好位から抜け出した。");
  // Records cut anywhere, down to one byte or one byte short of whole, must still build a page of
  // some height.
  for (size_t length : {size_t(1), size_t(30), size_t(100), size_t(1500), kCommentSize - 1}) {
    const ExactBuffer cut(record.view().substr(0, length));
    const auto doc = BuildCommentPage(cut.view());
    ASSERT_NE(doc, nullptr) << length;
    EXPECT_GT(PageDocHeight(doc.get()), 0);
  }
  // Every byte is 0x81, a CP932 lead byte, so no field holds well-formed text; line breaking must
  // still keep each line within 102 bytes.
  const ExactBuffer hostile(std::string(kCommentSize, '\x81'));
  const auto doc = BuildCommentPage(hostile.view());
  ASSERT_NE(doc, nullptr);
  for (const std::string& text : PageTexts(*doc)) EXPECT_LE(text.size(), 102u);
}

}  // namespace
}  // namespace ruv
