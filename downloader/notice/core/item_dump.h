// A readable dump of an item list, one line per item, for tests and for
// looking at what a notice became.
#pragma once

#include <string>

#include "downloader/notice/core/parser.h"

namespace notice {

enum class DumpDetail { kItems, kGeometry };

// Each line: the class name and the item's text in quotes (CR and LF shown as
// \r and \n); with kGeometry also "@x,y wxh line n".
std::string DumpItems(const ItemList& items, DumpDetail detail = DumpDetail::kItems);

}  // namespace notice
