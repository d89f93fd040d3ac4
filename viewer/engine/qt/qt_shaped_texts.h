// The texts one paint draws, each shaped once: a page repeats its odds,
// numbers and labels many times over, and shaping a text costs more than
// drawing its glyphs. A text is laid out once as a single line and kept as
// its layout with its advance width; measuring and drawing it, again and
// again, then only read and place the glyphs. Texts with control characters
// are left to the painter's own text drawing, which turns line feeds and tabs
// into something else.
#pragma once

#include <QString>
#include <QTextLayout>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "viewer/engine/page/page_fonts.h"
#include "viewer/engine/qt/qt_text_measurer.h"

namespace ruv {

struct ShapedText {
  QString text;
  int width = 0;   // advance, as QFontMetrics::horizontalAdvance gives it
  int height = 0;  // the font's ascent + descent
  // The text laid out as one line from (0, 0), its shapes kept; null when
  // the painter draws the text itself.
  std::unique_ptr<QTextLayout> layout;
};

class ShapedTexts {
 public:
  // Enough for the largest page; a page past it is drawn all the same, its
  // further texts shaped each time they are drawn.
  static constexpr size_t kMostTexts = 16384;

  explicit ShapedTexts(size_t most_texts = kMostTexts) : most_texts_(most_texts) {}

  // The text in `font` (nullptr: the usual 9-point Gothic), decoded from CP932
  // and shaped. The reference is valid until the cache is destroyed, or,
  // once the cache holds its most texts, until the next Get.
  const ShapedText& Get(PageFontHandle font, std::string_view cp932_text);

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using TextMap = std::unordered_map<std::string, ShapedText, TextHash, std::equal_to<>>;

  size_t most_texts_;
  QtTextMeasurer measurer_;  // heights, and widths of the texts not shaped here
  std::array<TextMap, kPageFontCount> texts_;  // by font, then by CP932 text
  size_t count_ = 0;
  ShapedText scratch_;  // a text not kept
};

}  // namespace ruv
