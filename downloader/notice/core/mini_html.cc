// Parsing entry of the renderer.
#include "downloader/notice/core/mini_html.h"

namespace notice {

void TMhMiniHtml2::ParseHtml(TextView source) {
  state_.Clear();
  state_.Reset();
  items_.clear();
  ParseOptions options;
  options.context.layout_width = layout_width;
  if (OnDynamicUpdate) {
    options.on_dynamic_update = [this](TextView id, Text& text) {
      OnDynamicUpdate(*this, id, text);
    };
  }
  items_ = ParseItems(source, options);
}

}  // namespace notice
