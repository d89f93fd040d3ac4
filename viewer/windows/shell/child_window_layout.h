// Where the child windows of the MDI client go, as the Windows desktop puts
// them: the staggered place of a new window (also what Cascade gives each
// window) and the tiles of Tile. Pure arithmetic over the client rectangle;
// the main frame reads the counts and the spacing off its MDI area.
#pragma once

#include <QRect>
#include <vector>

namespace viewer {

// The stagger over `client`: one step is `spacing` pixels (a caption with
// the window frame) on both axes; the client's height holds steps for a
// third of it, and the places go round again after that many.
struct Stagger {
  Stagger(const QRect& client, int spacing);

  // The place of the window that finds `index` others before it (the number
  // of child windows open when it is made; its place from the back when
  // Cascade deals them): spacing x (index mod (steps + 1)) on both axes,
  // sized to the client less `steps` spacings, so that the last place still
  // ends inside the client. A negative index counts as 0.
  QRect PlaceOf(int index) const;

  QRect client;
  int spacing;
  // How many steps fit: the client's height over three spacings (0 when the
  // spacing is not positive).
  int steps;
};

// The tiles of `count` windows over `client`, in the order the windows get
// them (the active window first): floor(sqrt(count)) columns from left to
// right, each filled top to bottom with count / columns windows of one
// height, the last column taking the rest. The last column and the last row
// of each column take the pixels that do not divide evenly, so the tiles fill
// the client. Empty for no window.
std::vector<QRect> TileRects(const QRect& client, int count);

}  // namespace viewer
