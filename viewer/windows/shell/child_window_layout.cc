// The stagger and the tiles of the MDI client's windows.
#include "viewer/windows/shell/child_window_layout.h"

#include <algorithm>
#include <utility>

namespace viewer {
namespace {

// The largest c with c * c <= n, in whole numbers (no rounding of a double).
int FloorSqrt(int n) {
  int c = 0;
  while ((c + 1) * (c + 1) <= n) ++c;
  return c;
}

// The `index`th of `parts` equal spans of `length` from `start`; the last
// one also takes what does not divide evenly.
std::pair<int, int> Span(int start, int length, int parts, int index) {
  const int size = length / parts;
  const int from = start + index * size;
  return {from, index == parts - 1 ? start + length - from : size};
}

}  // namespace

Stagger::Stagger(const QRect& client, int spacing)
    : client(client),
      spacing(spacing),
      steps(spacing > 0 ? std::max(0, client.height()) / (3 * spacing) : 0) {}

QRect Stagger::PlaceOf(int index) const {
  const int offset = spacing * (std::max(0, index) % (steps + 1));
  return QRect(client.x() + offset, client.y() + offset,
               std::max(0, client.width() - steps * spacing),
               std::max(0, client.height() - steps * spacing));
}

std::vector<QRect> TileRects(const QRect& client, int count) {
  std::vector<QRect> tiles;
  if (count <= 0) return tiles;
  const int columns = FloorSqrt(count);
  const int rows = count / columns;
  for (int column = 0; column < columns; ++column) {
    const auto [x, width] = Span(client.x(), client.width(), columns, column);
    const int inColumn = column == columns - 1 ? count - rows * (columns - 1) : rows;
    for (int row = 0; row < inColumn; ++row) {
      const auto [y, height] = Span(client.y(), client.height(), inColumn, row);
      tiles.emplace_back(x, y, width, height);
    }
  }
  return tiles;
}

}  // namespace viewer
