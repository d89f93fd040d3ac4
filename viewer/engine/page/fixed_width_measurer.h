// A text measurer with one width per byte of CP932 text, so a double-byte
// character is twice as wide as an ASCII one, as in the fixed-pitch faces.
// Layouts measured with it are the same on every machine: the tests, page
// dumps and benchmarks use it.
#pragma once

#include "viewer/engine/page/text_measurer.h"

namespace ruv {

class FixedWidthMeasurer : public TextMeasurer {
 public:
  // Font-scaled: a byte is half the font's pixel height wide and a line is
  // the pixel height high (12 pixels for a 9-point font, 6 per byte); a
  // nullptr font measures as the 9-point one.
  FixedWidthMeasurer() = default;
  // The same cell for every font: `byte_width` per byte, `line_height` high.
  FixedWidthMeasurer(int byte_width, int line_height)
      : byte_width_(byte_width), line_height_(line_height) {}

  PageSize Measure(PageFontHandle font, std::string_view text) const override;

 private:
  int byte_width_ = 0;  // 0: scaled by the font
  int line_height_ = 0;
};

}  // namespace ruv
