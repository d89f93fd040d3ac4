// How the layout measures text: one small interface, a Qt version on the
// painting side and a fixed-width fake for tests, so layout numbers do not
// depend on the fonts of the machine.
#pragma once

#include <cstdint>

#include "downloader/notice/core/current_state.h"
#include "downloader/notice/core/text.h"

namespace notice {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width in pixels of `text` (no line breaks in it) in `font`.
  virtual int32_t TextWidth(TextView text, const NoticeFont& font) const = 0;
  // Height in pixels of a line of `font`.
  virtual int32_t TextHeight(const NoticeFont& font) const = 0;
};

// Every character is as wide as the font size in points, a line is the size
// plus 3: a 9-point word of 4 characters is 36 x 12.
class FixedWidthMeasurer : public TextMeasurer {
 public:
  int32_t TextWidth(TextView text, const NoticeFont& font) const override {
    return static_cast<int32_t>(text.size()) * font.size;
  }
  int32_t TextHeight(const NoticeFont& font) const override { return font.size + 3; }
};

}  // namespace notice
