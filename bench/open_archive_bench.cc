// Opening the generator's year-long archive (preset large: race cards, their
// runners, results, notes and horses of every weekend of a year) in Vistrel:
// the load alone is the floor; the dispatch that follows (windows made,
// lists filled, first pages built) should cost less than the load itself.
//
//   BM_Load             LoadDataArchive of the archive
//   BM_OpenWindows      the dispatch into new windows (load not timed)
//   BM_RefreshWindows   the dispatch into the open windows (Update)
//   BM_LoadAndOpen      both, as File Open does them
//   BM_FillLists        the race lists alone, filled again
//   BM_FirstPages       the first pages alone, built again
//
// The archive is made in memory by the sample generator and written beside
// the program once (large.lzh); $RUV_BENCH_LARGE_ARCHIVE names another.
// Run from a Release build; the windows live on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/large_archive.h"
#include "bench/ratio_reporter.h"
#include "viewer/engine/archive/data_archive.h"
#include "viewer/windows/race_windows/race_list_frame.h"
#include "viewer/windows/shell/main_frame.h"
#include "viewer/windows/shell/viewer_app.h"
#include "viewer/windows/shell/viewer_dialogs.h"
#include "viewer/windows/views/race_list_view.h"

namespace {

using Entries = std::array<ruv::ArchiveEntry, ruv::MAX_ARCHIVE_ENTRIES>;

std::string g_archive;
viewer::CViewerApp* g_app = nullptr;

viewer::CMainFrame& MainFrame() { return *g_app->MainFrame(); }

int Load(Entries& entries) {
  return ruv::LoadDataArchive(*g_app->Profile().format, g_archive, entries);
}

void Dispatch(Entries& entries, int count) {
  MainFrame().m_strArchivePath = QString::fromStdString(g_archive);
  MainFrame().OnOpenData(count, entries.data());
  MainFrame().m_strArchivePath.clear();
}

std::vector<viewer::CRaceListFrame*> RaceWindows() {
  std::vector<viewer::CRaceListFrame*> windows;
  for (QMdiSubWindow* window : MainFrame().MdiClient()->subWindowList()) {
    if (auto* frame = qobject_cast<viewer::CRaceListFrame*>(window)) windows.push_back(frame);
  }
  return windows;
}

void CloseWindows() {
  MainFrame().MdiClient()->closeAllSubWindows();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Loads into `entries`; false (and the benchmark stopped) when it fails.
bool LoadOrSkip(benchmark::State& state, Entries& entries, int* count) {
  *count = Load(entries);
  if (*count > 0) return true;
  state.SkipWithError("the archive did not load");
  return false;
}

void BM_Load(benchmark::State& state) {
  Entries entries;
  for (auto _ : state) {
    int count = 0;
    if (!LoadOrSkip(state, entries, &count)) break;
    state.PauseTiming();  // freeing the blocks is the windows' work
    for (ruv::ArchiveEntry& entry : entries) entry = ruv::ArchiveEntry{};
    state.ResumeTiming();
  }
}

void BM_OpenWindows(benchmark::State& state) {
  Entries entries;
  for (auto _ : state) {
    state.PauseTiming();
    int count = 0;
    if (!LoadOrSkip(state, entries, &count)) break;
    state.ResumeTiming();
    Dispatch(entries, count);
    state.PauseTiming();
    state.counters["windows"] = double(RaceWindows().size());
    CloseWindows();
    state.ResumeTiming();
  }
}

void BM_RefreshWindows(benchmark::State& state) {
  Entries entries;
  int count = 0;
  if (!LoadOrSkip(state, entries, &count)) return;
  Dispatch(entries, count);
  for (auto _ : state) {
    state.PauseTiming();
    if (!LoadOrSkip(state, entries, &count)) break;
    state.ResumeTiming();
    Dispatch(entries, count);  // the old blocks are freed here, as in use
  }
  CloseWindows();
}

void BM_LoadAndOpen(benchmark::State& state) {
  Entries entries;
  for (auto _ : state) {
    int count = 0;
    if (!LoadOrSkip(state, entries, &count)) break;
    Dispatch(entries, count);
    state.PauseTiming();
    CloseWindows();
    state.ResumeTiming();
  }
}

void BM_FillLists(benchmark::State& state) {
  Entries entries;
  int count = 0;
  if (!LoadOrSkip(state, entries, &count)) return;
  Dispatch(entries, count);
  size_t rows = 0;
  for (auto _ : state) {
    rows = 0;
    for (viewer::CRaceListFrame* frame : RaceWindows()) {
      frame->RaceListView()->FillList(frame->Races(), frame->HorseBlock());
      rows += frame->Races().size();
    }
  }
  state.counters["rows"] = double(rows);
  CloseWindows();
}

void BM_FirstPages(benchmark::State& state) {
  Entries entries;
  int count = 0;
  if (!LoadOrSkip(state, entries, &count)) return;
  Dispatch(entries, count);
  for (auto _ : state) {
    for (viewer::CRaceListFrame* frame : RaceWindows()) frame->ShowRecord(0);
  }
  CloseWindows();
}

BENCHMARK(BM_Load)->Apply(bench_support::Repeated)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OpenWindows)
    ->Apply(bench_support::Repeated)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_RefreshWindows)
    ->Apply(bench_support::Repeated)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_LoadAndOpen)
    ->Apply(bench_support::Repeated)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_FillLists)
    ->Apply(bench_support::Repeated)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK(BM_FirstPages)
    ->Apply(bench_support::Repeated)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  benchmark::Initialize(&argc, argv);
  g_archive = bench_support::FindOrMakeLargeArchive(argv[0]);
  std::printf("archive: %s (%ju bytes)\n", g_archive.c_str(),
              std::uintmax_t(std::filesystem::file_size(g_archive)));

  QTemporaryDir settings;
  viewer::CViewerApp app(viewer::VistrelProfile(),
                         viewer::ViewerServices{settings.filePath("bench.ini"), nullptr});
  if (!app.InitInstance()) return 1;
  g_app = &app;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("ratios to the load alone (target for the dispatch: < 1)\n");
  reporter.PrintRatio("dispatch into new windows", "BM_OpenWindows", "BM_Load");
  reporter.PrintRatio("dispatch into open windows", "BM_RefreshWindows", "BM_Load");
  reporter.PrintRatio("load and dispatch", "BM_LoadAndOpen", "BM_Load");
  app.MainFrame()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  app.ExitInstance(0);
  return 0;
}
