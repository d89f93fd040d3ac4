/*
 * Tests the open-tag state that layout keeps while it walks parsed items. Walk parses a source,
 * pushes every item that reports PushesState and pops the start that each end item closes.
 * Describe then flattens the font, indent, link, alignment, list type, colours, script position
 * and selection into one string. The parameterised cases compare that string with an expected
 * picture. The standalone tests check four things: a body background is written through to the
 * renderer's colour, form fields outlive Reset, the stack depth is capped, and pushing step by
 * step matches a full Reset.
 */
#include "downloader/notice/core/current_state.h"

#include <gtest/gtest.h>

#include "downloader/notice/core/items.h"
#include "downloader/notice/core/parser.h"

namespace notice {
namespace {

// Walks the items as the layout does: start tags open, end tags close.
struct Walked {
  // Owns the items. The state keeps raw pointers to them after Push, so they must live as long as
  // the state does.
  ItemList items;
  Colour renderer_background = kWhite;
  // Holds the address of renderer_background, which is declared just before it and so already
  // exists when this member is built. Body tags write their background there (see
  // BodyBackgroundReachesTheRenderer).
  TCurrentState state{&renderer_background};
};

// The result is returned through unique_ptr so the Walked object never moves after the state has
// taken pointers into it.
std::unique_ptr<Walked> Walk(std::u16string_view source) {
  auto walked = std::make_unique<Walked>();
  walked->items = ParseItems(source, {});
  for (const auto& item : walked->items) {
    // One item may both push and close something, so the push is tried first. An end whose start
    // is not open leaves the state as it was (end_without_start_changes_nothing).
    if (item->PushesState()) walked->state.Push(item.get());
    if (auto start = item->ClosedStart()) walked->state.Pop(*start);
  }
  return walked;
}

// A compact picture of the state, so each case reads as one line.
std::string Describe(const TCurrentState& s) {
  // Colours go through ColorToHex, so a source colour written as #ff0000 reads back as #FF0000.
  std::string out =
      "style=" + std::to_string(s.font.style) + " size=" + std::to_string(s.font.size) +
      " face=" + ToUtf8(s.font.face) + " indent=" + std::to_string(s.indent) +
      " href=" + ToUtf8(s.href) + " align=" + ToUtf8(s.align) + " list=" + ToUtf8(s.list_type) +
      " text=" + ToUtf8(ColorToHex(s.text_colour)) + " bg=" + ToUtf8(ColorToHex(s.background)) +
      " script=" + std::to_string(s.script_position) + " selected=" + std::to_string(s.selected);
  return out;
}

struct StateCase {
  const char* name;
  std::u16string_view source;
  const char* state;
};
// Gives gtest the case name in failure messages instead of a dump of the struct's bytes.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class StateWalkTest : public testing::TestWithParam<StateCase> {};

TEST_P(StateWalkTest, EndsIn) {
  EXPECT_EQ(Describe(Walk(GetParam().source)->state), GetParam().state);
}

// The state with nothing open: size 9, no indent, empty href, align and list, black text and the
// default background. Several cases end here because every tag they open is closed again.
constexpr char kDefaults[] =
    "style=0 size=9 face=ＭＳ Ｐゴシック indent=0 href= align= list= text=#000000 bg=#F1FEEF "
    "script=0 selected=0";

INSTANTIATE_TEST_SUITE_P(
    Cases, StateWalkTest,
    testing::Values(
        StateCase{"nothing_open", u"plain", kDefaults},
        StateCase{"closed_tags_leave_defaults", u"<b><i><u><s>x</s></u></i></b>", kDefaults},
        StateCase{"styles_add_up", u"<b><i><u><s>x",
                  "style=15 size=9 face=ＭＳ Ｐゴシック indent=0 href= align= list= text=#000000 "
                  "bg=#F1FEEF script=0 selected=0"},
        StateCase{"inner_font_wins_then_outer_returns",
                  u"<font size=12 color=#ff0000 face=a><font size=+5>x</font>",
                  "style=0 size=12 face=a indent=0 href= align= list= text=#FF0000 bg=#F1FEEF "
                  "script=0 selected=0"},
        StateCase{"end_closes_topmost_of_its_kind", u"<b><i><b></b>",
                  "style=3 size=9 face=ＭＳ Ｐゴシック indent=0 href= align= list= text=#000000 "
                  "bg=#F1FEEF script=0 selected=0"},
        StateCase{"end_without_start_changes_nothing", u"</b></font></blockquote>", kDefaults},
        StateCase{"blockquote_and_list_item_indent", u"<blockquote><indent><ul><li>x",
                  "style=0 size=9 face=ＭＳ Ｐゴシック indent=150 href= align= list= text=#000000 "
                  "bg=#F1FEEF script=0 selected=0"},
        StateCase{"list_type_kept_after_close", u"<ul type=square></ul>",
                  "style=0 size=9 face=ＭＳ Ｐゴシック indent=0 href= align= list=square "
                  "text=#000000 bg=#F1FEEF script=0 selected=0"},
        StateCase{"ordered_list_sets_number", u"<ul type=disc><ol>",
                  "style=0 size=9 face=ＭＳ Ｐゴシック indent=0 href= align= list=number "
                  "text=#000000 bg=#F1FEEF script=0 selected=0"},
        StateCase{"link_and_paragraph", u"<p align=right bgcolor=#010203><a href=h>x",
                  "style=0 size=9 face=ＭＳ Ｐゴシック indent=0 href=h align=right list= "
                  "text=#000000 bg=#010203 script=0 selected=0"},
        StateCase{"link_closed_clears_href", u"<a href=h>x</a>", kDefaults},
        StateCase{"sup_inside_sub", u"<sub><sup>",
                  "style=0 size=9 face=ＭＳ Ｐゴシック indent=0 href= align= list= text=#000000 "
                  "bg=#F1FEEF script=2 selected=0"},
        StateCase{"hi_selects", u"<hi>",
                  "style=0 size=9 face=ＭＳ Ｐゴシック indent=0 href= align= list= text=#000000 "
                  "bg=#F1FEEF script=0 selected=1"},
        StateCase{"body_text_colour_only_when_given", u"<body text=#00ff00><body bgcolor=#0000ff>",
                  "style=0 size=9 face=ＭＳ Ｐゴシック indent=0 href= align= list= text=#00FF00 "
                  "bg=#0000FF script=0 selected=0"}),
    [](const auto& info) { return info.param.name; });

// A body bgcolor reaches the renderer's own colour through the pointer, not only the state. link
// becomes link_colour and vlink becomes hover_colour.
TEST(TCurrentState, BodyBackgroundReachesTheRenderer) {
  auto walked = Walk(u"<body bgcolor=#123456 link=#00ff00 vlink=#0000ff>");
  EXPECT_EQ(walked->renderer_background, 0x123456u);
  EXPECT_EQ(walked->state.link_colour, 0x00FF00u);
  EXPECT_EQ(walked->state.hover_colour, kBlue);
}

// The form's name, method and action stay set after </form> has popped it and after Reset.
TEST(TCurrentState, FormFieldsSurviveReset) {
  auto walked = Walk(u"<form name=f method=get action=a></form>");
  walked->state.Reset();
  EXPECT_EQ(walked->state.form_name, u"f");
  EXPECT_EQ(walked->state.form_method, u"get");
  EXPECT_EQ(walked->state.form_action, u"a");
}

// After 1000 blockquotes the stack stops at kMaxOpenTags, and the indent is 50 per tag actually
// kept. Pushes past the cap are dropped entirely rather than adding indent.
TEST(TCurrentState, DeepNestingIsCapped) {
  Text source;
  for (int i = 0; i < 1000; ++i) source += u"<blockquote>";
  auto walked = Walk(source);
  EXPECT_EQ(walked->state.stack().size(), TCurrentState::kMaxOpenTags);
  EXPECT_EQ(walked->state.indent, int32_t(50 * TCurrentState::kMaxOpenTags));
}

// Push updates only from the new top, while Reset recomputes from the whole stack, so equal
// strings show the incremental path loses nothing.
TEST(TCurrentState, PushMatchesFullReset) {
  // Pushing applies the new top only; the result must equal a full Reset.
  auto walked = Walk(u"<font color=#ff0000><b><font face=x size=3><p align=right><a href=y>");
  const std::string pushed = Describe(walked->state);
  walked->state.Reset();
  EXPECT_EQ(Describe(walked->state), pushed);
}

}  // namespace
}  // namespace notice
