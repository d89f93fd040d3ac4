/*
 * Checks how ParseAttributeList splits the text after a tag name into ordered name and value
 * pairs, in table-driven cases. The cases pin down its rules: names and values are lower-cased
 * while kanji and full-width letters stay as written, and a bare word joins the following name. An
 * empty value removes the name, and a later value replaces an earlier one at its first position. A
 * last test checks the cap on how many names are kept.
 */
#include "downloader/notice/core/attribute_list.h"

#include <gtest/gtest.h>

namespace notice {
namespace {

using Entries = std::vector<std::pair<Text, Text>>;

struct AttributeCase {
  const char* name;
  std::u16string_view text;
  Entries expected;
};
void PrintTo(const AttributeCase& c, std::ostream* os) { *os << c.name; }

class ParseAttributeListTest : public testing::TestWithParam<AttributeCase> {};

// Entries are compared as a whole vector, so both the values and their order are checked.
TEST_P(ParseAttributeListTest, Reads) {
  EXPECT_EQ(ParseAttributeList(GetParam().text).entries(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseAttributeListTest,
    testing::Values(
        AttributeCase{"none", u"", {}},
        AttributeCase{"unquoted_pair_then_another",
                      u" size=3 color=#FF0000",
                      {{u"size", u"3"}, {u"color", u"#ff0000"}}},
        AttributeCase{
            "quoted_keeps_blanks_lower_cased", u" face=\"MS Gothic\"", {{u"face", u"ms gothic"}}},
        AttributeCase{"bare_word_joins_next_name",
                      u" noshade size=3",
                      {{u"noshade size", u"3"}, {u"size", u"3"}}},
        AttributeCase{"bare_word_at_end_is_true",
                      u" size=3 noshade",
                      {{u"size", u"3"}, {u"noshade", u"true"}}},
        AttributeCase{
            "two_bare_words_one_name", u" checked disabled", {{u"checked disabled", u"true"}}},
        AttributeCase{"empty_value_removes", u" a=1 a=\"\"", {}},
        AttributeCase{"later_value_replaces", u" a=1 b=2 a=3", {{u"a", u"3"}, {u"b", u"2"}}},
        AttributeCase{"unclosed_quote_reads_on", u" alt=\"x y=z", {{u"x y", u"z"}, {u"y", u"z"}}},
        AttributeCase{
            "quote_after_blank_is_unquoted", u" a=b c=\"d e\"", {{u"a", u"b"}, {u"c", u"d e"}}},
        AttributeCase{"href_case_folded",
                      u" HREF=\"HTTP://Example.COM/A\"",
                      {{u"href", u"http://example.com/a"}}},
        AttributeCase{"only_equals", u"=", {}},
        AttributeCase{"kanji_value_untouched", u" alt=\"出馬表ＡＢ\"", {{u"alt", u"出馬表ＡＢ"}}}),
    [](const auto& info) { return info.param.name; });

// Each of the 400 names carries its own kanji from U+4E00 upward, so no two repeat and every name
// would count toward the cap. The list must hold exactly kMaxAttributes entries.
TEST(AttributeList, KeepsAtMostTheCapOfNames) {
  Text text;
  for (int i = 0; i < 400; ++i)
    text += u" n" + Text(1, char16_t(u'A' + i % 26)) + Text(1, char16_t(0x4E00 + i)) + u"=1";
  const AttributeList list = ParseAttributeList(text);
  EXPECT_EQ(list.entries().size(), AttributeList::kMaxAttributes);
}

}  // namespace
}  // namespace notice
