// Points, sizes, rectangles and colours of a page, in pixels. Rectangles follow
// the Windows convention the pages were designed with: {left, top, right,
// bottom}, where a filled rectangle covers left..right-1 and top..bottom-1.
// Colours are COLORREF values (0x00BBGGRR), the byte order the colour tables
// are written in; convert them explicitly when handing them to a toolkit.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace ruv {

struct PagePoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

struct PageSize {
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const PageSize&, const PageSize&) = default;
};

struct PageRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  PageRect Inflated(int32_t d) const { return {left - d, top - d, right + d, bottom + d}; }
  PageRect Offset(int32_t dx, int32_t dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  // True when the two share at least one pixel (IntersectRect's answer).
  bool Intersects(const PageRect& o) const {
    return std::max(left, o.left) < std::min(right, o.right) &&
           std::max(top, o.top) < std::min(bottom, o.bottom);
  }
  friend bool operator==(const PageRect&, const PageRect&) = default;
};

// A Windows COLORREF: red in the low byte, then green, then blue.
using ColourRef = uint32_t;

constexpr ColourRef MakeColourRef(uint8_t red, uint8_t green, uint8_t blue) {
  return ColourRef(red) | ColourRef(green) << 8 | ColourRef(blue) << 16;
}
constexpr uint8_t RedOf(ColourRef c) { return uint8_t(c & 0xFF); }
constexpr uint8_t GreenOf(ColourRef c) { return uint8_t((c >> 8) & 0xFF); }
constexpr uint8_t BlueOf(ColourRef c) { return uint8_t((c >> 16) & 0xFF); }

// Text forms for dumps and test messages: "(left,top)-(right,bottom)" and
// six hex digits of the COLORREF ("2A2A2A").
std::string FormatRect(const PageRect& rect);
std::string FormatColour(ColourRef colour);

}  // namespace ruv
