// The page font and colour tables.
#include "viewer/engine/page/page_fonts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/param_names.h"
#include "viewer/engine/page/page_colours.h"

namespace ruv {
namespace {

// One lookup case: the four PageFont arguments, then the Windows face, the face actually used, the
// point size, the pixel height and the bold flag that the returned font must carry.
struct FontCase {
  int fixed, family, bold, size;
  const char* windows_face;
  const char* face;
  int points;
  int pixel_height;
  bool bold_font;
};
// gtest prints a failing parameter through PrintTo, so a failure names its case by the four lookup
// arguments.
void PrintTo(const FontCase& c, std::ostream* os) {
  *os << "PageFont(" << c.fixed << "," << c.family << "," << c.bold << "," << c.size << ")";
}

class PageFontLookup : public testing::TestWithParam<FontCase> {};

TEST_P(PageFontLookup, FindsTheFaceWeightAndSize) {
  const FontCase& c = GetParam();
  PageFontHandle font = PageFont(c.fixed, c.family, c.bold, c.size);
  ASSERT_NE(font, nullptr);
  EXPECT_STREQ(font->windows_face, c.windows_face);
  EXPECT_STREQ(font->face, c.face);
  EXPECT_EQ(font->points, c.points);
  EXPECT_EQ(font->pixel_height, c.pixel_height);
  EXPECT_EQ(font->bold, c.bold_font);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageFontLookup,
    // Each argument steers its own part of the lookup; any non-zero fixed or
    // bold flag counts as set.
    testing::Values(FontCase{1, 0, 0, 1, "ＭＳ ゴシック", "IPAGothic", 9, 12, false},
                    FontCase{0, 1, 1, 6, "ＭＳ Ｐ明朝", "IPAPMincho", 20, 26, true},
                    FontCase{7, 1, 5, 2, "ＭＳ 明朝", "IPAMincho", 10, 13, true}),
    test_support::ByPrintedParam());

// Family takes only 0 or 1, and size only 0 to 6. One step outside either range, above or below,
// gives null rather than a clamped font.
TEST(PageFonts, OutsideTheTableIsNone) {
  EXPECT_EQ(PageFont(0, 2, 0, 0), nullptr);
  EXPECT_EQ(PageFont(0, -1, 0, 0), nullptr);
  EXPECT_EQ(PageFont(0, 0, 0, 7), nullptr);
  EXPECT_EQ(PageFont(0, 0, 0, -1), nullptr);
}

// 56 is 7 sizes × 2 families × 2 fixed flags × 2 bold flags. The indices checked below fit size *
// 8 + family * 4 + fixed * 2 + bold: PageFont(1, 1, 1, 0) is 0 + 4 + 2 + 1 = 7, and PageFont(1, 1,
// 1, 6) is 48 + 7 = 55.
TEST(PageFonts, FiftySixDistinctFontsInCreationOrder) {
  const auto all = AllPageFonts();
  ASSERT_EQ(all.size(), 56u);
  std::set<std::string> seen;
  // Each font is reduced to its description, so 56 distinct descriptions show that no two entries
  // are the same font.
  for (const PageFontSpec& f : all) seen.insert(DescribePageFont(&f));
  EXPECT_EQ(seen.size(), 56u);
  // Per size: proportional Gothic normal, bold, fixed Gothic normal, bold, ...
  EXPECT_EQ(&all[0], PageFont(0, 0, 0, 0));
  EXPECT_EQ(&all[1], PageFont(0, 0, 1, 0));
  EXPECT_EQ(&all[2], PageFont(1, 0, 0, 0));
  EXPECT_EQ(&all[7], PageFont(1, 1, 1, 0));
  EXPECT_EQ(&all[8], PageFont(0, 0, 0, 1));
  EXPECT_EQ(&all[55], PageFont(1, 1, 1, 6));
}

TEST(PageFonts, DescriptionsReadAsTheFontIs) {
  EXPECT_EQ(DescribePageFont(PageFont(1, 0, 0, 1)), "fixed Gothic 9pt");
  EXPECT_EQ(DescribePageFont(PageFont(0, 1, 1, 6)), "proportional Mincho 20pt bold");
  EXPECT_EQ(DescribePageFont(nullptr), "none");
}

// Valid indices run from 0 to kPageColourCount - 1. The index just past each end reads as 0 rather
// than failing.
TEST(PageColours, IndexedWithinTheTableOnly) {
  EXPECT_EQ(PageColour(0), 0xFFFFFFu);  // white: the cells' background
  EXPECT_NE(PageColour(kPageColourCount - 1), PageColour(0));
  EXPECT_EQ(PageColour(kPageColourCount), 0u);
  EXPECT_EQ(PageColour(-1), 0u);
}

TEST(PageColours, NamesPickTheirIndices) {
  EXPECT_EQ(PageColour(PageColourName::kWhite), 0xFFFFFFu);
  EXPECT_EQ(PageColour(PageColourName::kGrey), 0x808080u);
  EXPECT_EQ(PageColour(PageColourName::kPaper), 0xF6F6F6u);
  EXPECT_EQ(PageColour(PageColourName::kSilver), 0xC0C0C0u);
  EXPECT_EQ(PageColour(PageColourName::kNearBlack), 0x0A0A0Au);
  EXPECT_EQ(PageColour(PageColourName::kNearBlack), PageColour(15));
  EXPECT_EQ(PageColour(PageColourName::kDarkGrey), 0x2A2A2Au);
  EXPECT_EQ(PageColour(PageColourName::kBlack), PageColour(19));
}

// ColourRef packs blue, green and red from the high byte to the low. So 0x4CBDFF splits into red
// 0xFF, green 0xBD and blue 0x4C, and MakeColourRef takes its bytes in red, green, blue order.
TEST(PageColours, ColourRefKeepsRedInTheLowByte) {
  constexpr ColourRef orange = 0x4CBDFF;  // as the frame colours are written
  EXPECT_EQ(RedOf(orange), 0xFF);
  EXPECT_EQ(GreenOf(orange), 0xBD);
  EXPECT_EQ(BlueOf(orange), 0x4C);
  EXPECT_EQ(MakeColourRef(0xFF, 0xBD, 0x4C), orange);
}

}  // namespace
}  // namespace ruv
