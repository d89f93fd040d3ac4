// Helpers shared by the files that implement page_layout.h. Not for page
// builders.
#pragma once

#include <string>
#include <string_view>

#include "viewer/engine/page/page_doc.h"

namespace ruv::layout {

// The row items are being added to; nullptr before the first NewPageRow.
PageRow* CurrentRow(PageDoc* doc);

// Appends `item` to the current row and returns it in its final place.
template <typename Item>
Item* AppendItem(PageRow* row, Item item) {
  auto& slot = row->items.emplace_back(std::make_unique<PageItem>(std::move(item)));
  return &std::get<Item>(*slot);
}

// Notes that the current row now reaches down to `bottom` (see PageRow::reach).
void NoteReach(PageRow* row, int32_t bottom);

// The link of an item: none for link kind 0 or an empty text.
const PageLink* LinkFor(PageDoc* doc, int32_t kind, std::string_view text, std::string_view key1,
                        std::string_view key2, const PageRect& rect);

// `text` up to its first NUL byte: page texts have always been C strings, so
// a field of zero bytes reads as empty.
std::string_view UpToNul(std::string_view text);

// (cw, h): the width of one table character and the text height in `font`,
// from six full-width characters as the tables have always measured them.
PageSize TableCharCell(const PageDoc* doc, PageFontHandle font);

}  // namespace ruv::layout
