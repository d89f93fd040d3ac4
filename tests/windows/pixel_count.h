// Counting pixels in a grabbed image, for window tests that must tell a
// painted background from whatever was left on the screen.
#pragma once

#include <QColor>
#include <QImage>

namespace viewer::testing {

// The pixels of `image` of another colour than `colour`.
inline int CountPixelsNotOf(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) != colour;
  }
  return count;
}

}  // namespace viewer::testing
