// Fuzz entry over the notice parser: the bytes are a CP932 notice. Built into
// the test program, whose replay test runs the stored corpus under the
// sanitizers, and into a libFuzzer program when the compiler is clang
// (tools/notice_fuzz).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/cp932.h"
#include "downloader/notice/core/mini_html.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  notice::TMhMiniHtml2 renderer;
  renderer.layout_width = 400;
  // A handler that answers with another dynamic tag exercises the cap.
  renderer.OnDynamicUpdate = [](notice::TMhMiniHtml2&, notice::TextView id, notice::Text& text) {
    if (!id.empty() && id.front() == u'r') text = u"<dynamic id=" + notice::Text(id) + u">";
  };
  renderer.ParseHtml(cp932::ToUtf16(bytes));
  return 0;
}
