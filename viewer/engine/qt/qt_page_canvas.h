// The page canvas over a QPainter: draws pages into widgets and QImages with
// the real page fonts (qt_page_fonts.h). Rectangles and lines are filled
// pixel rows, so they cover exactly the pixels the page geometry names: a
// rectangle without its right and bottom edges, a line without its end point.
// The painter must be active and stay so while the canvas is used; the
// canvas leaves the painter's state as it found it.
#pragma once

#include <QPainter>

#include "viewer/engine/page/page_canvas.h"
#include "viewer/engine/qt/qt_shaped_texts.h"

namespace ruv {

class QtPageCanvas : public PageCanvas {
 public:
  explicit QtPageCanvas(QPainter& painter);
  ~QtPageCanvas() override;
  QtPageCanvas(const QtPageCanvas&) = delete;
  QtPageCanvas& operator=(const QtPageCanvas&) = delete;

  PageSize Measure(PageFontHandle font, std::string_view text) const override;
  void FillRect(const PageRect& rect, ColourRef colour) override;
  void DrawLine(PagePoint from, PagePoint to, ColourRef colour) override;
  void DrawText(const PageRect& box, PageFontHandle font, ColourRef colour,
                std::string_view text) override;
  void DrawImage(const PageRect& rect, std::string_view image) override;
  void PushClip(const PageRect& rect) override;
  void PopClip() override;

 private:
  QPainter& painter_;
  mutable ShapedTexts texts_;  // measured and drawn from the same shaping
  // The font and colour the painter holds for texts, once text_state_set_.
  bool text_state_set_ = false;
  PageFontHandle text_font_ = nullptr;
  ColourRef text_colour_ = 0;
};

}  // namespace ruv
