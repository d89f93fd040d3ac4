// Dialog units from font metrics.
#include "viewer/windows/shell/dialog_units.h"

#include <QFontMetrics>

namespace viewer {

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

}  // namespace viewer
