// The notice renderer's document side: the item list of the last parse, the
// formatting state, the layout's results and the renderers of table cells.
// Painting (the Qt side) reads what this holds and never moves an item.
//
// One round: Render(source, services) parses, lays out at layout_width and
// fixes the scroll offset; the host then paints and copies.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "downloader/notice/core/layout.h"
#include "downloader/notice/core/parser.h"

namespace notice {

class TMhMiniHtml2 {
 public:
  TMhMiniHtml2() = default;
  TMhMiniHtml2(const TMhMiniHtml2&) = delete;
  TMhMiniHtml2& operator=(const TMhMiniHtml2&) = delete;

  // Raised for each dynamic tag while parsing: `text` comes in as the id in
  // angle brackets and may be replaced; empty text leaves the tag out.
  std::function<void(TMhMiniHtml2& sender, TextView dynamic_id, Text& text)> OnDynamicUpdate;
  // Raised when a "user" item is laid out: the host may size it and change
  // its variables.
  std::function<void(aUserDefined& item)> OnUserDefinedUpdate;

  // Parses, lays out and, when the document became shorter than the scroll
  // offset plus the view, scrolls back to the top. The source gets a line
  // break at its end, as the text of the notice always had.
  void Render(TextView source, const LayoutServices& services);

  // Replaces the items with those of `source`, frees the cell renderers and
  // starts the state afresh.
  void ParseHtml(TextView source);
  // Places every item (see layout.h). An empty item list leaves the previous
  // document size.
  void LayoutItems(const LayoutServices& services);

  const ItemList& items() const { return items_; }
  ItemList& mutable_items() { return items_; }
  TCurrentState& state() { return state_; }
  const TCurrentState& state() const { return state_; }

  // The renderer of a table cell (aTDSTag::child_index), or nullptr.
  TMhMiniHtml2* Child(int32_t index) const;
  int32_t NewChild();
  // Tables nested in cells: 0 for the notice itself.
  int depth() const { return depth_; }

  // Set by the host.
  Colour background = kWhite;  // the host's colour; an open body's bgcolor overrides it
  int32_t layout_width = 0;    // width lines are laid out in
  int32_t view_height = 0;     // height of the visible part
  int32_t scroll_offset = 0;   // document row shown at the top of the view

  // Set by the layout.
  int32_t bottom = 0;         // lowest item bottom
  int32_t content_width = 0;  // rightmost x reached
  int32_t buffer_width = 0;   // the document's size: layout width x (bottom + 5)
  int32_t buffer_height = 0;

 private:
  ItemList items_;
  TCurrentState state_{&background};
  std::vector<std::unique_ptr<TMhMiniHtml2>> children_;
  int depth_ = 0;
};

}  // namespace notice
