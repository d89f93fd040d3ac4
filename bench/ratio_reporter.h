// Console output as usual, keeping each benchmark's real and CPU time, so that
// a benchmark program can print ratios against its floor after the results.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double real = 0;
    double cpu = 0;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (!run.error_occurred)
        times[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatio(const char* what, const std::string& name, const std::string& floor) const {
    const auto a = times.find(name);
    const auto b = times.find(floor);
    if (a == times.end() || b == times.end()) return;
    std::printf("%-40s real %.3f  cpu %.3f\n", what, a->second.real / b->second.real,
                a->second.cpu / b->second.cpu);
  }
  std::map<std::string, Times> times;
};

}  // namespace bench_support
