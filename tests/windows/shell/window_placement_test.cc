// The stored window placement: the "%i" reading of the ten numbers, the text
// written back, and bringing a stored placement back onto the screens.
#include "viewer/windows/shell/window_placement.h"
#include "tests/support/param_names.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

// The text to parse, the expected return and every field expected afterwards, including those the
// parse must leave untouched.
struct ParseCase {
  const char* text;
  bool ok;
  WindowPlacement expected;
};
// The text is printed quoted so an empty or spaced case stays visible in failure output.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class ParsePlacementTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePlacementTest, ReadsAsPercentI) {
  const ParseCase& c = GetParam();
  WindowPlacement wp;
  // Every field starts at 77, so the expected values show exactly which fields the parse wrote
  // before stopping.
  wp.flags = wp.showCmd = wp.minX = wp.minY = wp.maxX = wp.maxY = 77;
  wp.left = wp.top = wp.right = wp.bottom = 77;
  EXPECT_EQ(ParsePlacement(QString::fromUtf8(c.text), &wp), c.ok) << c.text;
  EXPECT_EQ(wp, c.expected) << c.text;
}

// Fields read as %i: 0x10 gives 16, 010 octal gives 8, +5 and " -6" keep their signs and 0XfF
// gives 255. Text after the tenth number is ignored. Reading stops at the first bad field and
// leaves the rest as they were: the x in field four, the ; after field one, the overflowing tenth,
// or an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParsePlacementTest,
    ::testing::Values(
        ParseCase{"0:1:-1:-1:-1:-1:10:20:810:620", true, {0, 1, -1, -1, -1, -1, 10, 20, 810, 620}},
        ParseCase{"2:3:0x10:010:+5: -6:0:0:0XfF:0", true, {2, 3, 16, 8, 5, -6, 0, 0, 255, 0}},
        ParseCase{"0:1:2:3:4:5:6:7:8:9:trailing", true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // Nine numbers: the fields read stay overwritten, the tenth keeps its old value.
        ParseCase{"0:1:2:3:4:5:6:7:8", false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 77}},
        ParseCase{"0:1:2:x:4:5:6:7:8:9", false, {0, 1, 2, 77, 77, 77, 77, 77, 77, 77}},
        ParseCase{"0;1:2:3:4:5:6:7:8:9", false, {0, 77, 77, 77, 77, 77, 77, 77, 77, 77}},
        ParseCase{"0:1:2:3:4:5:6:7:8:99999999999", false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 77}},
        ParseCase{"", false, {77, 77, 77, 77, 77, 77, 77, 77, 77, 77}}),
    [](const auto& info) { return test_support::NameForTest(info.param.text); });

// Formatting writes plain decimals that read back to the same ten fields. The rectangle's right
// and bottom are exclusive edges: 100,50 to 900,650 gives 800×600.
TEST(WindowPlacementTest, FormatWritesTenDecimalsThatReadBack) {
  const WindowPlacement wp{2, 3, -1, -1, -8, -8, 100, 50, 900, 650};
  EXPECT_EQ(FormatPlacement(wp), QStringLiteral("2:3:-1:-1:-8:-8:100:50:900:650"));
  WindowPlacement back;
  ASSERT_TRUE(ParsePlacement(FormatPlacement(wp), &back));
  EXPECT_EQ(back, wp);
  EXPECT_EQ(wp.NormalRect(), QRect(100, 50, 800, 600));
}

// Two screens side by side: 1280×1024 at the origin and 1920×1080 starting at x 1280.
const QList<QRect> kScreens{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};

struct MendCase {
  const char* name;
  WindowPlacement stored;
  int showCmd;
  QRect normal;
};
void PrintTo(const MendCase& c, std::ostream* os) { *os << c.name; }

class MendPlacementTest : public ::testing::TestWithParam<MendCase> {};

// Only showCmd and the normal rectangle are checked after mending.
TEST_P(MendPlacementTest, BringsTheWindowBack) {
  const MendCase& c = GetParam();
  const WindowPlacement mended = MendPlacement(c.stored, kScreens);
  EXPECT_EQ(mended.showCmd, c.showCmd) << c.name;
  EXPECT_EQ(mended.NormalRect(), c.normal) << c.name;
}

// A minimised state (2) comes back normal (1), or maximised (3) when flags holds 2. A window off
// every screen, or showing only a 10-pixel sliver, is centred on the first screen:
// (1280−800)/2=240 and (1024−600)/2=212. A 3000×2000 window shrinks to that whole screen. An empty
// one gets 960×768, three quarters of it, at 160,128.
INSTANTIATE_TEST_SUITE_P(Cases, MendPlacementTest,
                         ::testing::Values(MendCase{"on the first screen",
                                                    {0, 1, -1, -1, -1, -1, 10, 20, 810, 620},
                                                    1,
                                                    QRect(10, 20, 800, 600)},
                                           MendCase{"on the second screen",
                                                    {0, 3, -1, -1, -1, -1, 1400, 10, 2000, 500},
                                                    3,
                                                    QRect(1400, 10, 600, 490)},
                                           MendCase{"minimised from normal",
                                                    {0, 2, -1, -1, -1, -1, 10, 20, 810, 620},
                                                    1,
                                                    QRect(10, 20, 800, 600)},
                                           MendCase{"minimised from maximised",
                                                    {2, 2, -1, -1, -1, -1, 10, 20, 810, 620},
                                                    3,
                                                    QRect(10, 20, 800, 600)},
                                           MendCase{"off every screen",
                                                    {0, 1, -1, -1, -1, -1, 5000, 5000, 5800, 5600},
                                                    1,
                                                    QRect(240, 212, 800, 600)},
                                           MendCase{"only a sliver showing",
                                                    {0, 1, -1, -1, -1, -1, -790, 0, 10, 600},
                                                    1,
                                                    QRect(240, 212, 800, 600)},
                                           MendCase{"larger than the screen",
                                                    {0, 1, -1, -1, -1, -1, -4000, 0, -1000, 2000},
                                                    1,
                                                    QRect(0, 0, 1280, 1024)},
                                           MendCase{"empty rectangle",
                                                    {0, 1, -1, -1, -1, -1, 0, 0, 0, 0},
                                                    1,
                                                    QRect(160, 128, 960, 768)}),
                         [](const auto& info) {
                           // gtest names allow only letters, digits and underscores, so "on the
                           // first screen" becomes "on_the_first_screen".
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace viewer
