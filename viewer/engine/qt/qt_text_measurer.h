// The text measurer over the real page fonts: QFontMetrics of the QFont of
// each page font (qt_page_fonts.h). Widths are whole-pixel advances of the
// decoded CP932 text, heights the font's ascent + descent.
#pragma once

#include <QFontMetrics>
#include <array>
#include <optional>

#include "viewer/engine/page/text_measurer.h"

namespace ruv {

class QtTextMeasurer : public TextMeasurer {
 public:
  PageSize Measure(PageFontHandle font, std::string_view text) const override;

 private:
  const QFontMetrics& MetricsOf(PageFontHandle font) const;

  // One QFontMetrics per table font, made on first use.
  mutable std::array<std::optional<QFontMetrics>, kPageFontCount> metrics_;
};

}  // namespace ruv
