// Whether a list's texts show whole: each cell's text, in the list's own
// font, against its column's width less the margins the style keeps on
// either side of an item's text (Qt cuts a text wider than that short with
// "…"), each open column against its heading's size hint (the header clips
// a heading wider than its section, with no "…"), and each column against
// the list's visible width (a column that ends past the viewport's right
// edge is cut by it until the user scrolls). And the faces a Japanese
// desktop may give the lists, which the tests open them in.
#pragma once

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTreeWidget>
#include <ostream>

#include "viewer/windows/shell/dialog_units.h"

namespace viewer::testing {

// What is cut in the first `columns` columns and in the headings of all
// open columns, each as "row 3, column 0: \"24.12.22.\" 57 px in 50",
// "column 2 ends at 170 px, past the list's 160" or "heading of column 0
// \"年月日\" 44 px in 40"; empty when all show whole. The list must be laid
// out at the size it is shown at.
inline QStringList TextsCutShort(const QTreeWidget& list, int columns) {
  const QFontMetrics metrics(list.font());
  const int textMargin =
      list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  const QHeaderView& header = *list.header();
  QStringList cut;
  for (int column = 0; column < columns; ++column) {
    const int end = header.sectionViewportPosition(column) + header.sectionSize(column);
    if (end > list.viewport()->width()) {
      cut << QStringLiteral("column %1 ends at %2 px, past the list's %3")
                 .arg(column)
                 .arg(end)
                 .arg(list.viewport()->width());
    }
  }
  for (int column = 0; column < header.count(); ++column) {
    // A closed column shows no heading until the user drags it open.
    if (header.sectionSize(column) == 0) continue;
    if (header.sectionSize(column) < header.sectionSizeHint(column)) {
      cut << QStringLiteral("heading of column %1 \"%2\" %3 px in %4")
                 .arg(column)
                 .arg(list.headerItem()->text(column))
                 .arg(header.sectionSizeHint(column))
                 .arg(header.sectionSize(column));
    }
  }
  for (int row = 0; row < list.topLevelItemCount(); ++row) {
    for (int column = 0; column < columns; ++column) {
      const QString text = list.topLevelItem(row)->text(column);
      const int room = header.sectionSize(column) - 2 * textMargin;
      if (metrics.elidedText(text, list.textElideMode(), room) != text) {
        cut << QStringLiteral("row %1, column %2: \"%3\" %4 px in %5")
                   .arg(row)
                   .arg(column)
                   .arg(text)
                   .arg(QFontMetricsF(list.font()).horizontalAdvance(text))
                   .arg(room);
      }
    }
  }
  return cut;
}

// A face that a desktop gives the dialog face of the lists ("ＭＳ Ｐゴシック",
// which no Linux desktop has), as its font configuration substitutes one
// face for another. The fixed-pitch faces have dots as wide as digits.
struct ListFace {
  const char* name;  // case name
  const char* face;  // null: the machine's own choice
};
inline void PrintTo(const ListFace& face, std::ostream* os) {
  *os << (face.face ? face.face : "the machine's own face");
}

// The machine's choice and every face the project installs that a Japanese
// desktop uses for its dialogs; DejaVu Sans Mono has no kanji, which come
// from the IPA fallback.
inline constexpr ListFace kListFaces[] = {
    {"MachineDefault", nullptr},
    {"IPAGothic", "IPAGothic"},
    {"IPAPGothic", "IPAPGothic"},
    {"DejaVuSansMono", "DejaVu Sans Mono"},
};

// Makes the dialog face resolve to `face` while it lives; a view made
// meanwhile has its lists in that face.
class DialogFaceSubstitution {
 public:
  explicit DialogFaceSubstitution(const ListFace& face) {
    if (face.face) QFont::insertSubstitution(DialogFamily(), QString::fromUtf8(face.face));
  }
  ~DialogFaceSubstitution() { QFont::removeSubstitutions(DialogFamily()); }
  DialogFaceSubstitution(const DialogFaceSubstitution&) = delete;
  DialogFaceSubstitution& operator=(const DialogFaceSubstitution&) = delete;

 private:
  static QString DialogFamily() { return DialogFont().family(); }
};

}  // namespace viewer::testing
