// Dialog units, the measure the viewer's dialog templates are given in: a
// horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its height, as Windows computes them.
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

}  // namespace viewer
