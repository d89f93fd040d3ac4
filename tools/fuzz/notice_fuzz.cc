// The notice renderer under fuzzing (notice_fuzz.h).
#include "tools/fuzz/notice_fuzz.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "common/cp932.h"
#include "downloader/notice/core/mouse.h"

namespace ruv::fuzz {

void RunNoticeInput(FuzzInput input, const NoticePainter& paint) {
  const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
  notice::TMhMiniHtml2 renderer;
  renderer.layout_width = 400;
  // A handler that answers with another dynamic tag exercises the cap.
  renderer.OnDynamicUpdate = [](notice::TMhMiniHtml2&, notice::TextView id, notice::Text& text) {
    if (!id.empty() && id.front() == u'r') text = u"<dynamic id=" + notice::Text(id) + u">";
  };
  notice::FixedWidthMeasurer measurer;
  notice::LayoutServices services;
  services.measurer = &measurer;
  renderer.view_height = 200;
  renderer.Render(cp932::ToUtf16(bytes), services);
  if (paint) paint(renderer);
  // Sweep the mouse over the document, following links into cells.
  uint32_t now = 0;
  notice::MouseHost host;
  host.clock = [&now] { return now; };
  notice::NoticeMouse mouse(renderer, host);
  for (int32_t y = 0; y < std::min(renderer.buffer_height, 600); y += 7) {
    now += 200;
    mouse.MouseMove((y * 13) % 400, y);
    mouse.MouseDown(notice::MouseButton::kLeft, (y * 13) % 400, y);
    mouse.MouseUp(notice::MouseButton::kLeft, (y * 13) % 400, y);
  }
  if (paint) paint(renderer);
}

}  // namespace ruv::fuzz
