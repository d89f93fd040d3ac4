// The notice renderer's document side: the item list of the last parse, the
// formatting state and the values the host gives it. Painting is done by the
// Qt side from what this holds.
#pragma once

#include <functional>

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

  // Replaces the items with those of `source` and starts the state afresh.
  void ParseHtml(TextView source);

  const ItemList& items() const { return items_; }
  TCurrentState& state() { return state_; }
  const TCurrentState& state() const { return state_; }

  // The host's colour; an open body with a bgcolor overrides it.
  Colour background = kWhite;
  // The width lines are laid out in; attribute widths in percent refer to it.
  int32_t layout_width = 0;

 private:
  ItemList items_;
  TCurrentState state_{&background};
};

}  // namespace notice
