// Vistrok's special-registration and comment pages from hand-made RN2
// records: the registration title marked from the RN2 grade table whatever
// byte 360 holds, and the comment page's two sections of the 2050-byte
// record, with nothing read where the RN3 record keeps its talk text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/record_builder.h"
#include "viewer/second/rn2_comment_page.h"
#include "viewer/second/rn2_tok_page.h"

namespace ruv::rn2 {
namespace {

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::PageTables;
using engine_test::PageTexts;
using engine_test::RecordBuilder;

TEST(Rn2TokPage, TitleGradeFromTheRn2Table) {
  const struct {
    char grade, byte_360;
    const char* title;
  } cases[] = {{'0', '1', "有馬記念(ＧⅠ)"},  {'1', ' ', "有馬記念(ＧⅡ)"},
               {'2', '1', "有馬記念(ＧⅢ)"},  {'3', '1', "有馬記念(JG１)"},
               {'4', ' ', "有馬記念(JG２)"}, {'5', '1', "有馬記念(JG３)"},
               {' ', '1', "有馬記念"},       {'9', ' ', "有馬記念"}};
  for (const auto& c : cases) {
    RecordBuilder race(2002);
    race.Raw(0, "05202405081120241222").Text(28, "有馬記念").Raw(72, std::string(1, c.grade));
    race.Raw(360, std::string(1, c.byte_360)).Raw(104, "1 0 ").Raw(108, "2500").Raw(336, "01");
    RecordBuilder horse(743);
    horse.Raw(0, "05202405081120241222").Text(32, "ドウデュース");
    const auto doc = BuildTokPage(race.view(), RecordSpan(horse.view(), 743));
    ASSERT_NE(doc, nullptr);
    const auto tables = PageTables(*doc);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(CellText(*tables[0], 0, 1), Cp932(c.title)) << c.grade << c.byte_360;
    EXPECT_EQ(tables[1]->rows, 2);  // the heading row and the one horse
  }
  EXPECT_EQ(BuildTokPage({}, RecordSpan()), nullptr);
}

RecordBuilder Comment() {
  RecordBuilder record(kCommentRecordSize);
  record.Raw(0, "04202404061120241020");
  record.Text(27, "ドウデュース").Text(45, "天皇賞（秋）").Raw(67, "16").Raw(69, "3");
  record.Raw(70, "05").Raw(72, "01").Raw(74, "00").Raw(76, "02").Text(83, "武豊");
  return record;
}

TEST(Rn2CommentPage, BlankTextsGiveTheHeadingTableOnly) {
  const auto doc = BuildCommentPage(Comment().view());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(PageTables(*doc).size(), 1u);
  EXPECT_TRUE(PageTexts(*doc).empty());
  EXPECT_EQ(BuildCommentPage({}), nullptr);
}

// The bytes from 2011 on belong to the RN2 record's tail, not to a talk text.
TEST(Rn2CommentPage, CommentAndMemoOnly) {
  RecordBuilder record = Comment();
  record.Text(91, "好位から抜け出した。").Text(1051, "距離延長で。").Text(2011, "談話ではない");
  const auto doc = BuildCommentPage(record.view());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(PageTexts(*doc),
            (std::vector<std::string>{" ", Cp932("■コメント"), Cp932("　好位から抜け出した。"), " ",
                                      " ", Cp932("■次走へのメモ"), Cp932("　距離延長で。"), " "}));
}

}  // namespace
}  // namespace ruv::rn2
