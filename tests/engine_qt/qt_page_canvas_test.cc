// Pages drawn into QImages through the QPainter canvas: which pixels each
// rectangle, line, frame and text covers, checked pixel by pixel, and
// screenshots of drawn pages saved to the artefact folder for people to look at.
#include "viewer/engine/qt/qt_page_canvas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <array>
#include <string>

#include "common/cp932.h"
#include "support/gui_app.h"
#include "support/sample_page.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/page/page_render.h"
#include "viewer/engine/qt/qt_colour.h"
#include "viewer/engine/qt/qt_page_fonts.h"

namespace ruv {
namespace {

// Every image is filled with this colour before drawing, and no test draws with it, so any pixel
// still holding it was left untouched by the drawing.
constexpr ColourRef kUnpainted = 0xFF00FF;

// SetUp creates the real page fonts and TearDown deletes them, so every test here measures and
// draws text with them.
class QtCanvas : public testing::Test {
 protected:
  void SetUp() override {
    test_support::EnsureGuiApp();
    CreatePageFonts();
  }
  void TearDown() override { DeletePageFonts(); }

  // A QImage of the given size in kUnpainted, drawn into by `draw`.
  template <typename Draw>
  static QImage Paint(int width, int height, Draw draw) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQColor(kUnpainted));
    QPainter painter(&image);
    QtPageCanvas canvas(painter);
    draw(canvas);
    // The painter is ended before the image is returned, so the returned image holds all the
    // drawing.
    painter.end();
    return image;
  }

  // Reads a pixel back as a ColourRef, so it compares directly with the colours given to the
  // canvas.
  static ColourRef At(const QImage& image, int x, int y) {
    return FromQColor(QColor(image.pixel(x, y)));
  }

  // Saves under RUV_ARTIFACT_DIR/pages and creates that folder first; a failed save fails the test
  // and names the file.
  static void Save(const QImage& image, const char* name) {
    const QString dir = QString::fromUtf8(RUV_ARTIFACT_DIR) + "/pages";
    QDir().mkpath(dir);
    ASSERT_TRUE(image.save(dir + "/" + name)) << name;
  }
};

// The left half is rendered with the flag true and shows PageColour(2), read back as 0xF6F6F6. The
// right half is rendered with the flag false and comes out plain white.
TEST_F(QtCanvas, BackgroundIsThePageColourOrWhite) {
  auto doc = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
  const QImage page = Paint(20, 20, [&](PageCanvas& c) {
    RenderPageDoc(c, {0, 0, 10, 20}, {0, 0}, true, doc.get());
    RenderPageDoc(c, {10, 0, 20, 20}, {0, 0}, false, doc.get());
  });
  EXPECT_EQ(At(page, 0, 0), 0xF6F6F6u);
  EXPECT_EQ(At(page, 9, 19), 0xF6F6F6u);
  EXPECT_EQ(At(page, 10, 0), 0xFFFFFFu);
  EXPECT_EQ(At(page, 19, 19), 0xFFFFFFu);
}

TEST_F(QtCanvas, RectanglesLeaveOutTheirRightAndBottomEdges) {
  // The rect {2, 3, 5, 7} covers x 2 to 4 and y 3 to 6: its left and top edges are included, its
  // right and bottom edges left out.
  const QImage page = Paint(10, 10, [](PageCanvas& c) { c.FillRect({2, 3, 5, 7}, 0x4CBDFF); });
  EXPECT_EQ(At(page, 2, 3), 0x4CBDFFu);
  EXPECT_EQ(At(page, 4, 6), 0x4CBDFFu);
  EXPECT_EQ(At(page, 5, 6), kUnpainted);
  EXPECT_EQ(At(page, 4, 7), kUnpainted);
  // Reads the raw QColor to check the byte order. 0x4CBDFF keeps red in its low byte, so red is
  // 0xFF and blue 0x4C.
  EXPECT_EQ(page.pixelColor(2, 3), QColor(0xFF, 0xBD, 0x4C)) << "COLORREF holds red low";
}

TEST_F(QtCanvas, LinesLeaveOutTheirEndPoint) {
  const QImage page = Paint(20, 20, [](PageCanvas& c) {
    DrawDoubleLine(c, 0x0000FF, 0x00FF00, 2, 2, 10);  // light red below, green above
    c.DrawLine({15, 10}, {12, 10}, 0xFF0000);         // leftwards
    c.DrawLine({18, 15}, {18, 12}, 0xFF0000);         // upwards
  });
  // Starting at x 2 with length 10, the double line covers x 2 to 11 and stops before 12. The
  // green line lies on y 2 and the other on y 3.
  EXPECT_EQ(At(page, 2, 2), 0x00FF00u);
  EXPECT_EQ(At(page, 11, 2), 0x00FF00u);
  EXPECT_EQ(At(page, 12, 2), kUnpainted);
  EXPECT_EQ(At(page, 2, 3), 0x0000FFu);
  EXPECT_EQ(At(page, 12, 3), kUnpainted);
  // Drawn leftwards from 15 to 12, the line paints its start point 15 but not its end point 12.
  // The upward line likewise covers y 15 to 13 and leaves 12.
  EXPECT_EQ(At(page, 15, 10), 0xFF0000u);
  EXPECT_EQ(At(page, 13, 10), 0xFF0000u);
  EXPECT_EQ(At(page, 12, 10), kUnpainted);
  EXPECT_EQ(At(page, 18, 13), 0xFF0000u);
  EXPECT_EQ(At(page, 18, 12), kUnpainted);
}

TEST_F(QtCanvas, FramesIncludeTheirCorners) {
  const QImage page = Paint(12, 12, [](PageCanvas& c) {
    DrawRaisedFrame(c, 0xFFFFFF, 0x000000, {2, 2, 8, 8});
    DrawSunkenFrame(c, 0xFFFFFF, 0x000000, {9, 9, 11, 11});
  });
  // The raised frame {2, 2, 8, 8} is light on its top and left and dark on its right and bottom.
  // Unlike a filled rectangle, it also paints its far corner pixel (8, 8).
  EXPECT_EQ(At(page, 2, 2), 0xFFFFFFu);  // top left: light
  EXPECT_EQ(At(page, 5, 2), 0xFFFFFFu);
  EXPECT_EQ(At(page, 2, 5), 0xFFFFFFu);
  EXPECT_EQ(At(page, 8, 8), 0x000000u);  // bottom right corner drawn, in dark
  EXPECT_EQ(At(page, 8, 2), 0x000000u);  // the right line covers the top right corner
  EXPECT_EQ(At(page, 2, 8), 0x000000u);
  EXPECT_EQ(At(page, 9, 2), kUnpainted);
  EXPECT_EQ(At(page, 5, 5), kUnpainted);
  // The sunken frame swaps the two colours: its top-left corner is dark and its bottom-right
  // corner light.
  EXPECT_EQ(At(page, 9, 9), 0x000000u);    // sunken: dark top left
  EXPECT_EQ(At(page, 11, 11), 0xFFFFFFu);  // light bottom right
}

// Counts the pixels of `rect` darker than mid grey.
int DarkPixels(const QImage& image, const PageRect& rect) {
  int dark = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) dark += qGray(image.pixel(x, y)) < 128;
  }
  return dark;
}

TEST_F(QtCanvas, TableCellsShowThePageBetweenThemAndBarsFillTheirShare) {
  auto doc = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
  NewPageRow(doc.get());
  // The two columns are 4 and 10 characters wide. The first cell is empty on a coloured ground;
  // the second holds "##50", which is drawn as a bar over half of its cell in the text colour.
  const std::array<int32_t, 2> chars = {4, 10};
  PageTable* table = NewPageTable(doc.get(), PageFont(1, 0, 0, 1), 1, chars);
  SetTableCell(doc.get(), table, nullptr, 0x000000, 0x4CBDFF, 0, 0, 0, kBorderFlat, "");
  SetTableCell(doc.get(), table, nullptr, 0x0000FF, 0xFFFFFF, 1, 0, 0, kBorderFlat, "##50");
  const PageRect a = table->Cell(0, 0).rect;
  const PageRect b = table->Cell(0, 1).rect;
  const QImage page = Paint(200, 40, [&](PageCanvas& c) {
    RenderPageDoc(c, {0, 0, 200, 40}, {0, 0}, true, doc.get());
  });
  // Cell a is filled and framed up to 2 pixels beyond its text area; the
  // column after that shows the page; then cell b begins its frame.
  EXPECT_EQ(At(page, a.right + 2, a.top), 0x4CBDFFu);
  // One pixel further out, at a.right + 3, the page colour shows in the gap between the two cells.
  EXPECT_EQ(At(page, a.right + 3, a.top), 0xF6F6F6u);
  EXPECT_EQ(At(page, b.left - 2, b.top), 0xFFFFFFu);
  // Three pixels above the text area the page shows again, so the fill reaches two pixels up, just
  // as it reaches two pixels to the right.
  EXPECT_EQ(At(page, a.left, a.top - 3), 0xF6F6F6u);
  EXPECT_EQ(At(page, a.left - 2, a.bottom + 2), 0x4CBDFFu);
  EXPECT_EQ(At(page, a.left, a.bottom + 3), 0xF6F6F6u);
  // The bar ends at the cell's middle. For a cell starting at x 100 and 80 wide, half is 140, so
  // pixel 139 is bar and 140 is the cell's white. Below, the bar reaches b.bottom - 1 and the
  // margin under it is white.
  const int half = b.left + b.Width() / 2;
  EXPECT_EQ(At(page, half - 1, b.top), 0x0000FFu);
  EXPECT_EQ(At(page, half, b.top), 0xFFFFFFu);
  EXPECT_EQ(At(page, b.left, b.bottom - 1), 0x0000FFu);
  EXPECT_EQ(At(page, b.left, b.bottom), 0xFFFFFFu);
}

TEST_F(QtCanvas, TextHangsFromTheTopOfItsBoxAndIsClippedToIt) {
  // Two full-width squares draw solid dark glyphs, so counting dark pixels shows where the text
  // landed.
  const std::string block = cp932::FromUtf8("■■");
  const QImage page = Paint(60, 40, [&](PageCanvas& c) {
    c.FillRect({0, 0, 60, 40}, 0xFFFFFF);
    c.DrawText({10, 10, 34, 22}, PageFont(1, 0, 0, 1), 0x000000, block);
  });
  // Placed by its top: the glyphs fill much of the 12-pixel line box, and
  // nothing lands above or below it.
  EXPECT_GT(DarkPixels(page, {10, 10, 34, 22}), 100);
  EXPECT_EQ(DarkPixels(page, {0, 0, 60, 10}), 0);
  EXPECT_EQ(DarkPixels(page, {0, 22, 60, 40}), 0);

  const QImage clipped = Paint(60, 40, [&](PageCanvas& c) {
    c.FillRect({0, 0, 60, 40}, 0xFFFFFF);
    // This box is only 6 pixels wide, narrower than the text, so the glyphs must stop at x 16.
    c.DrawText({10, 10, 16, 22}, PageFont(1, 0, 0, 1), 0x000000, block);
  });
  EXPECT_GT(DarkPixels(clipped, {10, 10, 16, 22}), 20);
  EXPECT_EQ(DarkPixels(clipped, {16, 0, 60, 40}), 0);
}

TEST_F(QtCanvas, CentredTextWiderThanItsCellStartsAtTheLeftAndIsCut) {
  auto doc = NewPageDoc(0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
  NewPageRow(doc.get());
  const std::array<int32_t, 1> chars = {2};
  PageTable* table = NewPageTable(doc.get(), PageFont(1, 0, 0, 1), 1, chars);
  // Four full-width characters in a column two characters wide are too wide to centre, so the text
  // starts at the cell's left edge and is cut at its right.
  SetTableCell(doc.get(), table, nullptr, 0x000000, 0xFFFFFF, 0, 0, 1, kBorderFlat,
               cp932::FromUtf8("■■■■"));
  const PageRect cell = table->Cell(0, 0).rect;
  const QImage page = Paint(100, 40, [&](PageCanvas& c) {
    RenderPageDoc(c, {0, 0, 100, 40}, {0, 0}, true, doc.get());
  });
  // Ink within 3 pixels of the left edge shows the text began there; no ink past the right edge
  // shows it was cut.
  EXPECT_GT(DarkPixels(page, {cell.left, cell.top, cell.left + 3, cell.bottom}), 0);
  EXPECT_EQ(DarkPixels(page, {cell.right, 0, 100, 40}), 0);
}

TEST_F(QtCanvas, AmpersandIsAnOrdinaryCharacter) {
  const QImage page = Paint(40, 20, [](PageCanvas& c) {
    c.FillRect({0, 0, 40, 20}, 0xFFFFFF);
    // A lone "&" must leave ink of its own within the first ten pixels.
    c.DrawText({2, 2, 40, 20}, PageFont(1, 0, 0, 3), 0x000000, "&");
  });
  EXPECT_GT(DarkPixels(page, {2, 2, 12, 20}), 5);
}

TEST_F(QtCanvas, SamplePageScreenshot) {
  auto doc = test_support::BuildSamplePage();
  // The 8 extra pixels on each axis reach past the page's measured size, so the edges of the
  // drawing fit inside the image.
  const int width = PageDocWidth(doc.get()) + 8, height = PageDocHeight(doc.get()) + 8;
  const QImage page = Paint(width, height, [&](PageCanvas& c) {
    RenderPageDoc(c, {0, 0, width, height}, {0, 0}, true, doc.get());
  });
  EXPECT_EQ(At(page, 0, 0), 0xF6F6F6u);
  Save(page, "sample_page.png");
  // Scrolled by half a page, painted in two halves: the same pixels as one paint.
  const int half = height / 2;
  const QImage whole = Paint(width, half, [&](PageCanvas& c) {
    RenderPageDoc(c, {0, 0, width, half}, {0, half}, true, doc.get());
  });
  const QImage parts = Paint(width, half, [&](PageCanvas& c) {
    RenderPageDoc(c, {0, 0, width, half / 2}, {0, half}, true, doc.get());
    RenderPageDoc(c, {0, half / 2, width, half}, {0, half}, true, doc.get());
  });
  Save(whole, "sample_page_scrolled.png");
  EXPECT_EQ(whole, parts);
}

// A page shaped like the viewer's record pages, drawn with the real fonts:
// a title, a table of labelled columns with coloured first cells, right-
// aligned numbers and bars, a rule and a pedigree block.
TEST_F(QtCanvas, TablePageScreenshot) {
  // Page texts are CP932 bytes, so each UTF-8 literal is converted first.
  const auto sjis = [](const char* utf8) { return cp932::FromUtf8(utf8); };
  PageFontHandle font = PageFont(1, 0, 0, 1);
  auto doc = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
  NewPageRow(doc.get());
  AddPageText(doc.get(), sjis("第１回 東京 ３日 １１Ｒ サンプルステークス"), PageColour(19),
              PageFont(1, 0, 1, 2));
  NewPageRow(doc.get());
  const std::array<int32_t, 5> chars = {2, 18, 4, 6, 10};
  const char* heads[] = {"枠", "馬名", "斤量", "オッズ", "指数"};
  PageTable* table = NewPageTable(doc.get(), font, 9, chars);
  for (int c = 0; c < 5; ++c) {
    SetTableCell(doc.get(), table, nullptr, PageColour(18), PageColour(3), c, 0, 1, kBorderFlat,
                 sjis(heads[c]));
  }
  // One colour per frame, for rows 1 to 8 in order.
  const ColourRef frames[] = {0xFFFFFF, 0xD2D2D2, 0x8080FF, 0xFFD5AF,
                              0x9FF8FF, 0xC3E4BF, 0x4CBDFF, 0xD3D3FF};
  for (int r = 1; r <= 8; ++r) {
    SetTableCell(doc.get(), table, nullptr, PageColour(19), frames[r - 1], 0, r, 1, kBorderFlat,
                 std::to_string(r));
    SetTableCell(doc.get(), table, nullptr, PageColour(18), PageColour(0), 1, r, 0, kBorderFlat,
                 sjis(r % 2 ? "サンプルホース" : "テストランナー＆Ｃｏ"));
    SetTableCell(doc.get(), table, nullptr, PageColour(19), PageColour(0), 2, r, 2, kBorderFlat,
                 r % 3 ? "57.0" : "55.5");
    SetTableCell(doc.get(), table, nullptr, PageColour(19), PageColour(0), 3, r, 2, kBorderFlat,
                 std::to_string(r * 37 % 100) + "." + std::to_string(r));
    // "##" + r * 12 gives bars from 12 percent in row 1 to 96 percent in row 8.
    SetTableCell(doc.get(), table, nullptr, 0x0000C0, PageColour(0), 4, r, 0, kBorderFlat,
                 "##" + std::to_string(r * 12));
  }
  NewPageRow(doc.get());
  AddPageRule(doc.get());
  NewPageRow(doc.get());
  PedigreeBlock3* block = NewPedigreeBlock3(doc.get(), font);
  const char* names[] = {"父サンプル", "母テスト", "父父", "父母", "母父", "母母"};
  for (int i = 0; i < 6; ++i) {
    SetPedigreeCell3(doc.get(), block, font, PageColour(19), PageColour(0), i, sjis(names[i]));
  }
  NewPageRow(doc.get());
  const int width = PageDocWidth(doc.get()) + 8, height = PageDocHeight(doc.get()) + 8;
  const QImage page = Paint(width, height, [&](PageCanvas& c) {
    RenderPageDoc(c, {0, 0, width, height}, {0, 0}, true, doc.get());
  });
  // Row 3's first cell must show the third frame colour, 0x8080FF, at its rect's top-left pixel.
  EXPECT_EQ(At(page, table->Cell(3, 0).rect.left, table->Cell(3, 0).rect.top), 0x8080FFu);
  Save(page, "table_page.png");
}

}  // namespace
}  // namespace ruv
