// Following the mouse over a laid-out notice: link hover (colour, hand
// cursor), link clicks, and passing the mouse on to the renderers of table
// cells. Moves are throttled: one that comes within 150 ms of the last
// accepted move, or within 5 pixels of it both ways, is ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "downloader/notice/core/link_target.h"
#include "downloader/notice/core/mini_html.h"

namespace notice {

struct DocumentRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const DocumentRect&) const = default;
};

enum class MouseButton { kLeft, kRight, kMiddle };

// What the mouse handling asks of its host. Every callback may be empty,
// except `clock`.
struct MouseHost {
  std::function<uint32_t()> clock;  // milliseconds; wraps around
  // An area of the notice (document coordinates) must be painted again.
  std::function<void(const DocumentRect&)> repaint;
  std::function<void(bool hand)> set_cursor;
  // Raised for a click on a link; set `handled` to keep the default opening.
  std::function<void(TextView href, bool& handled)> on_link_clicked;
  LinkOpener* opener = nullptr;
  bool hand_cursor = false;  // kept by the mouse handling
};

class NoticeMouse {
 public:
  // `renderer` and `host` must outlive this. `origin` is where the
  // renderer's document lies in the host's document (a cell's position).
  NoticeMouse(TMhMiniHtml2& renderer, MouseHost& host, DocumentRect origin = {});

  // Points are in the view: the renderer's scroll offset is added to y.
  void MouseMove(int32_t x, int32_t y);
  void MouseDown(MouseButton button, int32_t x, int32_t y);
  void MouseUp(MouseButton button, int32_t x, int32_t y);

  // Forgets hover, hit and throttle state; call after every new parse.
  void Reset();

  static constexpr uint32_t kMoveIntervalMs = 150;
  static constexpr int32_t kMoveDistance = 5;

 private:
  void HoverAt(int32_t x, int32_t y);
  void ClickAt(int32_t x, int32_t y);
  void Repaint(const atag& item);
  void SetCursor(bool hand);
  aVisTag* ItemAt(size_t index) const;
  // The mouse handling of the cell hit last, or nullptr.
  NoticeMouse* HitCell();

  TMhMiniHtml2& renderer_;
  MouseHost& host_;
  DocumentRect origin_;
  bool moved_ = false;
  uint32_t last_time_ = 0;
  int32_t last_x_ = 0;
  int32_t last_y_ = 0;
  bool mouse_down_ = false;
  int64_t hit_index_ = -1;
  std::unordered_map<const TMhMiniHtml2*, std::unique_ptr<NoticeMouse>> cells_;
};

}  // namespace notice
