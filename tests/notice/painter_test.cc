/*
 * Checks, pixel by pixel, how laid-out notices are painted: link colours and underlines, raised
 * and lowered text, bullets, paragraph bands, table cells, rules, the body fill and highlighting.
 * Each test lays out markup through the PainterTest fixture with the real fonts and paints it onto
 * a white host. It then reads pixels back from the QImage, mostly inside the box of a laid-out
 * item picked by its index in the renderer's item list. Those indexes depend on how the renderer
 * splits markup into items, so a change there moves what every test looks at.
 */
#include "downloader/notice/notice_painter.h"

#include <gtest/gtest.h>

#include "notice/widget_app.h"

namespace notice {
namespace {

// Opaque white with full alpha, the form QImage::pixel returns, so pixel comparisons match
// exactly.
constexpr QRgb kWhiteHost = 0xFFFFFFFF;

// A notice laid out and painted with the real fonts on a white host.
class PainterTest : public testing::Test {
 protected:
  void SetUp() override { notice_test::EnsureWidgetApp(); }

  // The width is set before Render so that wrapping uses it. renderer_ stays filled after
  // painting, so tests can look up items and repaint without a new layout.
  QImage Paint(std::u16string_view source, int32_t width = 300) {
    renderer_.layout_width = width;
    LayoutServices services;
    services.measurer = &fonts_;
    renderer_.Render(source, services);
    PaintContext context;
    context.fonts = &fonts_;
    return RenderNoticeImage(renderer_, QColor::fromRgb(kWhiteHost), context);
  }
  // at() throws on an index past the items, so a changed item split fails the test instead of
  // reading past the list.
  const atag& Item(size_t index) const { return *renderer_.items().at(index); }

  QtFonts fonts_;
  TMhMiniHtml2 renderer_;
};

// image.valid skips positions outside the image, so areas that reach past its edges can still be
// counted.
int CountColour(const QImage& image, const QRect& area, QRgb colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.valid(x, y) && image.pixel(x, y) == colour) ++count;
    }
  }
  return count;
}

// Pixels that are neither the host's white nor `background`: the ink.
int CountInk(const QImage& image, const QRect& area, QRgb background = kWhiteHost) {
  // No bounds check here: callers pass item boxes or single rows already clipped by FirstInkRow.
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (pixel != kWhiteHost && pixel != background) ++count;
    }
  }
  return count;
}

QRect Box(const atag& item) { return QRect(item.x, item.y, item.width, item.height); }

// The topmost row of `area` that holds ink.
int FirstInkRow(const QImage& image, QRect area) {
  // Clipping first keeps each row inside the image, because callers widen item boxes by 20 pixels
  // up and down. Returns -1 when no row holds ink.
  area &= image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    if (CountInk(image, QRect(area.left(), y, area.width(), 1)) > 0) return y;
  }
  return -1;
}

// The most ink in one row of `area`, as a share of its width.
double WidestInkRow(const QImage& image, const QRect& area) {
  int best = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    best = std::max(best, CountInk(image, QRect(area.left(), y, area.width(), 1)));
  }
  // For example, 45 ink pixels in one row of a 50-pixel box give 0.9. An underline spanning the
  // box pushes the value toward 1, while letters alone stay lower.
  return double(best) / area.width();
}

// No pixel may take the font colour #F1FEEF, yet item 0 still has ink. Its box corner stays host
// white.
TEST_F(PainterTest, TransparentColourShowsTheHost) {
  const QImage image = Paint(u"ab <font color=#F1FEEF>cd</font>");
  EXPECT_EQ(CountColour(image, image.rect(), 0xFFF1FEEF), 0);
  EXPECT_GT(CountInk(image, Box(Item(0))), 0);
  EXPECT_EQ(image.pixel(Item(0).x, Item(0).y), kWhiteHost);  // the box's outline
}

// Item 1 is the link word. Before hover it has blue pixels and a row of ink across more than 90%
// of its width, which is the underline. Marking the item hovered and repainting without a new
// layout must turn the link red and leave no blue.
TEST_F(PainterTest, LinkIsBlueUnderlinedAndRedWhenHovered) {
  QImage image = Paint(u"<a href=\"http://x.jp/\">link</a>");
  const QRect box = Box(Item(1));
  EXPECT_GT(CountColour(image, box, 0xFF0000FF), 0);
  EXPECT_GT(WidestInkRow(image, box), 0.9);
  static_cast<aVisTag&>(*renderer_.mutable_items()[1]).hovered = true;
  PaintContext context;
  context.fonts = &fonts_;
  image = RenderNoticeImage(renderer_, QColor::fromRgb(kWhiteHost), context);
  EXPECT_GT(CountColour(image, box, 0xFFFF0000), 0);
  EXPECT_EQ(CountColour(image, box, 0xFF0000FF), 0);
}

// The body tag shifts the link to item 2. With the body text colour equal to the link blue, no ink
// row reaches 90% of the box.
TEST_F(PainterTest, LinkInTheTextColourIsNotUnderlined) {
  const QImage image = Paint(u"<body text=#0000ff><a href=\"http://x.jp/\">link</a>");
  EXPECT_LT(WidestInkRow(image, Box(Item(2))), 0.9);
}

// Boxes are widened 20 pixels up and down so that raised or lowered glyphs are still found. The
// assert on normal rules out -1, the no-ink result, before the comparisons.
TEST_F(PainterTest, SuperscriptIsRaisedAndSubscriptLowered) {
  const QImage image = Paint(u"<font size=20>x<sup>x</sup><sub>x</sub></font>");
  const int normal = FirstInkRow(image, Box(Item(1)).adjusted(0, -20, 0, 20));
  const int sup = FirstInkRow(image, Box(Item(3)).adjusted(0, -20, 0, 20));
  const int sub = FirstInkRow(image, Box(Item(6)).adjusted(0, -20, 0, 20));
  ASSERT_GT(normal, 0);
  EXPECT_LT(sup, normal);
  EXPECT_GT(sub, normal);
}

// The bullet is expected 25 pixels right of and 4 below the list item's corner, 9 pixels a side.
// Only its inner 7 by 7 are black; its corner and the pixel just right of it stay host white.
TEST_F(PainterTest, SquareBulletIsAFilledBlackSquareOfTheFontSize) {
  const QImage image = Paint(u"<ul type=square><li>x</li></ul>");
  const atag& li = Item(1);
  const QRect square(li.x + 25, li.y + 4, 9, 9);
  // The classic rectangle: a one-pixel outline in the background, then black.
  EXPECT_EQ(CountColour(image, square.adjusted(1, 1, -1, -1), 0xFF000000), 7 * 7);
  EXPECT_EQ(image.pixel(square.topLeft()), kWhiteHost);
  EXPECT_EQ(image.pixel(square.right() + 1, square.center().y()), kWhiteHost);
}

// With type=circle the first 50 pixels of the item hold no ink. In an ordered list, the 25-pixel
// strip starting 25 pixels in holds the digit's ink.
TEST_F(PainterTest, CircleTypeShowsNoBulletAndNumbersShowDigits) {
  QImage image = Paint(u"<ul type=circle><li>x</li></ul>");
  EXPECT_EQ(CountInk(image, QRect(Item(1).x, Item(1).y, 50, Item(1).height)), 0);
  image = Paint(u"<ol><li>x</li></ol>");
  EXPECT_GT(CountInk(image, QRect(Item(1).x + 25, Item(1).y, 25, Item(1).height)), 0);
}

// At width 200 the band covers x = 5 to 194, so x = 4 and 195 stay white. It ends on the last row
// of the lowest word and not one row below.
TEST_F(PainterTest, ParagraphBandRunsFromFiveToWidthLessFive) {
  const QImage image = Paint(u"<p bgcolor=#00ff00>ab<br>abcdef</p>", 200);
  const int y = Item(1).y + 1;
  EXPECT_EQ(image.pixel(100, y), 0xFF00FF00);
  EXPECT_EQ(image.pixel(194, y), 0xFF00FF00);
  EXPECT_EQ(image.pixel(195, y), kWhiteHost);
  EXPECT_EQ(image.pixel(4, y), kWhiteHost);
  // Each word's box keeps its transparent outline, which shows the host.
  EXPECT_EQ(image.pixel(Item(1).x, y), kWhiteHost);
  // The band reaches down to the bottom of the lowest word.
  const atag& last = Item(3);
  EXPECT_EQ(image.pixel(150, last.y + last.height - 1), 0xFF00FF00);
  EXPECT_EQ(image.pixel(150, last.y + last.height), kWhiteHost);
}

// The cell's corner pixels are black and the pixels one inside them are red. No pixel anywhere in
// the cell takes the #F1FEEF colour.
TEST_F(PainterTest, CellIsFramedBlackAndFilledWithItsColour) {
  const QImage image = Paint(u"<table><tr><td bgcolor=#ff0000>ab</td></tr></table>");
  const QRect cell = Box(Item(2));
  ASSERT_GT(cell.width(), 10);
  EXPECT_EQ(image.pixel(cell.topLeft()), 0xFF000000);
  EXPECT_EQ(image.pixel(cell.bottomRight()), 0xFF000000);
  EXPECT_EQ(image.pixel(cell.left() + 1, cell.top() + 1), 0xFFFF0000);
  EXPECT_EQ(image.pixel(cell.right() - 1, cell.bottom() - 1), 0xFFFF0000);
  EXPECT_EQ(CountColour(image, cell, 0xFFF1FEEF), 0);
}

// top is five pixels below the rule item's top. The outline is black on rows top and top + 3, grey
// at top + 1, and host white at top + 4 below the bar.
TEST_F(PainterTest, NoshadeRuleIsAGreyBarWithABlackOutline) {
  const QImage image = Paint(u"<hr noshade>", 200);
  const int top = Item(0).y + 5;
  // Width 190 on 200: margin 5; the bar runs to 200 + 5 - 5 - 5 = 195.
  EXPECT_EQ(image.pixel(5, top), 0xFF000000);
  EXPECT_EQ(image.pixel(194, top + 3), 0xFF000000);
  EXPECT_EQ(image.pixel(195, top + 1), kWhiteHost);
  EXPECT_EQ(image.pixel(100, top + 1), 0xFF808080);
  EXPECT_EQ(image.pixel(100, top + 4), kWhiteHost);
}

// The body colour reaches both image corners, not just the area behind the text.
TEST_F(PainterTest, BodyColourFillsTheDocument) {
  const QImage image = Paint(u"<body bgcolor=#123456>x");
  EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), 0xFF123456);
  EXPECT_EQ(image.pixel(0, 0), 0xFF123456);
}

// kHighlight has no alpha of its own, so it is made opaque before comparing it with pixels; more
// than 10 of them must fall inside the word's box.
TEST_F(PainterTest, SelectedWordIsHighlighted) {
  const QImage image = Paint(u"<hi>word</hi>");
  EXPECT_GT(CountColour(image, Box(Item(1)), 0xFF000000 | kHighlight), 10);
}

}  // namespace
}  // namespace notice
