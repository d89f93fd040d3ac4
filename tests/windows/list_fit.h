// Whether a list's texts show whole: each cell's text, in the list's own
// font, against its column's width less the margins the style keeps on
// either side of an item's text (Qt cuts a text wider than that short with
// "…"), each open column against its heading's size hint (the header clips
// a heading wider than its section, with no "…"), and each column against
// the list's visible width (a column that ends past the viewport's right
// edge is cut by it until the user scrolls). And the faces a Japanese
// desktop may give the lists, and the style sheets a user may start the
// viewers with or set while they run, which the tests open them in.
#pragma once

#include <QApplication>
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

// A style sheet that sets the face of every widget, as a user gives one with
// -stylesheet when starting a viewer or sets one while it runs; it reaches
// the lists whatever font the views give them.
struct ListStyleSheet {
  const char* name;  // case name
  const char* sheet;
  const char* face;  // the family the lists then have
  int pointSize;     // the lists' size in points; 0: the views' own
  bool whileOpen;    // set once the windows are open, not before they open
};
inline void PrintTo(const ListStyleSheet& sheet, std::ostream* os) {
  *os << sheet.sheet << (sheet.whileOpen ? " set while the windows are open" : " set at start");
}

// A fixed-pitch face whose dots are as wide as its digits and whose kanji come
// from a fallback; and a Japanese face at a size above the dialogs' 9 points,
// at start and while the lists are open (they were filled in another face).
inline constexpr ListStyleSheet kListStyleSheets[] = {
    {"DejaVuSansMono", R"(* { font-family: "DejaVu Sans Mono"; })", "DejaVu Sans Mono", 0, false},
    {"IPAGothic12pt", R"(* { font-family: "IPAGothic"; font-size: 12pt; })", "IPAGothic", 12,
     false},
    {"IPAGothic12ptWhileOpen", R"(* { font-family: "IPAGothic"; font-size: 12pt; })", "IPAGothic",
     12, true},
};

// The application's style sheet while it lives; none again afterwards, so
// that no other test sees it.
class ApplicationStyleSheet {
 public:
  explicit ApplicationStyleSheet(const char* sheet) {
    qApp->setStyleSheet(QString::fromUtf8(sheet));
  }
  ~ApplicationStyleSheet() { qApp->setStyleSheet(QString()); }
  ApplicationStyleSheet(const ApplicationStyleSheet&) = delete;
  ApplicationStyleSheet& operator=(const ApplicationStyleSheet&) = delete;
};

}  // namespace viewer::testing
