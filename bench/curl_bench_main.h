// The main of a benchmark program that runs the downloader's network code:
// libcurl's set-up and a Qt event loop for its clients, then the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "downloader/net/transport/curl_library.h"

namespace bench_support {

inline int RunCurlBenchmarks(int argc, char** argv) {
  http::CurlLibrary curl;
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_support
