// Fuzz entry over the notice parser, layout and mouse handling: the bytes are
// a CP932 notice, laid out with the fixed-width measurer. Built into
// the test program, whose replay test runs the stored corpus under the
// sanitizers, and into a libFuzzer program when the compiler is clang
// (tools/notice_fuzz).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <algorithm>
#include "common/cp932.h"

#include "downloader/notice/core/mini_html.h"
#include "downloader/notice/core/mouse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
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
  return 0;
}
