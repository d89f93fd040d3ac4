// Character-safe cutting and padding of CP932 text to byte widths.
#include "viewer/engine/records/fixed_width_text.h"

#include "common/cp932.h"

namespace ruv {

std::string_view TruncateToBytes(std::string_view text, size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  size_t end = 0;
  while (end < text.size()) {
    const size_t next = end + cp932::CharLength(text, end);
    if (next > max_bytes) break;
    end = next;
  }
  return text.substr(0, end);
}

std::string PadToBytes(std::string_view text, size_t width) {
  std::string padded(TruncateToBytes(text, width));
  padded.resize(width, ' ');
  return padded;
}

}  // namespace ruv
