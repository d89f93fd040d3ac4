// Face mapping, font cache and measuring with QFontMetrics.
#include "downloader/notice/qt_fonts.h"

#include <array>
#include <cmath>

namespace notice {
namespace {

// One row of the face table: a face as a notice may write it, compared code unit for code unit,
// and the Qt family drawn in its place.
struct FaceMapping {
  std::u16string_view face;  // as notices write it, lower-cased
  const char* family;
};

// Full-width and lower-case spellings are listed separately because Family compares exactly; any
// other spelling, such as "MS Gothic" with capitals, finds no row.
constexpr std::array<FaceMapping, 9> kFaces{{
    {u"ＭＳ Ｐゴシック", "IPAPGothic"},
    {u"ｍｓ ｐゴシック", "IPAPGothic"},
    {u"ms pgothic", "IPAPGothic"},
    {u"ＭＳ ゴシック", "IPAGothic"},
    {u"ms gothic", "IPAGothic"},
    {u"ＭＳ Ｐ明朝", "IPAPMincho"},
    {u"ms pmincho", "IPAPMincho"},
    {u"ＭＳ 明朝", "IPAMincho"},
    {u"ms mincho", "IPAMincho"},
}};

// The first exact match gives its mapped family; with none, the face itself becomes the family
// name and Qt picks a substitute.
QString Family(TextView face) {
  for (const FaceMapping& mapping : kFaces) {
    if (mapping.face == face) return QString::fromLatin1(mapping.family);
  }
  return QString::fromStdU16String(Text(face));
}

}  // namespace

const QtFonts::Entry& QtFonts::Get(const NoticeFont& font) const {
  // Face, size and style are joined with newlines, so two fonts share an entry only when all three
  // match; a missing key makes value() return a null pointer.
  const QString key = QString::fromStdU16String(font.face) + QChar(u'\n') +
                      QString::number(font.size) + QChar(u'\n') + QString::number(font.style);
  if (Entry* entry = cache_.value(key)) return *entry;
  QFont qfont(Family(font.face));
  qfont.setStyleHint(QFont::SansSerif);
  // Points to pixels at 96 dpi: size 9 gives 9 × 96 / 72 = 12 px, size 10 gives 13.3, rounded to
  // 13; the max keeps a zero size at 1 px.
  qfont.setPixelSize(std::max(1, int(std::lround(font.size * 96.0 / 72.0))));
  qfont.setBold(font.style & kBold);
  qfont.setItalic(font.style & kItalic);
  qfont.setUnderline(font.style & kUnderline);
  qfont.setStrikeOut(font.style & kStrikeOut);
  // Entries are held by unique_ptr so their addresses stay put when the vector grows; the hash and
  // every returned reference point at them.
  entries_.push_back(std::make_unique<Entry>(Entry{qfont, QFontMetrics(qfont)}));
  cache_.insert(key, entries_.back().get());
  return *entries_.back();
}

const QFont& QtFonts::Font(const NoticeFont& font) const { return Get(font).font; }
const QFontMetrics& QtFonts::Metrics(const NoticeFont& font) const { return Get(font).metrics; }

int32_t QtFonts::TextWidth(TextView text, const NoticeFont& font) const {
  return Get(font).metrics.horizontalAdvance(QString::fromStdU16String(Text(text)));
}

int32_t QtFonts::TextHeight(const NoticeFont& font) const { return Get(font).metrics.height(); }

}  // namespace notice
