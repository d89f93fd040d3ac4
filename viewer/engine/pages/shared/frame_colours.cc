/*
 * Maps a frame number from 0 to 8 to its background colour in a nine-entry table; any other
 * number, including a negative one, gives white.
 */
#include "viewer/engine/pages/shared/frame_colours.h"

#include <array>

namespace ruv {
namespace {

constexpr ColourRef kWhite = 0xFFFFFF;
constexpr std::array<ColourRef, 9> kFrameColours = {
    kWhite, kWhite, 0xD2D2D2, 0x8080FF, 0xFFD5AF, 0x9FF8FF, 0xC3E4BF, 0x4CBDFF, 0xD3D3FF};

}  // namespace

ColourRef FrameColour(int frame) {
  if (frame < 0 || size_t(frame) >= kFrameColours.size()) return kWhite;
  return kFrameColours[size_t(frame)];
}

}  // namespace ruv
