// The notice renderer under fuzzing with the Qt painter.
#include <QColor>
#include <QRect>
#include <algorithm>

#include "downloader/notice/notice_painter.h"
#include "downloader/notice/qt_fonts.h"
#include "tools/fuzz/fuzz_qt_targets.h"
#include "tools/fuzz/notice_fuzz.h"

namespace ruv::fuzz {

void RunNoticePaintInput(FuzzInput input) {
  static const notice::QtFonts fonts;
  notice::PaintContext context;
  context.fonts = &fonts;
  RunNoticeInput(input, [&context](const notice::TMhMiniHtml2& renderer) {
    // A window's worth, not the whole buffer: a long notice stays quick.
    const int width = std::clamp(renderer.buffer_width, 1, 800);
    const int height = std::clamp(renderer.buffer_height, 1, 600);
    const QColor host(0xF0, 0xF0, 0xF0);
    notice::RenderNoticeImage(renderer, host, context, QRect(0, 0, width, height));
    const int bottom = std::max(0, renderer.buffer_height - height);
    notice::RenderNoticeImage(renderer, host, context, QRect(0, bottom, width, height));
  });
}

}  // namespace ruv::fuzz
