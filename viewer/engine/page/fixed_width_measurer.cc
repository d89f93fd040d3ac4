/*
 * Width is the byte count times one cell width, and height is one line.
 */
#include "viewer/engine/page/fixed_width_measurer.h"

namespace ruv {
namespace {

constexpr int kDefaultPixelHeight = PixelHeightForPoints(9);

}  // namespace

PageSize FixedWidthMeasurer::Measure(PageFontHandle font, std::string_view text) const {
  int byte_width = byte_width_;
  int line_height = line_height_;
  // A zero byte width means font-scaled: a nullptr font uses 9 points, which is 12 pixels high and
  // 6 pixels per byte.
  if (byte_width == 0) {
    line_height = font != nullptr ? font->pixel_height : kDefaultPixelHeight;
    byte_width = line_height / 2;
  }
  return {static_cast<int32_t>(text.size()) * byte_width, line_height};
}

}  // namespace ruv
