// Laying out and painting a 100 KB notice of mixed text, lists and tables,
// against QTextDocument laying out and painting the same HTML in the same
// run. Run from a Release build with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QTextDocument>

#include "downloader/notice/notice_painter.h"

namespace {

// The width both benchmarks lay out to and paint, so the two renderers break lines at the same
// width.
constexpr int kWidth = 600;

// Mixed content in the notice subset that QTextDocument also reads.
std::u16string SampleNotice() {
  std::u16string text;
  // Blocks are added until the text holds 51200 UTF-16 units, which is 100 KB at two bytes each.
  // The last block can run past that mark.
  for (int block = 0; text.size() < 100 * 1024 / 2; ++block) {
    text +=
        u"<p>お知らせ " + std::u16string(1, char16_t(u'0' + block % 10)) +
        u": <b>重要</b> データの配信について。 The service sends <a href=\"http://example.com/\">"
        u"new files</a> every day; <i>please</i> check the list below.</p>";
    text += u"<ul><li>出馬表 race cards</li><li>成績 results</li><li>オッズ odds</li></ul>";
    text += u"<ol><li>first</li><li>second</li></ol>";
    text +=
        u"<table><tr><td>種別</td><td>ファイル</td><td>size</td></tr>"
        u"<tr><td>出馬表</td><td>ruv_kyu.lzh</td><td>120 KB</td></tr></table><br>";
  }
  return text;
}

// The QApplication is made once, on the first call. argc and argv are static because QApplication
// keeps references to them for as long as it lives.
QApplication& App() {
  static int argc = 1;
  static char name[] = "notice_bench";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

void BM_NoticeRenderer(benchmark::State& state) {
  App();
  const std::u16string source = SampleNotice();
  notice::QtFonts fonts;
  notice::PaintContext context;
  context.fonts = &fonts;
  notice::LayoutServices services;
  services.measurer = &fonts;
  for (auto _ : state) {
    // A new renderer each iteration, so every layout starts from nothing, as a new QTextDocument
    // does below.
    notice::TMhMiniHtml2 renderer;
    renderer.layout_width = kWidth;
    renderer.Render(source, services);
    // It paints the same 600 by 2000 area as the QTextDocument run, so both paint only the top
    // 2000 rows.
    QImage image =
        notice::RenderNoticeImage(renderer, Qt::white, context, QRect(0, 0, kWidth, 2000));
    benchmark::DoNotOptimize(image.constBits());
  }
  // The source's UTF-16 units times two, about 100 KB per iteration.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size() * 2));
}
BENCHMARK(BM_NoticeRenderer)->Unit(benchmark::kMillisecond);

void BM_QTextDocument(benchmark::State& state) {
  App();
  const QString source = QString::fromStdU16String(SampleNotice());
  for (auto _ : state) {
    QTextDocument document;
    document.setHtml(source);
    document.setTextWidth(kWidth);
    // Asking for size() makes the document lay out its text before it is painted.
    benchmark::DoNotOptimize(document.size());
    QImage image(kWidth, 2000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter, QRectF(0, 0, kWidth, 2000));
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size() * 2));
}
BENCHMARK(BM_QTextDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
