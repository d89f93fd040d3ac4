// The text splitter.
#include "downloader/listing/divide.h"

namespace pelmora {

TDivide::TDivide(std::string_view text, char delimiter) {
  // Bytes after the first NUL are dropped; with no NUL, find gives npos and the whole text stays.
  text = text.substr(0, text.find('\0'));
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(delimiter, start);
    if (end == std::string_view::npos) {
      // The last part runs to the end, so "a,,b," gives "a", "", "b", "".
      items_.emplace_back(text.substr(start));
      return;
    }
    items_.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace pelmora
