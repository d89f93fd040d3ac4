// Parsing entry, cell renderers and the render round of the renderer.
#include "downloader/notice/core/mini_html.h"

namespace notice {

void TMhMiniHtml2::ParseHtml(TextView source) {
  state_.Clear();
  children_.clear();
  state_.Reset();
  items_.clear();
  ParseOptions options;
  options.context.layout_width = layout_width;
  // Without a host handler the option stays empty, so every dynamic tag keeps its default text;
  // with one, this renderer is passed on as the sender.
  if (OnDynamicUpdate) {
    options.on_dynamic_update = [this](TextView id, Text& text) {
      OnDynamicUpdate(*this, id, text);
    };
  }
  items_ = ParseItems(source, options);
}

void TMhMiniHtml2::Render(TextView source, const LayoutServices& services) {
  ParseHtml(Text(source) + u"\r\n");
  LayoutItems(services);
  // For example a document 400 high, a view 300 high and an offset of 200 need 500 rows, so the
  // view returns to the top.
  if (buffer_height < scroll_offset + view_height) scroll_offset = 0;
}

TMhMiniHtml2* TMhMiniHtml2::Child(int32_t index) const {
  // Negative and past-the-end indexes both give nullptr.
  return index >= 0 && size_t(index) < children_.size() ? children_[index].get() : nullptr;
}

int32_t TMhMiniHtml2::NewChild() {
  auto child = std::make_unique<TMhMiniHtml2>();
  child->depth_ = depth_ + 1;
  child->background = background;
  child->OnDynamicUpdate = OnDynamicUpdate;
  child->OnUserDefinedUpdate = OnUserDefinedUpdate;
  children_.push_back(std::move(child));
  return static_cast<int32_t>(children_.size()) - 1;
}

}  // namespace notice
