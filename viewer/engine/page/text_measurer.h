// The text measurer: how the page layout learns the extent of a text in a
// page font. The engine holds no fonts of its own; the viewer installs a
// measurer over the real fonts (qt/qt_text_measurer.h) as the screen's, and
// tests use FixedWidthMeasurer so layouts do not depend on the machine.
#pragma once

#include <string_view>

#include "viewer/engine/page/page_fonts.h"
#include "viewer/engine/page/page_geometry.h"

namespace ruv {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;

  // The extent of `text` (CP932 bytes, one line: control characters are not
  // interpreted) in `font`: its advance width and the font's line height
  // (ascent + descent), as GetTextExtentPoint32 reports them. A nullptr font
  // means the measurer's default font. An empty text has width 0 and the line
  // height.
  virtual PageSize Measure(PageFontHandle font, std::string_view text) const = 0;
};

// The measurer used for documents that name none (the "screen's"). Until one
// is installed it is a FixedWidthMeasurer with the font-scaled widths.
const TextMeasurer& ScreenTextMeasurer();

// Installs `measurer` as the screen's; nullptr restores the built-in one.
// The measurer must outlive its use. GUI thread only, like all page building.
void SetScreenTextMeasurer(const TextMeasurer* measurer);

}  // namespace ruv
