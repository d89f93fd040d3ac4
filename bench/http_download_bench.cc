// Download throughput and memory of the downloader's HTTP client against curl:
// both fetch the same generated file from the same stand-in server (on a
// thread of this process) into a file, in the same run. The client should
// reach at least 0.9 x curl's rate, and its peak memory must not grow with the
// file's size (compare the 20 MB and 200 MB rows).
//
//   build-release/bench/http_download_bench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkCookieJar>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <string>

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

void BM_DownloadAgainstCurl(benchmark::State& state) {
  const qint64 size = state.range(0) << 20;
  standin::StandIn standin;
  if (!standin.ok()) return state.SkipWithError(standin.error().toStdString().c_str());
  const QUrl url = standin->HttpUrl("/big/" + QByteArray::number(size) + ".bin");
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("file.bin"));
  QObject jarOwner;
  http::HttpClient client(new QNetworkCookieJar(&jarOwner));

  double clientRate = 0, curlRate = 0, peakMb = 0;
  for (auto _ : state) {
    ResetPeakRss();
    const double baseMb = PeakRssMb();
    QElapsedTimer timer;
    timer.start();
    if (!client.GetToFile(url, target))
      return state.SkipWithError(client.LastResponse().errorText.toStdString().c_str());
    clientRate = MegabytesPerSecond(size, timer.nsecsElapsed());
    peakMb = PeakRssMb() - baseMb;
    if (QFile(target).size() != size) return state.SkipWithError("client: wrong size");

    timer.restart();
    const int exitCode = QProcess::execute(
        QStringLiteral("curl"),
        {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-o"), target, url.toString()});
    curlRate = MegabytesPerSecond(size, timer.nsecsElapsed());
    if (exitCode != 0) return state.SkipWithError("curl failed");
  }
  state.counters["client_MBps"] = clientRate;
  state.counters["curl_MBps"] = curlRate;
  state.counters["ratio"] = curlRate > 0 ? clientRate / curlRate : 0;
  state.counters["client_peak_rss_growth_MB"] = peakMb;
}

BENCHMARK(BM_DownloadAgainstCurl)
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
