// Listing the files of a long settings file: the time should grow with the
// number of lines and no faster, so that the largest file the downloader
// accepts is listed in moments. Each benchmark runs at N and 4N lines and
// the program prints the 4N time over the N time (about 4 when linear, 16
// when quadratic).
//
//   BM_PerRacecourseDays  pay per use: a per-racecourse section of DAYS lines
//   BM_RepeatedFiles      pay per use: FILE lines, each URL named twice
//   BM_NewMarks           flat rate, all of the latest: the list read and the
//                         grid filled, every row with the NEW3 mark
//
// Run from a Release build; the grid lives on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QTableWidget>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "common/cp932.h"
#include "downloader/listing/download_list.h"
#include "downloader/listing/ini_file.h"
#include "downloader/pages/download_grid.h"

namespace {

using pelmora::IniFile;
using pelmora::ListingChoice;
using pelmora::RuvList;

// N lines; 4N stays within the number of files the downloader lists.
constexpr int kLines = 2048;

QByteArray Cp932(const char* utf8) { return QByteArray::fromStdString(cp932::FromUtf8(utf8)); }

ListingChoice EveryKind(int syubetSyu) {
  ListingChoice choice;
  for (int kind = 0; kind < pelmora::kDataKindCount; ++kind) {
    choice.folders[size_t(kind)] = QStringLiteral("/d/") + pelmora::DataKindCode(kind);
    choice.kinds[size_t(kind)] = true;
  }
  choice.syubetSyu = syubetSyu;
  choice.latestSyu = false;
  choice.now = QDateTime(QDate(2026, 12, 12), QTime(9, 0));
  return choice;
}

// The settings file read and the pay-per-use list made, as a listing does.
void ListPayPerUse(benchmark::State& state, const QByteArray& text, const ListingChoice& choice) {
  size_t listed = 0;
  for (auto _ : state) {
    const IniFile ini(text);
    RuvList list;
    pelmora::ReadPayPerUseSections(ini, QStringLiteral("https://h/"), 0, "PATHN", choice, list);
    listed = size_t(list.size());
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["listed"] = double(listed);
}

// A per-racecourse section of `lines` DAYS lines, then its two files and
// last its PLACE line (every DAYS line needs the number of places).
void BM_PerRacecourseDays(benchmark::State& state) {
  const int lines = int(state.range(0));
  QByteArray text = "[SYUTSUBA+KYOUSOUBA_TAN]\r\nPRICE=400,300\r\n";
  for (int n = 0; n < lines; ++n) text += "DAYS=1\r\n";
  text += Cp932("FILE=東京,ha_to261212.lzh\r\nFILE=京都,ha_ky261212.lzh\r\nPLACE=東京,京都\r\n");
  ListPayPerUse(state, text, EveryKind(2));
}

// `lines` FILE lines of the jockeys' section; the second half names the
// files of the first half again.
void BM_RepeatedFiles(benchmark::State& state) {
  const int lines = int(state.range(0));
  QByteArray text = "[KISYU]\r\nDAYS=" + QByteArray::number(lines) + "\r\nPRICE=300,200\r\n";
  for (int n = 0; n < lines; ++n)
    text += "FILE=dkis" + QByteArray::number(n % (lines / 2)) + ".lzh\r\n";
  ListPayPerUse(state, text, EveryKind(0));
}

// Course A's NEW section of `lines` files, listed and shown in the grid.
void BM_NewMarks(benchmark::State& state) {
  const int lines = int(state.range(0));
  QByteArray text = "[NEW_A]\r\nTYPE=a\r\n";
  for (int n = 0; n < lines; ++n) text += "FILE=rn3_hb" + QByteArray::number(n) + ".lzh\r\n";
  const ListingChoice choice = EveryKind(0);
  const std::unique_ptr<QTableWidget> grid(pelmora::MakeDownloadGrid(nullptr));
  for (auto _ : state) {
    const IniFile ini(text);
    RuvList list;
    pelmora::ReadFlatSection(ini, "NEW_A", QStringLiteral("a"), QStringLiteral("http://h/"), choice,
                             list);
    const QStringList names = pelmora::ReadNewList(ini, "NEW_A");
    pelmora::FillDownloadGrid(*grid, list, false, names);
  }
  if (grid->rowCount() != lines || !pelmora::HasNewMark(*grid, lines - 1))
    state.SkipWithError("the grid does not show every file with its mark");
}

void AtNAnd4N(benchmark::internal::Benchmark* bench) {
  bench->Arg(kLines)
      ->Arg(4 * kLines)
      ->Apply(bench_support::Repeated)
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PerRacecourseDays)->Apply(AtNAnd4N);
BENCHMARK(BM_RepeatedFiles)->Apply(AtNAnd4N);
BENCHMARK(BM_NewMarks)->Apply(AtNAnd4N);

void PrintGrowth(const bench_support::RatioReporter& reporter, const char* what,
                 const std::string& name) {
  reporter.PrintRatio(what, name + "/" + std::to_string(4 * kLines),
                      name + "/" + std::to_string(kLines));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("time at 4N lines over the time at N = %d (linear: about 4)\n", kLines);
  PrintGrowth(reporter, "DAYS lines of a per-racecourse section", "BM_PerRacecourseDays");
  PrintGrowth(reporter, "FILE lines, each URL twice", "BM_RepeatedFiles");
  PrintGrowth(reporter, "NEW section listed and shown", "BM_NewMarks");
  return 0;
}
