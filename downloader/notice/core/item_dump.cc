// The item-list dump.
#include "downloader/notice/core/item_dump.h"

#include <cstdio>

namespace notice {

std::string DumpItems(const ItemList& items, DumpDetail detail) {
  std::string out;
  for (const auto& item : items) {
    std::string text = ToUtf8(item->tag_text);
    std::string shown;
    // Only CR and LF are escaped, so each item stays on one dump line; every other byte, multibyte
    // UTF-8 included, passes through as it is.
    for (char c : text) {
      if (c == '\r')
        shown += "\\r";
      else if (c == '\n')
        shown += "\\n";
      else
        shown += c;
    }
    out += ItemClassName(item->kind());
    out += " \"" + shown + "\"";
    if (detail == DumpDetail::kGeometry) {
      char geometry[96];
      std::snprintf(geometry, sizeof geometry, " @%d,%d %dx%d line %d", item->x, item->y,
                    item->width, item->height, item->line);
      out += geometry;
    }
    // Every item ends its line, so an empty list gives an empty string.
    out += '\n';
  }
  return out;
}

}  // namespace notice
