/*
 * Tests NoticeMouse, which hit-tests mouse events against a laid-out TMhMiniHtml2 and reports
 * through a MouseHost. The host holds a clock, a repaint callback taking a document rectangle, a
 * cursor callback taking whether the hand shows, a link-clicked hook and a LinkOpener. MouseTest
 * lays a source out at width 400, records repaints, cursor changes and opened links, and drives
 * moves and left clicks. The cases cover hover, throttling by time and distance across a clock
 * wrap, click edges, the handled flag, scrolling, links inside cells and forgetting hits after a
 * new parse. LinkTarget and IsOpenableAddress are checked against tables of addresses.
 */
#include "downloader/notice/core/mouse.h"

#include <gtest/gtest.h>

namespace notice {
namespace {

class RecordingOpener : public LinkOpener {
 public:
  // Every target passed to Open, in order, so a test sees both how many links opened and which.
  std::vector<Text> opened;
  void Open(TextView target) override { opened.emplace_back(target); }
};

// A notice laid out with the fixed-width measurer, a clock the test sets and
// a recording link opener.
class MouseTest : public testing::Test {
 protected:
  // Reset runs after every layout so a hover or hit found among the old items is not kept
  // (NewParseForgetsTheHit).
  void Lay(std::u16string_view source) {
    renderer_.layout_width = 400;
    LayoutServices services;
    services.measurer = &measurer_;
    renderer_.ParseHtml(source);
    renderer_.LayoutItems(services);
    mouse_.Reset();
  }
  void MoveAt(uint32_t time, int32_t x, int32_t y) {
    // The clock is set before the move so the throttle compares against the new time.
    now_ = time;
    mouse_.MouseMove(x, y);
  }
  void ClickAt(int32_t x, int32_t y) {
    mouse_.MouseDown(MouseButton::kLeft, x, y);
    mouse_.MouseUp(MouseButton::kLeft, x, y);
  }
  const aVisTag& Item(size_t index) {
    return static_cast<const aVisTag&>(*renderer_.items()[index]);
  }

  FixedWidthMeasurer measurer_;
  TMhMiniHtml2 renderer_;
  RecordingOpener opener_;
  uint32_t now_ = 1000;
  std::vector<DocumentRect> repainted_;
  std::vector<bool> cursors_;
  // Declared after now_, repainted_, cursors_ and opener_, which its callbacks and pointer use,
  // and before mouse_, which takes it. Tests that need on_link_clicked assign it afterwards.
  MouseHost host_{[this] { return now_; },
                  [this](const DocumentRect& r) { repainted_.push_back(r); },
                  [this](bool hand) { cursors_.push_back(hand); }, nullptr, &opener_};
  NoticeMouse mouse_{renderer_, host_};
};

// "<a href=...>link</a> x": the link word is item 1, at (5, 5), 36 x 12.
constexpr std::u16string_view kLink = u"<a href=\"http://example.com/\">link</a> x";

// "link" is 4 × 9 = 36 wide. Hover repaints exactly that rectangle and asks for the hand. Leaving
// it 200 ms later repaints again and restores the arrow.
TEST_F(MouseTest, HoverMarksTheLinkAndShowsTheHand) {
  Lay(kLink);
  MoveAt(1000, 10, 10);
  EXPECT_TRUE(Item(1).hovered);
  EXPECT_EQ(repainted_, (std::vector<DocumentRect>{{5, 5, 36, 12}}));
  EXPECT_EQ(cursors_, std::vector<bool>{true});
  MoveAt(1200, 60, 10);  // over the plain word
  EXPECT_FALSE(Item(1).hovered);
  EXPECT_EQ(repainted_.size(), 2u);
  EXPECT_EQ(cursors_, (std::vector<bool>{true, false}));
}

// The last move taken was at 1000. One 100 ms later is ignored. One at 1151 is ignored because it
// lies within 3 pixels in both directions of (60, 10). The move at 1300 is taken.
TEST_F(MouseTest, MovesAreThrottledByTimeAndDistance) {
  Lay(kLink);
  MoveAt(1000, 60, 10);
  MoveAt(1100, 10, 10);  // 100 ms later: ignored
  EXPECT_FALSE(Item(1).hovered);
  MoveAt(1151, 63, 13);  // later, but within 3 pixels both ways: ignored
  MoveAt(1300, 10, 10);
  EXPECT_TRUE(Item(1).hovered);
}

// Elapsed time is the unsigned difference, so 0x10 − 0xFFFFFFF0 comes to 32 ms and is ignored.
// 0xF0 − 0xFFFFFFF0 comes to 256 ms and is taken.
TEST_F(MouseTest, ThrottleSurvivesTheClockWrapping) {
  Lay(kLink);
  MoveAt(0xFFFFFFF0u, 60, 10);
  MoveAt(0x00000010u, 10, 10);  // 32 ms later across the wrap: ignored
  EXPECT_FALSE(Item(1).hovered);
  MoveAt(0x000000F0u, 10, 10);
  EXPECT_TRUE(Item(1).hovered);
}

// The word spans 5 to 41 across and 5 to 17 down, both edges included, so the first two clicks
// open it and the one at 42 does not.
TEST_F(MouseTest, ClickAtEitherEdgeOfTheFirstWordOpensIt) {
  Lay(u"<a href=\"http://example.com/\">link</a><br>x");
  ClickAt(5, 5);
  ClickAt(41, 17);
  ClickAt(42, 17);  // past the right edge
  EXPECT_EQ(opener_.opened, (std::vector<Text>{u"http://example.com/", u"http://example.com/"}));
}

// Setting handled in on_link_clicked stops the opener from being called.
TEST_F(MouseTest, HandledClickKeepsTheOpenerOut) {
  Lay(kLink);
  std::vector<Text> clicked;
  host_.on_link_clicked = [&](TextView href, bool& handled) {
    clicked.emplace_back(href);
    handled = true;
  };
  ClickAt(10, 10);
  EXPECT_EQ(clicked, std::vector<Text>{u"http://example.com/"});
  EXPECT_TRUE(opener_.opened.empty());
}

// A right-button press opens nothing.
TEST_F(MouseTest, OnlyTheLeftButtonClicks) {
  Lay(kLink);
  mouse_.MouseDown(MouseButton::kRight, 10, 10);
  EXPECT_TRUE(opener_.opened.empty());
}

// The scroll offset is added to the point: 25 + 150 = 175, the top of the link's line after ten
// lines of 17.
TEST_F(MouseTest, ScrollOffsetMovesThePoint) {
  Text source;
  for (int i = 0; i < 10; ++i) source += u"x<br>";
  Lay(source + Text(kLink));
  renderer_.scroll_offset = 150;
  ClickAt(10, 175 - 150);  // the link's line: 5 + 10 * 17
  EXPECT_EQ(opener_.opened.size(), 1u);
}

TEST_F(MouseTest, LinkInACellOpens) {
  Lay(u"<table><tr><td>a</td><td><a href=\"https://x.org/t\">go</a></td></tr></table>");
  // Cell 2 starts at x 5 + 19 = 24; its word "go" at (5, 5) inside it.
  ClickAt(24 + 6, 5 + 6);
  EXPECT_EQ(opener_.opened, std::vector<Text>{u"https://x.org/t"});
  MoveAt(5000, 24 + 6, 5 + 6);
  EXPECT_EQ(cursors_.back(), true);
  // The repaint is in document coordinates: the cell's origin plus the word's place inside it, and
  // the word is 18 wide.
  EXPECT_EQ(repainted_.front(), (DocumentRect{24 + 5, 5 + 5, 18, 12}));
}

TEST_F(MouseTest, NewParseForgetsTheHit) {
  Lay(kLink);
  MoveAt(1000, 10, 10);
  Lay(u"plain");
  ClickAt(10, 10);
  EXPECT_TRUE(opener_.opened.empty());
}

struct LinkCase {
  const char* name;
  std::u16string_view href;
  // nullopt means the href is refused. Otherwise it holds the text that would be opened.
  std::optional<Text> target;
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkTargetTest : public testing::TestWithParam<LinkCase> {};

TEST_P(LinkTargetTest, Allows) { EXPECT_EQ(LinkTarget(GetParam().href), GetParam().target); }

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkTargetTest,
    testing::Values(
        LinkCase{"http", u"http://example.com/a?b", Text(u"http://example.com/a?b")},
        LinkCase{"https_with_port", u"https://x.jp:8443", Text(u"https://x.jp:8443")},
        LinkCase{"mailto_slashes_rewritten", u"mailto://info@x.jp", Text(u"mailto:info@x.jp")},
        LinkCase{"mailto_plain", u"mailto:info@x.jp", Text(u"mailto:info@x.jp")},
        LinkCase{"http_without_host", u"http:///etc/passwd", std::nullopt},
        LinkCase{"http_only_user", u"http://user@/x", std::nullopt},
        LinkCase{"file", u"file:///c:/windows/system32/calc.exe", std::nullopt},
        LinkCase{"javascript", u"javascript:alert(1)", std::nullopt},
        LinkCase{"program_path", u"c:\\windows\\notepad.exe", std::nullopt},
        LinkCase{"relative", u"page.html", std::nullopt},
        LinkCase{"blank_inside", u"http://x.jp/ a", std::nullopt},
        LinkCase{"empty_mailto", u"mailto:", std::nullopt}, LinkCase{"empty", u"", std::nullopt},
        LinkCase{"mailto_slashes_anywhere_take_the_tenth_character_on",
                 u"http://x.jp/?to=mailto://a@x.jp", Text(u"mailto:jp/?to=mailto://a@x.jp")}),
    [](const auto& info) { return info.param.name; });

struct AddressCase {
  const char* name;
  std::u16string_view address;
  bool openable;
};
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class OpenableAddressTest : public testing::TestWithParam<AddressCase> {};

// The check alone: what it allows opens as written, "mailto://" included.
TEST_P(OpenableAddressTest, ChecksSchemeAndHost) {
  // Here the scheme is matched in any case, and a host must follow "//". Control characters and a
  // bare port are refused.
  EXPECT_EQ(IsOpenableAddress(GetParam().address), GetParam().openable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenableAddressTest,
    testing::Values(AddressCase{"http", u"http://example.com/a", true},
                    AddressCase{"https_upper_case_scheme", u"HTTPS://x.jp", true},
                    AddressCase{"mailto", u"mailto:info@x.jp", true},
                    AddressCase{"mailto_slashes_as_written", u"mailto://info@x.jp", true},
                    AddressCase{"web_address_naming_mailto", u"https://x.jp/?to=mailto://a@x.jp",
                                true},
                    AddressCase{"no_host", u"https:///a", false},
                    AddressCase{"only_port", u"http://:80/a", false},
                    AddressCase{"no_slashes", u"http:x.jp", false},
                    AddressCase{"control_character", u"http://x.jp/\ta", false},
                    AddressCase{"file", u"file:///etc/passwd", false},
                    AddressCase{"empty_mailto", u"mailto:", false},
                    AddressCase{"no_scheme", u"x.jp", false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace notice
