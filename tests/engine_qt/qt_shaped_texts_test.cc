// Texts drawn through the canvas, shaped once and drawn again from the
// shapes, land on exactly the pixels the painter's own text drawing gives,
// and measure as QFontMetrics does: fonts, scripts, clipping, repeats and the
// texts that are left to the painter.
#include "viewer/engine/qt/qt_shaped_texts.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <ostream>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "support/gui_app.h"
#include "viewer/engine/qt/qt_colour.h"
#include "viewer/engine/qt/qt_page_canvas.h"
#include "viewer/engine/qt/qt_page_fonts.h"

namespace ruv {
namespace {

// One drawing case: the name used in test output, a font handle (nullptr picks the default), UTF-8
// text that is converted to CP932 before the canvas draws it, and the box it is drawn into.
struct TextCase {
  const char* name;
  PageFontHandle font;
  const char* utf8;
  PageRect box;
};

// Compares two images pixel by pixel over the size of the first and returns the count that differ.
int DifferingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  return differing;
}

// Each instantiated case is named after its name field, and PrintTo prints that same name in
// failure messages.
std::string PrintCase(const testing::TestParamInfo<TextCase>& info) { return info.param.name; }
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class ShapedTextDrawing : public testing::TestWithParam<TextCase> {
 protected:
  void SetUp() override {
    test_support::EnsureGuiApp();
    CreatePageFonts();
  }
  void TearDown() override { DeletePageFonts(); }

  // A white 240 by 60 image, large enough for every case's box.
  static QImage Blank() {
    QImage image(240, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
  }
};

TEST_P(ShapedTextDrawing, MatchesThePaintersOwnTextDrawing) {
  const TextCase& c = GetParam();
  const std::string text = cp932::FromUtf8(c.utf8);
  // The reference painter draws this decoded QString, while the canvas receives the CP932 bytes.
  const QString decoded = QString::fromUtf8(c.utf8);
  const ColourRef colour = 0x203040;

  QImage expected = Blank();
  {
    QPainter painter(&expected);
    painter.setFont(QtPageFont(c.font));
    painter.setPen(ToQColor(colour));
    // Twice, as below: antialiased edges darken where a text is drawn over itself.
    for (int i = 0; i < 2; ++i)
      painter.drawText(QRect(c.box.left, c.box.top, c.box.Width(), c.box.Height()),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, decoded);
  }
  QImage drawn = Blank();
  {
    QPainter painter(&drawn);
    QtPageCanvas canvas(painter);
    // Twice, and in between another text, so the second drawing comes from
    // the kept shapes after the painter's font and pen have changed.
    canvas.DrawText(c.box, c.font, colour, text);
    canvas.DrawText({0, 0, 1, 1}, PageFont(0, 1, 1, 6), 0xFFFFFF, "x");
    canvas.DrawText(c.box, c.font, colour, text);
    // The canvas's measured width must equal the horizontal advance QFontMetrics gives for the
    // decoded text.
    EXPECT_EQ(canvas.Measure(c.font, text).width,
              QFontMetrics(QtPageFont(c.font)).horizontalAdvance(decoded));
  }
  EXPECT_EQ(DifferingPixels(drawn, expected), 0);
  // Without this check, two blank images would also match.
  EXPECT_GT(DifferingPixels(drawn, Blank()), 0) << "the text must have drawn something";
}

// The cases cover fixed and proportional faces, kanji and half-width kana, the default font,
// clipping at the right and at the bottom, and a line feed and a tab, which must stay on one line
// as under the reference's single-line flag.
const TextCase kTextCases[] = {
    {"OddsNumber", PageFont(1, 0, 0, 1), "123.4", {10, 10, 80, 22}},
    {"Ampersand", PageFont(1, 0, 0, 3), "A&B \"q\"", {10, 10, 200, 40}},
    {"KanjiAndKana", PageFont(1, 0, 0, 1), "第１回 東京 サンプルステークス", {4, 4, 236, 20}},
    {"HalfWidthKana", PageFont(1, 0, 0, 1), "ｻﾝﾌﾟﾙ", {4, 4, 200, 20}},
    {"ProportionalBold", PageFont(0, 0, 1, 4), "Wide and iiii", {4, 4, 236, 40}},
    {"MinchoLarge", PageFont(0, 1, 0, 6), "明朝 20pt", {4, 4, 236, 56}},
    {"DefaultFont", nullptr, "9pt Gothic", {4, 4, 200, 20}},
    {"ClippedAtTheRight", PageFont(1, 0, 0, 1), "■■■■■■", {10, 10, 40, 22}},
    {"ClippedAtTheBottom", PageFont(1, 0, 0, 3), "Tall", {10, 10, 200, 16}},
    {"LineFeedStaysOneLine", PageFont(1, 0, 0, 1), "父\n1990", {4, 4, 200, 40}},
    {"Tab", PageFont(1, 0, 0, 1), "a\tb", {4, 4, 200, 40}},
};

INSTANTIATE_TEST_SUITE_P(Texts, ShapedTextDrawing, testing::ValuesIn(kTextCases), PrintCase);

// Asking twice for the same font and bytes returns the same object. nullptr resolves to the same
// entry as PageFont(1, 0, 0, 1), and the bold font gets an entry of its own.
TEST(ShapedTexts, KeepsEachTextOncePerFont) {
  test_support::EnsureGuiApp();
  ShapedTexts texts;
  const ShapedText& first = texts.Get(PageFont(1, 0, 0, 1), "12.5");
  EXPECT_EQ(&texts.Get(PageFont(1, 0, 0, 1), "12.5"), &first);
  EXPECT_EQ(&texts.Get(nullptr, "12.5"), &first) << "nullptr is the 9-point fixed Gothic";
  EXPECT_NE(&texts.Get(PageFont(1, 0, 1, 1), "12.5"), &first);
  EXPECT_EQ(first.text, QStringLiteral("12.5"));
  EXPECT_NE(first.layout, nullptr);
  // A text holding a line feed gets no layout.
  EXPECT_EQ(texts.Get(nullptr, "a\nb").layout, nullptr);
}

TEST(ShapedTexts, TextsPastTheMostAreShapedAllTheSame) {
  test_support::EnsureGuiApp();
  // With room for two texts, "1" and "22" are kept. Later texts, including "333" asked for twice,
  // still come back with their text, width and layout, while "1" keeps its address.
  ShapedTexts texts(2);
  PageFontHandle font = PageFont(1, 0, 0, 1);
  const QFontMetrics metrics(QtPageFont(font));
  const ShapedText& one = texts.Get(font, "1");
  texts.Get(font, "22");
  for (const char* text : {"333", "4444", "333"}) {
    const ShapedText& past = texts.Get(font, text);
    EXPECT_EQ(past.text, QString::fromLatin1(text));
    EXPECT_EQ(past.width, metrics.horizontalAdvance(QString::fromLatin1(text))) << text;
    EXPECT_NE(past.layout, nullptr);
  }
  EXPECT_EQ(&texts.Get(font, "1"), &one) << "the kept texts stay";
  EXPECT_EQ(one.text, QStringLiteral("1"));
}

}  // namespace
}  // namespace ruv
