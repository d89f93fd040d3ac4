/*
 * Tests ParseItems and the parsing side of TMhMiniHtml2. A source is split into item objects
 * (words, spaces, and start and end tags of known kinds), and DumpItems prints each as its class
 * name and text, so most cases compare one dump string. Covered are word and space splitting,
 * entity decoding, stray angle brackets, unknown and capitalised tags, and table cells whose inner
 * HTML is captured into the start item. Also covered are dynamic tags with their replacement
 * handler and its cap, attribute reading per tag class with fallbacks, CP932 input, reparsing and
 * linear time on long hostile input.
 */
#include "downloader/notice/core/parser.h"

#include <gtest/gtest.h>

#include "common/cp932.h"
#include "downloader/notice/core/item_dump.h"
#include "downloader/notice/core/mini_html.h"

namespace notice {
namespace {

// Default options give no dynamic handler and a zero context.
std::string Dump(std::u16string_view source, const ParseOptions& options = {}) {
  return DumpItems(ParseItems(source, options));
}

struct ParseCase {
  const char* name;
  std::u16string_view source;
  const char* dump;
};
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseItemsTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseItemsTest, Dumps) { EXPECT_EQ(Dump(GetParam().source), GetParam().dump); }

// Each blank becomes its own space item, while CR LF stays inside the word. Entities are decoded
// in one pass, so "&amp;lt;" ends as "&lt;". &nbsp; splits words. Link text stays one word, blank
// included. A '>' before any '<' is plain text, and a '<' with no '>' turns the rest into words.
// Unknown tags vanish but keep their text, and title and script text shows.
INSTANTIATE_TEST_SUITE_P(
    Text, ParseItemsTest,
    testing::Values(
        ParseCase{"two_blanks_give_two_spaces", u"a  b",
                  "aText \"a\"\naSpace \" \"\naSpace \" \"\naText \"b\"\n"},
        ParseCase{"line_break_stays_in_word", u"a\r\nb", "aText \"a\\r\\nb\"\n"},
        ParseCase{"entity_decoded_once", u"a&amp;lt;b", "aText \"a&lt;b\"\n"},
        ParseCase{"entity_quot_not_decoded_twice", u"&amp;quot;", "aText \"&quot;\"\n"},
        ParseCase{"entities_any_case", u"&LT;&Gt;&copy;&QUOT;", "aText \"<>(c)\"\"\n"},
        ParseCase{"other_entity_stays", u"&eacute;&#65;", "aText \"&eacute;&#65;\"\n"},
        ParseCase{"nbsp_splits_words", u"a&nbsp;b", "aText \"a\"\naSpace \" \"\naText \"b\"\n"},
        ParseCase{"link_text_one_word", u"<a href=x>two words</a> c",
                  "aASTag \"<a>\"\naText \"two words\"\naSpace \" \"\naAETag \"</a>\"\n"
                  "aSpace \" \"\naText \"c\"\n"},
        ParseCase{"greater_before_less_is_text", u"1 > 0 <b>x</b>",
                  "aText \"1\"\naSpace \" \"\naText \">\"\naSpace \" \"\naText \"0\"\n"
                  "aSpace \" \"\naBSTag \"<b>\"\naText \"x\"\naBETag \"</b>\"\n"},
        ParseCase{"stray_less_makes_rest_text", u"a <b c",
                  "aText \"a\"\naSpace \" \"\naText \"<b\"\naSpace \" \"\naText \"c\"\n"},
        ParseCase{"unknown_tag_dropped", u"<span>x</span>", "aText \"x\"\n"},
        ParseCase{"group_seven_text_shows", u"<title>T</title><script>s</script>",
                  "aText \"T\"\naText \"s\"\n"},
        ParseCase{"capital_tag_recognised", u"<B>x</B>",
                  "aBSTag \"<b>\"\naText \"x\"\naBETag \"</b>\"\n"},
        ParseCase{"end_of_img_hr_input_user_dropped", u"</img></hr></input></user>", ""},
        ParseCase{"tag_name_ends_at_blank_only", u"<br\r\n>x", "aText \"x\"\n"},
        ParseCase{"indent_and_div_share_classes", u"<indent><div></div></indent>",
                  "aBlockquoteSTag \"<indent>\"\naPSTag \"<div>\"\naPETag \"</div>\"\n"
                  "aBlockquoteETag \"</indent>\"\n"}),
    [](const auto& info) { return info.param.name; });

// Cell content is captured into the start item rather than parsed into items. Capture looks for a
// lower-case end tag: with "</TD>" none is found, so "a" is parsed as a word and "</TD>" as an
// ordinary end.
INSTANTIATE_TEST_SUITE_P(
    Cells, ParseItemsTest,
    testing::Values(
        ParseCase{"cell_content_captured", u"<tr><td>a b</td></tr>",
                  "aTRSTag \"<tr>\"\naTDSTag \"<td>\"\naTDETag \"</td>\"\naTRETag \"</tr>\"\n"},
        ParseCase{"capital_cell_end_does_not_end", u"<td>a</TD>b",
                  "aTDSTag \"<td>\"\naText \"a\"\naTDETag \"</td>\"\naText \"b\"\n"}),
    [](const auto& info) { return info.param.name; });

// Capture skips the nested table's own cell, so the first cell ends at its own end tag. The second
// cell's bgcolor is read into background.
TEST(CaptureCell, KeepsInnerCellsWhole) {
  const ItemList items =
      ParseItems(u"<td>x<table><tr><td>in</td></tr></table>y</td><td bgcolor=#00ff00>z</td>", {});
  ASSERT_EQ(DumpItems(items),
            "aTDSTag \"<td>\"\naTDETag \"</td>\"\naTDSTag \"<td>\"\naTDETag \"</td>\"\n");
  EXPECT_EQ(static_cast<const aTDSTag&>(*items[0]).cell_html,
            u"x<table><tr><td>in</td></tr></table>y");
  const auto& second = static_cast<const aTDSTag&>(*items[2]);
  EXPECT_EQ(second.cell_html, u"z");
  EXPECT_EQ(second.background, 0x00FF00u);
}

// A th cell is captured up to "</th>", so a "</td>" inside it is kept as text.
TEST(CaptureCell, HeaderCellsUseTheirOwnEndTag) {
  const ItemList items = ParseItems(u"<th>h</td>i</th>", {});
  ASSERT_EQ(DumpItems(items), "aTHSTag \"<th>\"\naTHETag \"</th>\"\n");
  EXPECT_EQ(static_cast<const aTDSTag&>(*items[0]).cell_html, u"h</td>i");
}

// With no handler, the id is lower-cased and shown between angle brackets inside a font of face
// "ms sans serif", size 8, in black.
TEST(DynamicTag, WithoutHandlerShowsIdInAngleBrackets) {
  const ItemList items = ParseItems(u"<dynamic id=Count>!", {});
  EXPECT_EQ(DumpItems(items),
            "aDynamicTag \"<dynamic>\"\naFontSTag \"<font>\"\naText \"<count>\"\n"
            "aFontETag \"</font>\"\naText \"!\"\n");
  const auto& font = static_cast<const aFontSTag&>(*items[1]);
  EXPECT_EQ(font.face, u"ms sans serif");
  EXPECT_EQ(font.size, 8);
  EXPECT_EQ(font.colour, kBlack);
}

// The handler receives the id and writes the text. That text is parsed where the tag stood, after
// the dynamic tag item.
TEST(DynamicTag, HandlerTextIsParsedInPlace) {
  ParseOptions options;
  std::vector<Text> asked;
  options.on_dynamic_update = [&](TextView id, Text& text) {
    asked.emplace_back(id);
    text = u"<b>" + Text(id) + u"</b>";
  };
  EXPECT_EQ(Dump(u"a<dynamic id=n>b", options),
            "aText \"a\"\naDynamicTag \"<dynamic>\"\naBSTag \"<b>\"\naText \"n\"\n"
            "aBETag \"</b>\"\naText \"b\"\n");
  EXPECT_EQ(asked, std::vector<Text>{u"n"});
}

// Each replacement brings another dynamic tag. After 10 replacements the eleventh tag is kept but
// not replaced, giving 11 tags and 10 "x" words.
TEST(DynamicTag, SelfRepeatingReplacementStops) {
  ParseOptions options;
  options.max_dynamic_replacements = 10;
  int calls = 0;
  options.on_dynamic_update = [&](TextView, Text& text) {
    ++calls;
    text = u"x<dynamic id=again>";
  };
  const ItemList items = ParseItems(u"<dynamic id=start>", options);
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(items.size(), 21u);  // 11 dynamic tags and 10 words
}

TEST(DynamicTag, EmptyReplacementLeavesNothing) {
  ParseOptions options;
  options.on_dynamic_update = [](TextView, Text& text) { text.clear(); };
  EXPECT_EQ(Dump(u"<dynamic id=a>b", options), "aDynamicTag \"<dynamic>\"\naText \"b\"\n");
}

// Worked values: name overrides face and is lower-cased. size=+3 adds to 9 to give 12. A 50% rule
// is half of 400, less 10, which is 190, and a plain rule is 400 − 10. A table width of 300 is
// stored less 10. User values are lower-cased, so "A" reads back as "a".
TEST(ParseAttributes, EachClassReadsItsOwn) {
  ParseOptions options;
  options.context.layout_width = 400;
  const ItemList items = ParseItems(
      u"<body bgcolor=#102030 text=#ffffff link=clYellow vlink=#00ff00 alink=#0000ff>"
      u"<font face=Arial name=Gothic size=+3 color=#FF0000><p align=right bgcolor=#eeeeee>"
      u"<ul type=square><hr size=2 width=50% noshade><input type=checkbox name=c value=v checked>"
      u"<user id=u type=t var1=A var2=B var3=C><table width=300><form name=f method=post action=go>"
      u"<hr>",
      options);
  ASSERT_EQ(items.size(), 10u);
  const auto& body = static_cast<const aBodySTag&>(*items[0]);
  EXPECT_EQ(body.background, 0x102030u);
  EXPECT_EQ(body.text, kWhite);
  EXPECT_EQ(body.link, 0xFFFF00u);
  EXPECT_EQ(body.vlink, 0x00FF00u);
  EXPECT_EQ(body.alink, kBlue);
  const auto& font = static_cast<const aFontSTag&>(*items[1]);
  EXPECT_EQ(font.face, u"gothic");
  EXPECT_EQ(font.size, 12);
  EXPECT_EQ(font.colour, kRed);
  const auto& p = static_cast<const aPSTag&>(*items[2]);
  EXPECT_EQ(p.align, u"right");
  EXPECT_EQ(p.background, 0xEEEEEEu);
  EXPECT_EQ(static_cast<const aULSTag&>(*items[3]).list_type, u"square");
  const auto& rule = static_cast<const aHorizontalRule&>(*items[4]);
  EXPECT_EQ(rule.thickness, 2);
  EXPECT_EQ(rule.rule_width, 190);
  EXPECT_TRUE(rule.noshade);
  EXPECT_EQ(rule.background, kTransparent);
  const auto& input = static_cast<const aFormElement&>(*items[5]);
  EXPECT_EQ(input.type, u"checkbox");
  EXPECT_EQ(input.name, u"c");
  EXPECT_EQ(input.value, u"v");
  EXPECT_TRUE(input.checked);
  const auto& user = static_cast<const aUserDefined&>(*items[6]);
  EXPECT_EQ(user.id + user.type + user.variable1 + user.variable2 + user.variable3, u"utabc");
  EXPECT_EQ(static_cast<const aTableSTag&>(*items[7]).table_width, 290);
  const auto& form = static_cast<const aFormSTag&>(*items[8]);
  EXPECT_EQ(form.name + u"|" + form.method + u"|" + form.action, u"f|post|go");
  const auto& plain_rule = static_cast<const aHorizontalRule&>(*items[9]);
  EXPECT_EQ(plain_rule.thickness, 4);
  EXPECT_EQ(plain_rule.rule_width, 390);
  EXPECT_FALSE(plain_rule.noshade);
}

// Unreadable values fall back: thickness 4, font size 9, colour kWhite, table width 0.
TEST(ParseAttributes, BadValuesFallBack) {
  const ItemList items = ParseItems(u"<hr size=thick><font size=huge color=red><table>", {});
  EXPECT_EQ(static_cast<const aHorizontalRule&>(*items[0]).thickness, 4);
  EXPECT_EQ(static_cast<const aFontSTag&>(*items[1]).size, 9);
  EXPECT_EQ(static_cast<const aFontSTag&>(*items[1]).colour, kWhite);
  EXPECT_EQ(static_cast<const aTableSTag&>(*items[2]).table_width, 0);
}

TEST(Cp932Notice, DoubleByteTextSurvivesEndToEnd) {
  // ① (87 40), ～ (81 60), ソ (83 5C, whose trail byte is a backslash) and
  // half-width ｶﾅ (B6 C5), in a link and a bold run; "ＡＢ" must not be
  // lower-cased.
  const std::string bytes =
      "<A HREF=\"HTTP://X/\x83\x5C\">\x87\x40\x81\x60\x83\x5C \xB6\xC5</A> <B>\x82\x60\x82\x61</B>";
  TMhMiniHtml2 renderer;
  // The bytes become UTF-16 before parsing, so the 0x5C trail byte is part of its character.
  // Lower-casing touches only the ASCII tag, href and host, and leaves the full-width letters
  // unchanged.
  renderer.ParseHtml(cp932::ToUtf16(bytes));
  EXPECT_EQ(DumpItems(renderer.items()),
            "aASTag \"<a>\"\naText \"①～ソ ｶﾅ\"\naSpace \" \"\naAETag \"</a>\"\n"
            "aSpace \" \"\naBSTag \"<b>\"\naText \"ＡＢ\"\naBETag \"</b>\"\n");
  EXPECT_EQ(static_cast<const aASTag&>(*renderer.items()[0]).href, u"http://x/ソ");
}

// Pushing by hand makes the state non-empty. A second parse must both replace the items and clear
// that stack and style.
TEST(TMhMiniHtml2, NewParseReplacesItemsAndEmptiesTheState) {
  TMhMiniHtml2 renderer;
  renderer.ParseHtml(u"<b>x");
  renderer.state().Push(renderer.items()[0].get());
  ASSERT_EQ(renderer.state().font.style, kBold);
  renderer.ParseHtml(u"y");
  EXPECT_TRUE(renderer.state().stack().empty());
  EXPECT_EQ(renderer.state().font.style, 0);
  EXPECT_EQ(DumpItems(renderer.items()), "aText \"y\"\n");
}

TEST(ParseItems, LongHostileInputStaysLinear) {
  // Many cells without end tags and tags without ">" would rescan the rest of
  // the text for every piece if searches started over.
  Text source;
  for (int i = 0; i < 50000; ++i) source += u"<td><td bgcolor=#ffffff>";
  source += u"<";
  for (int i = 0; i < 50000; ++i) source += u"a <";
  const ItemList items = ParseItems(source, {});
  // The input is 100000 cell starts with no end, then the stray text: 50000 "<a" words, 50000
  // spaces and a final "<".
  EXPECT_EQ(items.size(), 100000u + 1 + 100000u);
}

}  // namespace
}  // namespace notice
