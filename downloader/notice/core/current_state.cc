// The state's stack operations.
#include "downloader/notice/core/current_state.h"

#include "downloader/notice/core/items.h"

namespace notice {

void TCurrentState::Reset() {
  font = NoticeFont{};
  visible = true;
  background = kTransparent;
  indent = 0;
  href.clear();
  align.clear();
  text_colour = kBlack;
  hover_colour = kRed;
  link_colour = kBlue;
  selected = false;
  script_position = kScriptNormal;
  for (const atag* item : stack_) item->ApplyState(*this);
}

bool TCurrentState::Push(const atag* item) {
  if (stack_.size() >= kMaxOpenTags) return false;
  stack_.push_back(item);
  // Applying the new top alone gives the same state as a full Reset: the state
  // is always the defaults with the stack applied in order.
  item->ApplyState(*this);
  return true;
}

void TCurrentState::Pop(ItemKind start_kind) {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    if ((*it)->kind() == start_kind) {
      stack_.erase(std::next(it).base());
      Reset();
      return;
    }
  }
}

}  // namespace notice
