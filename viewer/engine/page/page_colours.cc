/*
 * Looks up the fixed page colours by index.
 */
#include "viewer/engine/page/page_colours.h"

namespace ruv {
namespace {

constexpr ColourRef kColours[kPageColourCount] = {
    0xFFFFFF, 0x808080, 0xF6F6F6, 0xC0C0C0,
    // 4..17: fourteen equal near-blacks.
    0x0A0A0A, 0x0A0A0A, 0x0A0A0A, 0x0A0A0A, 0x0A0A0A, 0x0A0A0A, 0x0A0A0A, 0x0A0A0A, 0x0A0A0A,
    0x0A0A0A, 0x0A0A0A, 0x0A0A0A, 0x0A0A0A, 0x0A0A0A, 0x2A2A2A, 0x000000};

}  // namespace

ColourRef PageColour(int index) {
  // A negative index, or one of 20 and up, gives black instead of reading past the table.
  if (index < 0 || index >= kPageColourCount) return 0x000000;
  return kColours[index];
}

}  // namespace ruv
