// Dialog units, the measure the viewer's dialog templates are given in: a
// horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its height, as Windows computes them. And the
// pixel widths that the templates' lists were given for the Windows UI font.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace viewer {

// The dialog font of the viewer's templates: 9-point "ＭＳ Ｐゴシック".
QFont DialogFont();

QSize DialogUnitsToPixels(QSize units, const QFont& font);
// A control's place in a template: position and size converted alike.
QRect DialogUnitsToPixels(QRect units, const QFont& font);

// A width in pixels that the templates give for the Windows 9-point UI font
// (the lists' column widths), scaled by how much wider the digits or kanji
// of `font` are. Other characters (a date's dots) may grow more: the lists
// take this as a column's least width and widen it to its texts
// (CSelectView::FitColumnsToTexts).
int FontScaledWidth(int pixels, const QFont& font);

}  // namespace viewer
