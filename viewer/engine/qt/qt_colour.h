// COLORREF (0x00BBGGRR) to QColor and back: the page colours are written in
// Windows byte order, Qt reads 0xRRGGBB, so every conversion is explicit.
#pragma once

#include <QColor>

#include "viewer/engine/page/page_geometry.h"

namespace ruv {

inline QColor ToQColor(ColourRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

inline ColourRef FromQColor(const QColor& c) {
  return MakeColourRef(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()));
}

}  // namespace ruv
