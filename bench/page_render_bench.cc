// Painting a long page: a 1200 x 900 viewport at the top, middle and bottom
// of a document of 5000 table rows, against painting the whole document, in
// one run. A viewport paint should cost under 2 % of the whole paint; the
// ratios are printed after the results. Run from a Release build.
//
// Two canvases: the QPainter one drawing into a 1200 x 900 QImage (the
// whole-document paint draws everything, but the image keeps only its own
// pixels, so that figure is a lower bound), and the recording one, which
// measures the engine's own work.
//
// The largest pages: every page kind of the generated race day's largest race
// (the most runners; the final odds page with its trio and trifecta tables is
// the biggest document), built (which lays it out), painted at its first
// screen and painted whole into an image of its own size, each measured side
// by side with the race card, iteration by iteration. No page should cost
// more than ten race cards.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bench/ratio_reporter.h"
#include "tools/samples/sample_archive.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/page/page_render.h"
#include "viewer/engine/pages/comment/comment_page.h"
#include "viewer/engine/pages/direct_index/direct_index_page.h"
#include "viewer/engine/pages/horse/horse_page.h"
#include "viewer/engine/pages/odds/odds_page.h"
#include "viewer/engine/pages/race_card/race_card_page.h"
#include "viewer/engine/pages/race_result/race_result_page.h"
#include "viewer/engine/pages/registration/tok_page.h"
#include "viewer/engine/qt/qt_page_canvas.h"
#include "viewer/engine/qt/qt_page_fonts.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/engine/records/record_span.h"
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
  b->Apply(bench_support::Repeated)
      ->ArgName("where")
      ->Arg(kTop)
      ->Arg(kMiddle)
      ->Arg(kBottom)
      ->Arg(kWhole);
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_QtPaint)->Apply(Places);
BENCHMARK(BM_RecordedPaint)->Apply(Places);

// ---------------------------------------------------------------------------
// The largest race's pages.

constexpr size_t kRunnerHorseId = 25, kHorseIdSize = 7;

// The members of the race day and the records of its largest race, as the
// windows hand them to the page builders.
class LargestRace {
 public:
  LargestRace()
      : members_(samples::BuildSampleMembers(samples::Preset::kRaceDay, samples::kDefaultSeed)) {
    const RecordSpan races = Of("ruv_den1.rn3", 848);
    const RecordSpan runners = Of("ruv_den2.rn3", 1000);
    for (size_t i = 0; i < races.size(); ++i) {
      const size_t count = RaceCount(From(runners, races[i]), races[i]);
      if (count > runners_) {
        runners_ = count;
        race_ = races[i];
      }
    }
    if (const std::string* sei2 = Bytes("ruv_sei2.rn3")) result_runners_ = *sei2;
  }

  size_t runners() const { return runners_; }

  PageDocPtr RaceCard() const {
    return BuildRaceCardPage(race_, From(Of("ruv_den2.rn3", 1000), race_));
  }
  PageDocPtr Result() {
    const RecordSpan races = Of("ruv_sei1.rn3", 3200);
    const std::string_view race = From(races, race_)[0];
    const MutableRecordSpan all(result_runners_.data(), result_runners_.size(), 600);
    MutableRecordSpan runners;
    for (size_t i = 0; i < all.size(); ++i)
      if (SameRaceKey(all[i], race_)) {
        runners = all.subspan(i);
        break;
      }
    return BuildRaceResultPage(race, runners, From(Of("ruv_sei3.rn3", 1050), race_)[0]);
  }
  PageDocPtr Odds(OddsMode mode) const {
    const bool forecast = mode == OddsMode::kForecast;
    return BuildOddsPage(mode, From(Of(forecast ? "ruv_ods.rn3" : "ruv_kod.rn3", 1504), race_)[0],
                         From(Of(forecast ? "ruv_ods2.rn3" : "ruv_kod2.rn3", 9043), race_)[0],
                         forecast ? std::string_view() : From(Of("ruv_kod3.rn3", 49123), race_)[0]);
  }
  PageDocPtr Comment() const { return BuildCommentPage(From(Of("ruv_com1.rn3", 3010), race_)[0]); }
  PageDocPtr DirectIndex() const { return BuildIndexPage(From(Of("ruv_tyo.rn3", 256), race_)); }
  // Special registrations are races of their own: the one with most horses.
  PageDocPtr Registration() const {
    const RecordSpan races = Of("ruv_tok1.rn3", 2002);
    const RecordSpan horses = Of("ruv_tok2.rn3", 743);
    std::string_view best;
    size_t most = 0;
    for (size_t i = 0; i < races.size(); ++i) {
      const size_t count = RaceCount(From(horses, races[i]), races[i]);
      if (count > most || best.empty()) {
        most = count;
        best = races[i];
      }
    }
    return BuildTokPage(best, From(horses, best));
  }
  // The horse page of the race's first runner.
  PageDocPtr Horse() const {
    const std::string_view runner = From(Of("ruv_den2.rn3", 1000), race_)[0];
    const std::string_view id = runner.substr(kRunnerHorseId, kHorseIdSize);
    const RecordSpan horses = Of("ruv_uma.rn3", 5166);
    for (size_t i = 0; i < horses.size(); ++i)
      if (horses[i].substr(0, kHorseIdSize) == id) return BuildHorsePage(horses[i]);
    return BuildHorsePage(horses[0]);
  }

 private:
  const std::string* Bytes(std::string_view name) const {
    for (const samples::MemberFile& file : members_)
      if (file.name == name) return &file.bytes;
    return nullptr;
  }
  RecordSpan Of(std::string_view name, size_t record_size) const {
    const std::string* bytes = Bytes(name);
    return bytes ? RecordSpan(*bytes, record_size) : RecordSpan();
  }
  // The records from the first one of the race on, as a window finds them.
  static RecordSpan From(const RecordSpan& records, std::string_view race) {
    const size_t first = FindRaceRecord(records, race);
    return first == kNoRecord ? RecordSpan() : records.subspan(first);
  }
  static size_t RaceCount(const RecordSpan& from, std::string_view race) {
    size_t n = 0;
    while (n < from.size() && SameRaceKey(from[n], race)) ++n;
    return n;
  }

  std::vector<samples::MemberFile> members_;
  std::string result_runners_;  // writable: the result page sorts its runners
  std::string_view race_;
  size_t runners_ = 0;
};

LargestRace& Race() {
  static LargestRace race;
  return race;
}

using PageMaker = std::function<PageDocPtr()>;

const std::vector<std::pair<std::string, PageMaker>>& PageKinds() {
  static const std::vector<std::pair<std::string, PageMaker>> kinds = {
      {"race_card", [] { return Race().RaceCard(); }},
      {"result", [] { return Race().Result(); }},
      {"forecast_odds", [] { return Race().Odds(OddsMode::kForecast); }},
      {"final_odds", [] { return Race().Odds(OddsMode::kFinal); }},
      {"comment", [] { return Race().Comment(); }},
      {"direct_index", [] { return Race().DirectIndex(); }},
      {"registration", [] { return Race().Registration(); }},
      {"horse", [] { return Race().Horse(); }},
  };
  return kinds;
}

// ---------------------------------------------------------------------------
// Each page kind against the race card, measured side by side: every
// iteration builds and paints the race card and then the page, so that both
// see the same machine, and the ratios are taken per iteration. Building a
// page lays it out (every text is measured as it is added); the first screen
// is the 1200 x 900 viewport at the top, what the window shows; the whole
// paint draws the document into an image of its size.

using Clock = std::chrono::steady_clock;

struct PageCost {
  double build = 0, screen = 0, whole = 0;  // seconds
};

// A page kind built once, with its images, to paint again and again.
struct PaintedPage {
  explicit PaintedPage(const PageMaker& make)
      : make(make),
        doc(make()),
        screen(kViewWidth, kViewHeight, QImage::Format_RGB32),
        whole(doc ? PageDocWidth(doc.get()) : 1, doc ? PageDocHeight(doc.get()) : 1,
              QImage::Format_RGB32) {}

  double Paint(QImage& image) const {
    const auto start = Clock::now();
    {
      QPainter painter(&image);
      QtPageCanvas canvas(painter);
      RenderPageDoc(canvas, {0, 0, image.width(), image.height()}, {0, 0}, true, doc.get());
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
  }
  PageCost Measure() {
    PageCost cost;
    const auto start = Clock::now();
    PageDocPtr built = make();
    benchmark::DoNotOptimize(built.get());
    cost.build = std::chrono::duration<double>(Clock::now() - start).count();
    cost.screen = Paint(screen);
    cost.whole = Paint(whole);
    return cost;
  }

  const PageMaker& make;
  PageDocPtr doc;
  QImage screen, whole;
};

// The per-iteration ratios of each page kind to the race card.
struct PageRatios {
  std::vector<double> build, screen, whole, build_whole, opening;
};
std::map<std::string, PageRatios>& Ratios() {
  static std::map<std::string, PageRatios> ratios;
  return ratios;
}

using bench_support::Median;
using bench_support::Min;

void BM_PageAgainstRaceCard(benchmark::State& state, size_t kind) {
  PaintedPage card(PageKinds()[0].second);
  PaintedPage page(PageKinds()[kind].second);
  if (!card.doc || !page.doc) return state.SkipWithError("the page was not built");
  PageRatios ratios;
  std::vector<double> build, screen, whole;
  for (auto _ : state) {
    const PageCost c = card.Measure();
    const PageCost p = page.Measure();
    ratios.build.push_back(p.build / c.build);
    ratios.screen.push_back(p.screen / c.screen);
    ratios.whole.push_back(p.whole / c.whole);
    ratios.build_whole.push_back((p.build + p.whole) / (c.build + c.whole));
    ratios.opening.push_back((p.build + p.screen) / (c.build + c.screen));
    build.push_back(p.build);
    screen.push_back(p.screen);
    whole.push_back(p.whole);
  }
  Ratios()[PageKinds()[kind].first] = ratios;
  state.counters["build_us"] = Median(build) * 1e6;
  state.counters["screen_us"] = Median(screen) * 1e6;
  state.counters["whole_us"] = Median(whole) * 1e6;

  // What the whole paint is made of: its calls and the pixels its fills cover.
  const int32_t width = PageDocWidth(page.doc.get()), height = PageDocHeight(page.doc.get());
  RecordingCanvas recorder;
  RenderPageDoc(recorder, {0, 0, width, height}, {0, 0}, true, page.doc.get());
  double filled = 0;
  std::set<std::string_view> distinct;  // each is shaped once per paint
  for (const CanvasCall& call : recorder.calls()) {
    if (call.op == CanvasCall::Op::kFill)
      filled += double(call.rect.right - call.rect.left) * double(call.rect.bottom - call.rect.top);
    if (call.op == CanvasCall::Op::kText) distinct.insert(call.text);
  }
  state.counters["width"] = width;
  state.counters["height"] = height;
  state.counters["texts"] = double(recorder.Count(CanvasCall::Op::kText));
  state.counters["distinct_texts"] = double(distinct.size());
  state.counters["lines"] = double(recorder.Count(CanvasCall::Op::kLine));
  state.counters["fills"] = double(recorder.Count(CanvasCall::Op::kFill));
  state.counters["filled_Mpx"] = filled / 1e6;
}

void RegisterPageKinds() {
  for (size_t kind = 0; kind < PageKinds().size(); ++kind) {
    benchmark::RegisterBenchmark(("BM_PageAgainstRaceCard/" + PageKinds()[kind].first).c_str(),
                                 BM_PageAgainstRaceCard, kind)
        ->Iterations(21)
        ->Unit(benchmark::kMillisecond);
  }
}

// The median and the minimum over the iterations of each ratio.
void PrintLargestPages() {
  if (Ratios().empty()) return;
  std::printf(
      "largest race (%zu runners) against its race card, per iteration, median / min"
      " (target: < 10)\n"
      "  %-14s %-13s %-13s %-13s %-13s %-13s\n",
      Race().runners(), "page", "build", "first screen", "whole paint", "build+whole", "opening");
  const auto cell = [](const std::vector<double>& v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f / %.2f", Median(v), Min(v));
    return std::string(text);
  };
  for (const auto& [kind, make] : PageKinds()) {
    const auto it = Ratios().find(kind);
    if (it == Ratios().end()) continue;
    const PageRatios& r = it->second;
    std::printf("  %-14s %-13s %-13s %-13s %-13s %-13s\n", kind.c_str(), cell(r.build).c_str(),
                cell(r.screen).c_str(), cell(r.whole).c_str(), cell(r.build_whole).c_str(),
                cell(r.opening).c_str());
  }
  std::printf("  (opening: build and first screen, what opening the page's window costs)\n");
}

using bench_support::RatioReporter;

// Each viewport paint as a share of the whole paint of its canvas.
void PrintViewportShares(const RatioReporter& reporter) {
  for (const char* bench : {"BM_QtPaint", "BM_RecordedPaint"}) {
    const std::string prefix = std::string(bench) + "/where:";
    const RatioReporter::Figures* whole = reporter.Find(prefix + std::to_string(kWhole));
    if (whole == nullptr || whole->median.real <= 0) continue;
    for (const auto& [name, where] :
         {std::pair{"top", kTop}, std::pair{"middle", kMiddle}, std::pair{"bottom", kBottom}}) {
      const RatioReporter::Figures* part = reporter.Find(prefix + std::to_string(where));
      if (part == nullptr) continue;
      std::printf("%s %s viewport / whole document: median %.3f %%  min %.3f %%\n", bench, name,
                  100.0 * part->median.real / whole->median.real,
                  100.0 * part->min.real / whole->min.real);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  CreatePageFonts();
  benchmark::Initialize(&argc, argv);
  RegisterPageKinds();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintLargestPages();
  PrintViewportShares(reporter);
  DeletePageFonts();
  return 0;
}
