// Painting a long page: a 1200 x 900 viewport at the top, middle and bottom
// of a document of 5000 table rows, against painting the whole document, in
// one run. A viewport paint should cost under 2 % of the whole paint; the
// ratios are printed after the results. Run from a Release build.
//
// Two canvases: the QPainter one drawing into a 1200 x 900 QImage (the
// whole-document paint draws everything, but the image keeps only its own
// pixels, so that figure is a lower bound), and the recording one, which
// measures the engine's own work.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/page/page_render.h"
#include "viewer/engine/qt/qt_page_canvas.h"
#include "viewer/engine/qt/qt_page_fonts.h"
#include "viewer/engine/testing/recording_canvas.h"

namespace {

using namespace ruv;

constexpr int kRows = 5000;
constexpr int kViewWidth = 1200;
constexpr int kViewHeight = 900;

// A results-like table: ten columns of short texts, a bar column.
const PageDoc& LongPage() {
  static const PageDocPtr doc = [] {
    auto d = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
    PageFontHandle font = PageFont(1, 0, 0, 1);
    NewPageRow(d.get());
    AddPageText(d.get(), "results", PageColour(19), PageFont(1, 0, 1, 2));
    NewPageRow(d.get());
    const std::array<int32_t, 10> chars = {4, 18, 4, 6, 6, 8, 4, 4, 6, 10};
    PageTable* table = NewPageTable(d.get(), font, kRows, chars);
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < 10; ++c) {
        const std::string text =
            c == 9 ? "##" + std::to_string(r % 100) : std::to_string(r * 10 + c);
        SetTableCell(d.get(), table, nullptr, PageColour(18), PageColour(c == 0 ? 3 : 0), c, r,
                     c == 1 ? 0 : 2, kBorderFlat, text);
      }
    }
    NewPageRow(d.get());
    return d;
  }();
  return *doc;
}

enum Where { kTop, kMiddle, kBottom, kWhole };

PageRect AreaFor(Where where, const PageDoc& doc, PagePoint* scroll) {
  const int32_t height = PageDocHeight(&doc);
  switch (where) {
    case kTop:
      *scroll = {0, 0};
      break;
    case kMiddle:
      *scroll = {0, height / 2};
      break;
    case kBottom:
      *scroll = {0, height - kViewHeight};
      break;
    case kWhole:
      *scroll = {0, 0};
      return {0, 0, std::max(kViewWidth, PageDocWidth(&doc)), height};
  }
  return {0, 0, kViewWidth, kViewHeight};
}

void BM_QtPaint(benchmark::State& state) {
  const PageDoc& doc = LongPage();
  QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
  PagePoint scroll;
  const PageRect area = AreaFor(Where(state.range(0)), doc, &scroll);
  for (auto _ : state) {
    QPainter painter(&image);
    QtPageCanvas canvas(painter);
    RenderPageDoc(canvas, area, scroll, true, &doc);
  }
}

void BM_RecordedPaint(benchmark::State& state) {
  const PageDoc& doc = LongPage();
  PagePoint scroll;
  const PageRect area = AreaFor(Where(state.range(0)), doc, &scroll);
  RecordingCanvas canvas;
  for (auto _ : state) {
    canvas.Clear();
    RenderPageDoc(canvas, area, scroll, true, &doc);
    benchmark::DoNotOptimize(canvas.calls().data());
  }
  state.counters["calls"] = double(canvas.calls().size());
}

void Places(benchmark::internal::Benchmark* b) {
  b->ArgName("where")->Arg(kTop)->Arg(kMiddle)->Arg(kBottom)->Arg(kWhole);
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_QtPaint)->Apply(Places);
BENCHMARK(BM_RecordedPaint)->Apply(Places);

// Prints each viewport paint as a share of the whole paint of its canvas.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* bench : {"BM_QtPaint", "BM_RecordedPaint"}) {
      const std::string prefix = std::string(bench) + "/where:";
      const auto whole = times_.find(prefix + std::to_string(kWhole));
      if (whole == times_.end() || whole->second <= 0) continue;
      for (const auto& [name, where] :
           {std::pair{"top", kTop}, std::pair{"middle", kMiddle}, std::pair{"bottom", kBottom}}) {
        const auto it = times_.find(prefix + std::to_string(where));
        if (it == times_.end()) continue;
        std::printf("%s %s viewport / whole document: %.3f %%\n", bench, name,
                    100.0 * it->second / whole->second);
      }
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  CreatePageFonts();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  DeletePageFonts();
  return 0;
}
