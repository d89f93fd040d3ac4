// The frame colours: the background of a runner's first cells by its frame
// (post-position group) 1 to 8, as the race card, race result and odds pages
// and the direct index table show them. Frame 0 (none) is white.
#pragma once

#include "viewer/engine/page/page_geometry.h"

namespace ruv {

// The COLORREF of frame 0..8 (0 and 1 white, 2 D2D2D2, 3 8080FF, 4 FFD5AF,
// 5 9FF8FF, 6 C3E4BF, 7 4CBDFF, 8 D3D3FF); white for any other frame.
ColourRef FrameColour(int frame);

}  // namespace ruv
