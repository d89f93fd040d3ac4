// Hover, link clicks and cell forwarding.
#include "downloader/notice/core/mouse.h"

#include <cstdlib>

namespace notice {

NoticeMouse::NoticeMouse(TMhMiniHtml2& renderer, MouseHost& host, DocumentRect origin)
    : renderer_(renderer), host_(host), origin_(origin) {}

void NoticeMouse::Reset() {
  moved_ = false;
  mouse_down_ = false;
  hit_index_ = -1;
  cells_.clear();
}

aVisTag* NoticeMouse::ItemAt(size_t index) const {
  const ItemList& items = renderer_.items();
  if (index >= items.size() || !items[index]->IsVisTag()) return nullptr;
  return static_cast<aVisTag*>(items[index].get());
}

void NoticeMouse::Repaint(const atag& item) {
  if (host_.repaint) {
    host_.repaint({origin_.x + item.x, origin_.y + item.y + item.height - item.line_height,
                   item.width, item.line_height});
  }
}

void NoticeMouse::SetCursor(bool hand) {
  // The flag lives in the host, which the cell handlers share, so set_cursor is called once per
  // change however deeply the pointer is nested.
  if (host_.hand_cursor == hand) return;
  host_.hand_cursor = hand;
  if (host_.set_cursor) host_.set_cursor(hand);
}

// Each cell renderer gets its own handler on first use, kept by renderer pointer, with the cell's
// place added to this origin; Reset drops them.
NoticeMouse* NoticeMouse::HitCell() {
  if (hit_index_ < 0) return nullptr;
  const atag& item = *renderer_.items()[size_t(hit_index_)];
  if (item.kind() != ItemKind::kTDStart && item.kind() != ItemKind::kTHStart) return nullptr;
  TMhMiniHtml2* child = renderer_.Child(static_cast<const aTDSTag&>(item).child_index);
  if (!child) return nullptr;
  std::unique_ptr<NoticeMouse>& mouse = cells_[child];
  if (!mouse) {
    mouse = std::make_unique<NoticeMouse>(
        *child, host_,
        DocumentRect{origin_.x + item.x, origin_.y + item.y, item.width, item.height});
  }
  return mouse.get();
}

void NoticeMouse::MouseMove(int32_t x, int32_t y) {
  y += renderer_.scroll_offset;
  const uint32_t now = host_.clock();
  // Unsigned subtraction keeps the interval right across a clock wrap; the first move after Reset
  // is always taken.
  if (moved_ && (now - last_time_ <= kMoveIntervalMs || (std::abs(x - last_x_) <= kMoveDistance &&
                                                         std::abs(y - last_y_) <= kMoveDistance))) {
    return;
  }
  moved_ = true;
  last_x_ = x;
  last_y_ = y;
  last_time_ = now;
  HoverAt(x, y);
  if (NoticeMouse* cell = HitCell()) {
    const atag& item = *renderer_.items()[size_t(hit_index_)];
    cell->MouseMove(x - item.x, y - item.y);
    Repaint(item);
  }
}

// When items overlap, the last one containing the point becomes the hit; only linked items are
// repainted when their hover changes.
void NoticeMouse::HoverAt(int32_t x, int32_t y) {
  hit_index_ = -1;
  const ItemList& items = renderer_.items();
  for (size_t i = 0; i < items.size(); ++i) {
    aVisTag* item = ItemAt(i);
    if (!item) continue;
    const bool inside = item->PtInItem(x, y);
    if (inside) hit_index_ = int64_t(i);
    if (inside != item->hovered) {
      item->hovered = inside;
      if (!item->href.empty()) Repaint(*item);
    }
  }
  const aVisTag* hit = hit_index_ >= 0 ? ItemAt(size_t(hit_index_)) : nullptr;
  SetCursor(hit && !hit->href.empty());
}

void NoticeMouse::MouseDown(MouseButton button, int32_t x, int32_t y) {
  y += renderer_.scroll_offset;
  last_x_ = x;
  last_y_ = y;
  mouse_down_ = true;
  // Only a left press looks for a new hit, and a miss keeps the old one; a right or middle press
  // reaches the cell found by the last hover.
  if (button == MouseButton::kLeft) {
    const ItemList& items = renderer_.items();
    for (size_t i = 0; i < items.size(); ++i) {
      const aVisTag* item = ItemAt(i);
      if (item && item->PtInItem(x, y)) hit_index_ = int64_t(i);
    }
  }
  SetCursor(false);
  if (button == MouseButton::kLeft) ClickAt(x, y);
  if (NoticeMouse* cell = HitCell()) {
    const atag& item = *renderer_.items()[size_t(hit_index_)];
    cell->MouseDown(button, x - item.x, y - item.y);
  }
}

void NoticeMouse::ClickAt(int32_t x, int32_t y) {
  if (hit_index_ < 0) return;
  const aVisTag* item = ItemAt(size_t(hit_index_));
  // The point is checked again because the hit may come from an earlier move or press.
  if (!item || !item->PtInItem(x, y) || item->href.empty()) return;
  const Text href = item->href;
  bool handled = false;
  if (host_.on_link_clicked) host_.on_link_clicked(href, handled);
  // A handler that sets handled stops the opening; otherwise only an address LinkTarget allows is
  // opened.
  if (handled || !host_.opener) return;
  if (const std::optional<Text> target = LinkTarget(href)) host_.opener->Open(*target);
}

void NoticeMouse::MouseUp(MouseButton button, int32_t x, int32_t y) {
  y += renderer_.scroll_offset;
  mouse_down_ = false;
  // The release goes to the cell of the last hit, without searching again.
  if (NoticeMouse* cell = HitCell()) {
    const atag& item = *renderer_.items()[size_t(hit_index_)];
    cell->MouseUp(button, x - item.x, y - item.y);
  }
}

}  // namespace notice
