// The page canvas: the drawing surface the page renderer draws through, in
// device pixels. The viewer's version draws with QPainter
// (qt/qt_page_canvas.h); tests and benchmarks use RecordingCanvas. The
// primitives keep the conventions the pages were designed with, so that a
// page looks the same pixel for pixel on any canvas:
// - rectangles leave out their right and bottom edges;
// - a line leaves out its end point;
// - text is placed by the top-left of its line box and never interprets
//   '&' or control characters;
// - colours are COLORREF values.
// A canvas can measure text too: table cells align their text by the width
// the canvas will draw it at.
#pragma once

#include <string_view>

#include "viewer/engine/page/page_geometry.h"
#include "viewer/engine/page/text_measurer.h"

namespace ruv {

class PageCanvas : public TextMeasurer {
 public:
  // Fills `rect`, right and bottom edges left out. Nothing for an empty rect.
  virtual void FillRect(const PageRect& rect, ColourRef colour) = 0;

  // A 1-pixel line from `from` up to, but leaving out, `to`. The renderer
  // draws only horizontal and vertical lines.
  virtual void DrawLine(PagePoint from, PagePoint to, ColourRef colour) = 0;

  // One line of `text` (CP932) in `font` and `colour`, its top-left at the
  // top-left of `box`, clipped to `box`.
  virtual void DrawText(const PageRect& box, PageFontHandle font, ColourRef colour,
                        std::string_view text) = 0;

  // The picture named `image` stretched into `rect`; nothing when the
  // canvas cannot find it.
  virtual void DrawImage(const PageRect& rect, std::string_view image) = 0;

  // Narrows all drawing to `rect` (within any clip already set) until the
  // matching PopClip.
  virtual void PushClip(const PageRect& rect) = 0;
  virtual void PopClip() = 0;
};

}  // namespace ruv
