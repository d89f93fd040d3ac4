// Dialog units from font metrics.
#include "viewer/windows/shell/dialog_units.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace viewer {
namespace {

// The Windows 9-point ＭＳ Ｐゴシック at 96 dots per inch has an em of 12
// pixels: its kanji (the racecourse names) are 12 pixels wide and its digits
// (the dates and race numbers) half of that. The lists' pixel widths were
// sized for it.
constexpr qreal kReferenceDigitWidth = 6;
constexpr qreal kReferenceKanjiWidth = 12;

}  // namespace

QFont DialogFont() {
  QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
  font.setPointSize(9);
  return font;
}

QSize DialogUnitsToPixels(QSize units, const QFont& font) {
  const QFontMetrics metrics(font);
  // Windows' base unit: the average width of the 52 Latin letters, rounded.
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int baseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
  const int baseY = metrics.height();
  return QSize(units.width() * baseX / 4, units.height() * baseY / 8);
}

QRect DialogUnitsToPixels(QRect units, const QFont& font) {
  const QSize topLeft = DialogUnitsToPixels(QSize(units.x(), units.y()), font);
  return QRect(QPoint(topLeft.width(), topLeft.height()), DialogUnitsToPixels(units.size(), font));
}

int FontScaledWidth(int pixels, const QFont& font) {
  const QFontMetricsF metrics(font);
  qreal digit = 0;
  for (char c = '0'; c <= '9'; ++c) digit = std::max(digit, metrics.horizontalAdvance(QChar(c)));
  const qreal kanji = metrics.horizontalAdvance(QStringLiteral("漢"));
  const qreal scale = std::max(digit / kReferenceDigitWidth, kanji / kReferenceKanjiWidth);
  return int(std::ceil(pixels * scale));
}

}  // namespace viewer
