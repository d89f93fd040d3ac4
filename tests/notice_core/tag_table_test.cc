/*
 * Checks FindTagCode's name-to-code table: opening names give positive codes, the same name after
 * "/" gives the negative code, and names the table lacks give 0.
 */
#include "downloader/notice/core/tag_table.h"
#include "tests/support/param_names.h"

#include <gtest/gtest.h>

namespace notice {
namespace {

struct TagCase {
  std::u16string_view name;
  int code;
};
// PrintToString is handed a std::u16string copy so gtest can print the UTF-16 name.
void PrintTo(const TagCase& c, std::ostream* os) {
  *os << testing::PrintToString(std::u16string(c.name));
}

class FindTagCodeTest : public testing::TestWithParam<TagCase> {};

TEST_P(FindTagCodeTest, Looks) { EXPECT_EQ(FindTagCode(GetParam().name), GetParam().code); }

INSTANTIATE_TEST_SUITE_P(
    Cases, FindTagCodeTest,
    testing::Values(TagCase{u"body", 4}, TagCase{u"/body", -4}, TagCase{u"BLOCKQUOTE", 6},
                    TagCase{u"indent", 7}, TagCase{u"/Td", -32}, TagCase{u"th", 33},
                    TagCase{u"hi", 27}, TagCase{u"<br>", 10},
                    TagCase{u"<BR>", 0},  // bracketed names keep their case
                    TagCase{u"html", 0}, TagCase{u"/script", 0}, TagCase{u"title", 0},
                    TagCase{u"span", 0}, TagCase{u"", 0}, TagCase{u"/", 0}),
    [](const auto& info) { return test_support::NameForTest(info.param.name); });

TEST(FindTagCode, EnablingGroupSevenFindsTitle) {
  // The second argument is a bit mask of groups: 0xFF lets "title" through, while 0x7F with bit
  // 0x02 cleared drops group 1 and with it "p".
  EXPECT_EQ(FindTagCode(u"title", 0xFF), 19);
  EXPECT_EQ(FindTagCode(u"p", 0x7F & ~0x02), 0);  // group 1 disabled
}

}  // namespace
}  // namespace notice
