// Making an item from a tag: the tag code chooses the class.
#pragma once

#include <memory>

#include "downloader/notice/core/items.h"

namespace notice {

// The item for the tag `tag_name` (any case, "/" for an end tag), or nullptr
// when the tag is unknown, of a disabled group, or an end tag of "img", "hr",
// "input" or "user". A made item gets the tag text "<name>", a copy of
// `attributes`, its own fields read from them, and, when it is drawn,
// `state_background` as its background.
std::unique_ptr<atag> MakeItem(const AttributeList& attributes, TextView tag_name,
                               const ParseContext& context, Colour state_background);

}  // namespace notice
