/*
 * Measures CP932 texts with the QFontMetrics of each table font: MetricsOf builds one per entry
 * from QtPageFont on first use and keeps it, and Measure decodes to UTF-16 and returns the advance
 * and the font height.
 */
#include "viewer/engine/qt/qt_text_measurer.h"

#include <QString>

#include "common/cp932.h"
#include "viewer/engine/qt/qt_page_fonts.h"

namespace ruv {

const QFontMetrics& QtTextMeasurer::MetricsOf(PageFontHandle font) const {
  if (font == nullptr) font = PageFont(1, 0, 0, 1);
  std::optional<QFontMetrics>& slot = metrics_[size_t(font - AllPageFonts().data())];
  if (!slot) slot.emplace(QtPageFont(font));
  return *slot;
}

PageSize QtTextMeasurer::Measure(PageFontHandle font, std::string_view text) const {
  const QFontMetrics& metrics = MetricsOf(font);
  const std::u16string utf16 = cp932::ToUtf16(text);
  const QString s = QString::fromUtf16(utf16.data(), qsizetype(utf16.size()));
  return {metrics.horizontalAdvance(s), metrics.height()};
}

}  // namespace ruv
