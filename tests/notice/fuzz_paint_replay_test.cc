// Replays the notice fuzz corpus through layout with the real fonts and
// painting, so that inputs that once broke parsing also run the Qt side.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/cp932.h"
#include "downloader/notice/notice_painter.h"
#include "notice/widget_app.h"

namespace notice {
namespace {

TEST(NoticeFuzzCorpus, LaysOutAndPaintsEveryInput) {
  notice_test::EnsureWidgetApp();
  const std::filesystem::path corpus =
      std::filesystem::path(RUV_SOURCE_DIR) / "tests/fuzz/data/notice";
  QtFonts fonts;
  PaintContext context;
  context.fonts = &fonts;
  LayoutServices services;
  services.measurer = &fonts;
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    SCOPED_TRACE(entry.path().filename().string());
    TMhMiniHtml2 renderer;
    renderer.layout_width = 300;
    renderer.view_height = 200;
    renderer.Render(cp932::ToUtf16(bytes), services);
    const QImage image = RenderNoticeImage(renderer, Qt::white, context, QRect(0, 0, 300, 400));
    EXPECT_FALSE(image.isNull());
    ++replayed;
  }
  EXPECT_GT(replayed, 10);
}

}  // namespace
}  // namespace notice
