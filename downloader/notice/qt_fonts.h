// Fonts of the notice on Qt: the Windows faces a notice names are mapped to
// the IPA faces installed in their place, and sizes in points become pixel
// sizes at 96 dpi, as the notice was designed for. Also the Qt text measurer.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>

#include "downloader/notice/core/text_measurer.h"

namespace notice {

class QtFonts : public TextMeasurer {
 public:
  // The font for `font`, cached.
  const QFont& Font(const NoticeFont& font) const;
  const QFontMetrics& Metrics(const NoticeFont& font) const;

  int32_t TextWidth(TextView text, const NoticeFont& font) const override;
  int32_t TextHeight(const NoticeFont& font) const override;

 private:
  struct Entry {
    QFont font;
    QFontMetrics metrics;
  };
  const Entry& Get(const NoticeFont& font) const;
  mutable QHash<QString, Entry*> cache_;
  mutable std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace notice
