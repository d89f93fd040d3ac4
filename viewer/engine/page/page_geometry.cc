/*
 * Text forms of rectangles and colours for dumps and test messages, each printed into a fixed
 * stack buffer with snprintf.
 */
#include "viewer/engine/page/page_geometry.h"

#include <cstdio>

namespace ruv {

std::string FormatRect(const PageRect& r) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%d,%d)-(%d,%d)", r.left, r.top, r.right, r.bottom);
  return buf;
}

std::string FormatColour(ColourRef colour) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", unsigned(colour));
  return buf;
}

}  // namespace ruv
