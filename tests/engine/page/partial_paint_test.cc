// A window paints a page in pieces, wherever it is exposed, at any scroll:
// painted into a grid of pixels, the pieces must add up to the whole paint,
// down to the last frame edge of every table cell, and the page's ground
// must show between the cells and where none was set.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "viewer/engine/page/page_canvas.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/page/page_render.h"

namespace ruv {
namespace {

constexpr ColourRef kUnpainted = 0xFF00FF;

// Fills and lines into a grid of colours, clipped to the grid; texts and
// pictures leave no mark (they are drawn over what the fills paint).
class PixelCanvas : public PageCanvas {
 public:
  PixelCanvas(int32_t width, int32_t height)
      : width_(width), height_(height), pixels_(size_t(width * height), kUnpainted) {}

  ColourRef At(int32_t x, int32_t y) const { return pixels_[size_t(y * width_ + x)]; }
  // Where device pixel (0, 0) lies on the grid.
  void SetOrigin(PagePoint origin) { origin_ = origin; }

  PageSize Measure(PageFontHandle, std::string_view text) const override {
    return {int32_t(text.size()) * 7, 12};
  }
  void FillRect(const PageRect& device, ColourRef colour) override {
    const PageRect rect = device.Offset(origin_.x, origin_.y);
    for (int32_t y = std::max(rect.top, 0); y < std::min(rect.bottom, height_); ++y)
      for (int32_t x = std::max(rect.left, 0); x < std::min(rect.right, width_); ++x)
        pixels_[size_t(y * width_ + x)] = colour;
  }
  void DrawLine(PagePoint from, PagePoint to, ColourRef colour) override {
    if (from.y == to.y) {
      FillRect({std::min(from.x, to.x + 1), from.y, std::max(from.x + 1, to.x), from.y + 1},
               colour);
    } else if (from.x == to.x) {
      FillRect({from.x, std::min(from.y, to.y + 1), from.x + 1, std::max(from.y + 1, to.y)},
               colour);
    }
  }
  void DrawText(const PageRect&, PageFontHandle, ColourRef, std::string_view) override {}
  void DrawImage(const PageRect&, std::string_view) override {}
  void PushClip(const PageRect&) override {}
  void PopClip() override {}

 private:
  int32_t width_, height_;
  std::vector<ColourRef> pixels_;
  PagePoint origin_;
};

// Tables of every shape of cell: flat, raised and sunken cells, a span, cells
// never set, a row with none set, two tables side by side and one of no
// rows, with texts and a rule around them.
PageDocPtr TablesPage() {
  PageFontHandle font = PageFont(1, 0, 0, 1);
  auto doc = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
  NewPageRow(doc.get());
  AddPageText(doc.get(), "tables", PageColour(19), font);
  NewPageRow(doc.get());
  const std::array<int32_t, 4> chars = {2, 5, 3, 4};
  PageTable* a = NewPageTable(doc.get(), font, 5, chars);
  for (int32_t c = 0; c < 4; ++c)
    SetTableCell(doc.get(), a, nullptr, 0, 0x4CBDFF, c, 0, c % 3, kBorderFlat, "12.5");
  SetTableCell(doc.get(), a, nullptr, 0, 0xFFFFFF, 0, 1, 0, kBorderRaised, "r");
  SetTableCellSpan(doc.get(), a, nullptr, 0, 0xC3E4BF, 1, 2, 1, 1, kBorderFlat, "span");
  SetTableCell(doc.get(), a, nullptr, 0, 0xD3D3FF, 2, 2, 2, kBorderSunken, "s");
  SetTableCell(doc.get(), a, nullptr, 0x0000FF, 0xFFFFFF, 3, 4, 0, kBorderFlat, "##40");
  const std::array<int32_t, 2> narrow = {3, 3};
  PageTable* b = NewPageTable(doc.get(), font, 2, narrow);
  SetTableCellSpan(doc.get(), b, nullptr, 0, 0x9FF8FF, 0, 1, 1, 0, kBorderRaised, "wide");
  NewPageTable(doc.get(), font, 0, narrow);
  NewPageRow(doc.get());
  AddPageRule(doc.get());
  NewPageRow(doc.get());
  PageTable* c = NewPageTable(doc.get(), font, 3, narrow);
  SetTableCell(doc.get(), c, nullptr, 0, 0x8080FF, 1, 1, 0, kBorderFlat, "x");
  NewPageRow(doc.get());
  return doc;
}

struct Paint {
  PageRect area;
  PagePoint scroll;
};

// The document painted through `paints` onto one grid the size of the
// document, each paint's area at the document place its scroll shows.
PixelCanvas PaintPieces(const PageDoc& doc, bool use_background, const std::vector<Paint>& paints) {
  PixelCanvas canvas(PageDocWidth(&doc), PageDocHeight(&doc));
  for (const Paint& p : paints) {
    // Device pixels are document pixels less the scroll: the grid's origin
    // follows the scroll, so every piece lands on its document place.
    canvas.SetOrigin(p.scroll);
    RenderPageDoc(canvas, p.area, p.scroll, use_background, &doc);
  }
  return canvas;
}

TEST(PartialPaint, PiecesMatchTheWholePaint) {
  const auto doc = TablesPage();
  const int32_t width = PageDocWidth(doc.get()), height = PageDocHeight(doc.get());
  for (const bool use_background : {true, false}) {
    SCOPED_TRACE(use_background ? "page background" : "white");
    const PixelCanvas whole = PaintPieces(*doc, use_background, {{{0, 0, width, height}, {0, 0}}});

    // Strips one to seven pixels high starting on every row, and columns
    // starting on every pixel, so that each cell, frame and ground line falls
    // on a piece's edge somewhere. The rows are painted as a window scrolled
    // down to them paints its top, and as one scrolled by less paints an
    // area lower down; the columns likewise across.
    for (const int32_t step : {1, 2, 3, 5, 7}) {
      std::vector<Paint> rows, cols;
      for (int32_t y = 0; y < height; y += step) {
        const int32_t high = std::min(step, height - y), lower = y % 11;
        rows.push_back({{0, lower, width, lower + high}, {0, y - lower}});
      }
      for (int32_t x = 0; x < width; x += step) {
        const int32_t wide = std::min(step, width - x), further = x % 13;
        cols.push_back({{further, 0, further + wide, height}, {x - further, 0}});
      }
      for (const auto* pieces : {&rows, &cols}) {
        const PixelCanvas painted = PaintPieces(*doc, use_background, *pieces);
        for (int32_t y = 0; y < height; ++y)
          for (int32_t x = 0; x < width; ++x)
            ASSERT_EQ(painted.At(x, y), whole.At(x, y))
                << (pieces == &rows ? "rows" : "columns") << " of " << step << " at " << x << ","
                << y;
      }
    }
  }
}

TEST(PartialPaint, GroundShowsBetweenCellsAndWhereNoneWasSet) {
  const auto doc = TablesPage();
  const PageTable& a = std::get<PageTable>(*doc->rows[1].items[0]);
  const PixelCanvas page =
      PaintPieces(*doc, true, {{{0, 0, PageDocWidth(doc.get()), PageDocHeight(doc.get())}, {0, 0}}});
  const ColourRef ground = doc->background;
  const PageRect first = a.Cell(0, 0).rect;
  EXPECT_EQ(page.At(first.left, first.top), 0x4CBDFFu);
  EXPECT_EQ(page.At(first.right + 2, first.top), 0x4CBDFFu) << "the frame's right edge";
  EXPECT_EQ(page.At(first.right + 3, first.top), ground) << "the line between two cells";
  EXPECT_EQ(page.At(first.left, first.bottom + 2), 0x4CBDFFu) << "the frame's bottom edge";
  EXPECT_EQ(page.At(first.left, first.bottom + 3), ground) << "the line between two rows";
  EXPECT_EQ(page.At(a.rect.left, a.rect.top), ground) << "the table's corner";
  const PageRect unset = a.Cell(3, 1).rect;
  EXPECT_EQ(page.At(unset.left, unset.top), ground) << "a cell never set";
  const int32_t column_line = a.Cell(1, 2).rect.left - 3;
  EXPECT_EQ(page.At(column_line, a.Cell(1, 1).rect.top), 0xC3E4BFu)
      << "the span covers the line between its columns";
  EXPECT_EQ(page.At(column_line, a.Cell(0, 1).rect.top), ground);
}

}  // namespace
}  // namespace ruv
