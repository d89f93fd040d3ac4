/*
 * Keeps one map per table font, keyed by the raw CP932 bytes. A miss decodes the text and takes
 * the height from the measurer. It then either shapes a single unwrapped line, or, for a text with
 * control characters, takes the measurer's width and keeps no layout. Misses after most_texts_
 * stored texts land in scratch_, which the next such miss overwrites.
 */
#include "viewer/engine/qt/qt_shaped_texts.h"

#include <QTextOption>
#include <algorithm>

#include "common/cp932.h"
#include "viewer/engine/qt/qt_page_fonts.h"

namespace ruv {
namespace {

bool HasNoControlCharacter(const QString& text) {
  return std::none_of(text.begin(), text.end(),
                      [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

}  // namespace

const ShapedText& ShapedTexts::Get(PageFontHandle font, std::string_view cp932_text) {
  if (font == nullptr) font = PageFont(1, 0, 0, 1);
  auto& texts = texts_[size_t(font - AllPageFonts().data())];
  // The transparent hash and equal_to<> let a string_view look up without building a std::string.
  if (const auto it = texts.find(cp932_text); it != texts.end()) return it->second;

  ShapedText shaped;
  const std::u16string utf16 = cp932::ToUtf16(cp932_text);
  shaped.text = QString::fromUtf16(utf16.data(), qsizetype(utf16.size()));
  shaped.height = measurer_.Measure(font, {}).height;
  if (HasNoControlCharacter(shaped.text)) {
    shaped.layout = std::make_unique<QTextLayout>(shaped.text, QtPageFont(font));
    QTextLayout& layout = *shaped.layout;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition({0, 0});
    layout.endLayout();
    // Rounded to whole pixels: an advance of 37.5 gives 38.
    shaped.width = qRound(line.horizontalAdvance());
  } else {
    shaped.width = measurer_.Measure(font, cp932_text).width;
  }
  if (count_ >= most_texts_) {
    scratch_ = std::move(shaped);
    return scratch_;
  }
  ++count_;
  return texts.emplace(std::string(cp932_text), std::move(shaped)).first->second;
}

}  // namespace ruv
