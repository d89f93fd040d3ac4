#include "viewer/engine/qt/qt_page_canvas.h"

#include <QImage>
#include <algorithm>

#include "viewer/engine/qt/qt_colour.h"
#include "viewer/engine/qt/qt_page_fonts.h"

namespace ruv {
namespace {

QRect ToQRect(const PageRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

PageSize QtPageCanvas::Measure(PageFontHandle font, std::string_view text) const {
  const ShapedText& shaped = texts_.Get(font, text);
  return {shaped.width, shaped.height};
}

void QtPageCanvas::FillRect(const PageRect& rect, ColourRef colour) {
  if (rect.IsEmpty()) return;
  painter_.fillRect(ToQRect(rect), ToQColor(colour));
}

void QtPageCanvas::DrawLine(PagePoint from, PagePoint to, ColourRef colour) {
  if (from == to) return;
  if (from.y == to.y) {
    // Leaving out `to`: a line to the right covers from.x..to.x-1, one to
    // the left to.x+1..from.x.
    const int32_t left = from.x < to.x ? from.x : to.x + 1;
    const int32_t right = from.x < to.x ? to.x : from.x + 1;
    FillRect({left, from.y, right, from.y + 1}, colour);
  } else if (from.x == to.x) {
    const int32_t top = from.y < to.y ? from.y : to.y + 1;
    const int32_t bottom = from.y < to.y ? to.y : from.y + 1;
    FillRect({from.x, top, from.x + 1, bottom}, colour);
  } else {
    painter_.save();
    painter_.setPen(QPen(ToQColor(colour), 0));
    painter_.drawLine(from.x, from.y, to.x, to.y);
    painter_.restore();
  }
}

QtPageCanvas::QtPageCanvas(QPainter& painter) : painter_(painter) {
  // Texts set the painter's font and pen; the caller gets its own back.
  painter_.save();
}

QtPageCanvas::~QtPageCanvas() { painter_.restore(); }

void QtPageCanvas::DrawText(const PageRect& box, PageFontHandle font, ColourRef colour,
                            std::string_view text) {
  if (box.IsEmpty() || text.empty()) return;
  // A page paints thousands of texts in a few fonts and colours: the painter
  // keeps them between texts instead of saving and restoring its whole state
  // around each.
  if (!text_state_set_ || font != text_font_) {
    painter_.setFont(QtPageFont(font));
    text_font_ = font;
  }
  if (!text_state_set_ || colour != text_colour_) {
    painter_.setPen(ToQColor(colour));
    text_colour_ = colour;
  }
  text_state_set_ = true;
  const ShapedText& shaped = texts_.Get(font, text);
  const QRect rect = ToQRect(box);
  if (!shaped.layout) {
    // Without Qt::TextShowMnemonic '&' is drawn as it is; TextSingleLine
    // keeps line feeds from breaking the line; the rectangle clips.
    painter_.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shaped.text);
    return;
  }
  // Clipped, as the painter clips its own texts, only when it overflows.
  const bool clip = shaped.width > box.Width() || shaped.height > box.Height();
  if (clip) {
    painter_.save();
    painter_.setClipRect(rect, Qt::IntersectClip);
  }
  shaped.layout->draw(&painter_, rect.topLeft());
  if (clip) painter_.restore();
}

void QtPageCanvas::DrawImage(const PageRect& rect, std::string_view image) {
  const QImage picture(QString::fromUtf8(image.data(), qsizetype(image.size())));
  if (picture.isNull() || rect.IsEmpty()) return;
  painter_.drawImage(ToQRect(rect), picture);
}

void QtPageCanvas::PushClip(const PageRect& rect) {
  painter_.save();
  if (painter_.hasClipping()) {
    painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
  } else {
    painter_.setClipRect(ToQRect(rect));
  }
}

void QtPageCanvas::PopClip() {
  painter_.restore();
  text_state_set_ = false;  // the restore may have brought back another font or pen
}

}  // namespace ruv
