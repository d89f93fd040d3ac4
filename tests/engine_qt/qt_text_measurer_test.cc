// The real page fonts and the measurer over them: the IPA faces stand in for
// the Windows faces, CP932 text is decoded before it is measured, and
// creating the fonts makes them the screen's measurer.
#include "viewer/engine/qt/qt_text_measurer.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "common/cp932.h"
#include "support/gui_app.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/qt/qt_colour.h"
#include "viewer/engine/qt/qt_page_fonts.h"

namespace ruv {
namespace {

// Only the GUI application is needed here; the one test that needs the page fonts creates them
// itself.
class QtMeasuring : public testing::Test {
 protected:
  void SetUp() override { test_support::EnsureGuiApp(); }
};

TEST_F(QtMeasuring, TableFontsResolveToTheInstalledIpaFaces) {
  // Each page font spec must resolve to its named face, pixel height and boldness.
  for (const PageFontSpec& entry : AllPageFonts()) {
    const QFont& font = QtPageFont(&entry);
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), QString::fromUtf8(entry.face)) << DescribePageFont(&entry);
    EXPECT_EQ(font.pixelSize(), entry.pixel_height);
    EXPECT_EQ(font.bold(), entry.bold);
  }
}

// Two ASCII letters measure as wide as one full-width kanji, and six kanji measure six times one.
TEST_F(QtMeasuring, FixedGothicIsTwoHalvesPerFullWidthCharacter) {
  const QtTextMeasurer measurer;
  PageFontHandle font = PageFont(1, 0, 0, 1);
  const PageSize ascii = measurer.Measure(font, "ab");
  const PageSize kanji = measurer.Measure(font, cp932::FromUtf8("漢"));
  EXPECT_GT(ascii.width, 0);
  EXPECT_EQ(kanji.width, ascii.width) << "the CP932 pair must be measured as one character";
  EXPECT_EQ(measurer.Measure(font, cp932::FromUtf8("漢字漢字漢字")).width, 6 * kanji.width);
  EXPECT_GE(ascii.height, 12);
  EXPECT_EQ(kanji.height, ascii.height);
}

TEST_F(QtMeasuring, ProportionalFaceMeasuresNarrowLettersNarrower) {
  const QtTextMeasurer measurer;
  PageFontHandle font = PageFont(0, 0, 0, 3);
  EXPECT_LT(measurer.Measure(font, "iiii").width, measurer.Measure(font, "WWWW").width);
  // Empty text has zero width but still a line height.
  EXPECT_EQ(measurer.Measure(font, "").width, 0);
  EXPECT_GT(measurer.Measure(font, "").height, 0);
}

TEST_F(QtMeasuring, CreatingTheFontsMakesThemTheScreensMeasurer) {
  CreatePageFonts();
  auto doc = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
  NewPageRow(doc.get());
  // Two kanji of two CP932 bytes each plus three ASCII bytes make the seven bytes counted in the
  // last check.
  const std::string text = cp932::FromUtf8("漢字abc");
  AddPageText(doc.get(), text, 0, PageFont(0, 1, 1, 6));
  // Once the fonts exist, page layout measures with them, so the laid-out text's width equals this
  // measurer's.
  const QtTextMeasurer measurer;
  EXPECT_EQ(std::get<PageText>(*doc->rows[0].items[0]).rect.Width(),
            measurer.Measure(PageFont(0, 1, 1, 6), text).width);
  DeletePageFonts();
  // Back to the built-in fixed widths: 26 pixels high, 13 a byte.
  EXPECT_EQ(MeasureText(nullptr, PageFont(0, 1, 1, 6), text), (PageSize{7 * 13, 26}));
}

// ColourRef keeps red in its low byte and blue in its high byte, and the conversion back restores
// the same value.
TEST(QtColour, ColourRefConvertsByteOrder) {
  const QColor c = ToQColor(0x4CBDFF);
  EXPECT_EQ(c.red(), 0xFF);
  EXPECT_EQ(c.green(), 0xBD);
  EXPECT_EQ(c.blue(), 0x4C);
  EXPECT_EQ(FromQColor(c), 0x4CBDFFu);
}

}  // namespace
}  // namespace ruv
