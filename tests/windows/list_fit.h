// Whether a list's texts show whole: each cell's text, measured in the list's
// own font, against its column's width less the margins the style keeps on
// either side of an item's text (a text wider than that is cut short with
// "…").
#pragma once

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTreeWidget>

namespace viewer::testing {

// The texts of the first `columns` columns that do not fit, each as
// "row 3, column 0: \"24.12.22.\" 57 px in 50"; empty when all fit.
inline QStringList TextsCutShort(const QTreeWidget& list, int columns) {
  const QFontMetrics metrics(list.font());
  const int textMargin =
      list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  QStringList cut;
  for (int row = 0; row < list.topLevelItemCount(); ++row) {
    for (int column = 0; column < columns; ++column) {
      const QString text = list.topLevelItem(row)->text(column);
      const int room = list.header()->sectionSize(column) - 2 * textMargin;
      const int width = metrics.horizontalAdvance(text);
      if (width > room) {
        cut << QStringLiteral("row %1, column %2: \"%3\" %4 px in %5")
                   .arg(row)
                   .arg(column)
                   .arg(text)
                   .arg(width)
                   .arg(room);
      }
    }
  }
  return cut;
}

}  // namespace viewer::testing
