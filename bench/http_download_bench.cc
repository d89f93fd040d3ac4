// Download throughput and memory of the downloader's HTTP client against curl:
// both fetch the same generated file from the same stand-in server (on a
// thread of this process) into a file, in the same iteration.
//
// Like is compared with like. The client commits through QSaveFile, which
// syncs the file before renaming it (a finished download must survive a power
// cut); curl does not sync, so on disk curl's time includes a sync of its file
// afterwards. On a memory file system (/dev/shm) a sync costs nothing and the
// two are compared as they are. Targets: >= 1.0 x curl-plus-sync on disk,
// >= 0.9 x curl in memory, and the client's peak memory flat from 20 MB to
// 1 GB.
//
// Single iterations swing with the machine's load, so every iteration's pair
// is kept and the median and minimum of each figure are reported.
//
//   build-release/bench/http_download_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkCookieJar>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "bench/curl_bench_main.h"
#include "bench/ratio_reporter.h"
#include "downloader/net/http_client.h"
#include "tools/standin/standin.h"

namespace {

// Peak resident memory of this process since the last ResetPeakRss(), in MB
// (Linux: VmHWM, reset through clear_refs).
void ResetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakRssMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

double MegabytesPerSecond(qint64 bytes, qint64 nanoseconds) {
  return nanoseconds > 0 ? (double(bytes) / (1 << 20)) / (double(nanoseconds) / 1e9) : 0;
}

// Flushes a finished file to its disk, as QSaveFile does before its rename.
bool SyncFile(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

using bench_support::Max;

enum Place : int64_t { kOnDisk = 0, kInMemory = 1 };

// state.range(0): file size in MB; state.range(1): a Place.
void BM_DownloadAgainstCurl(benchmark::State& state) {
  const qint64 size = state.range(0) << 20;
  const bool inMemory = state.range(1) == kInMemory;
  state.SetLabel(inMemory ? "memory (/dev/shm), curl as is" : "disk, curl + sync");
  standin::StandIn standin;
  if (!standin.ok()) return state.SkipWithError(standin.error().toStdString().c_str());
  const QUrl url = standin->HttpUrl("/big/" + QByteArray::number(size) + ".bin");
  QTemporaryDir dir(inMemory ? QStringLiteral("/dev/shm/http_bench-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/http_bench-XXXXXX"));
  if (!dir.isValid()) return state.SkipWithError("cannot make the target folder");
  const QString target = dir.filePath(QStringLiteral("file.bin"));
  QObject jarOwner;
  http::HttpClient client(new QNetworkCookieJar(&jarOwner));

  bench_support::PairedFigures rates;
  std::vector<double> peaks;
  for (auto _ : state) {
    ResetPeakRss();
    const double baseMb = PeakRssMb();
    QElapsedTimer timer;
    timer.start();
    if (!client.GetToFile(url, target))
      return state.SkipWithError(client.LastResponse().errorText.toStdString().c_str());
    const double clientRate = MegabytesPerSecond(size, timer.nsecsElapsed());
    peaks.push_back(PeakRssMb() - baseMb);
    if (QFile(target).size() != size) return state.SkipWithError("client: wrong size");
    QFile::remove(target);

    timer.restart();
    const int exitCode = QProcess::execute(
        QStringLiteral("curl"),
        {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-o"), target, url.toString()});
    if (exitCode != 0) return state.SkipWithError("curl failed");
    if (!inMemory && !SyncFile(target)) return state.SkipWithError("cannot sync curl's file");
    const double curlRate = MegabytesPerSecond(size, timer.nsecsElapsed());
    if (QFile(target).size() != size) return state.SkipWithError("curl: wrong size");
    QFile::remove(target);

    rates.Add(clientRate, curlRate);
  }
  rates.Report(state, "client_MBps", "curl_MBps");
  state.counters["client_peak_rss_growth_MB_max"] = Max(peaks);
}

BENCHMARK(BM_DownloadAgainstCurl)
    ->ArgNames({"MB", "in_memory"})
    ->ArgsProduct({{20, 200, 1024}, {kOnDisk, kInMemory}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench_support::RunCurlBenchmarks(argc, argv); }
