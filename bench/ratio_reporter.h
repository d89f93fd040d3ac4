// Console output as usual, keeping the median and the minimum of each
// benchmark's repetitions (real and CPU time), so that a benchmark program
// can print its ratios against a peer measured in the same run. On a shared,
// noisy machine a single figure means little: benchmarks whose ratios are
// printed are registered through Repeated().
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

inline constexpr int kRepetitions = 5;

// Statistics of figures a benchmark keeps itself, per iteration; 0 for none.
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}
inline double Min(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}
inline double Max(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// A figure and its peer's, taken in the same iterations: reported as the
// median and minimum of each and of their ratio (figure over peer).
class PairedFigures {
 public:
  void Add(double figure, double peer) {
    figures_.push_back(figure);
    peers_.push_back(peer);
    ratios_.push_back(peer > 0 ? figure / peer : 0);
  }

  // Counters "<figure>_med", "<figure>_min", the same for `peer`, and
  // "ratio_med", "ratio_min".
  void Report(benchmark::State& state, const std::string& figure, const std::string& peer) const {
    state.counters[figure + "_med"] = Median(figures_);
    state.counters[figure + "_min"] = Min(figures_);
    state.counters[peer + "_med"] = Median(peers_);
    state.counters[peer + "_min"] = Min(peers_);
    state.counters["ratio_med"] = Median(ratios_);
    state.counters["ratio_min"] = Min(ratios_);
  }

 private:
  std::vector<double> figures_, peers_, ratios_;
};

// Runs the benchmark kRepetitions times and shows only the statistics of
// the repetitions, the minimum among them.
inline void Repeated(benchmark::internal::Benchmark* bench) {
  bench->Repetitions(kRepetitions)
      ->DisplayAggregatesOnly(true)
      ->ComputeStatistics("min", [](const std::vector<double>& values) { return Min(values); });
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double real = 0;
    double cpu = 0;
  };
  struct Figures {
    Times median;
    Times min;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const Times times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      const std::string& args = run.run_name.args;
      Figures& figures = figures_[run.run_name.function_name + (args.empty() ? "" : "/" + args)];
      if (run.run_type == Run::RT_Iteration) {
        // A benchmark run once: its only figure is both.
        figures = {times, times};
      } else if (run.aggregate_name == "median") {
        figures.median = times;
      } else if (run.aggregate_name == "min") {
        figures.min = times;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The figures of the benchmark registered as `name` (with "/" and its
  // arguments, "BM_Paint/where:0"); nullptr when it did not run.
  const Figures* Find(const std::string& name) const {
    const auto it = figures_.find(name);
    return it == figures_.end() ? nullptr : &it->second;
  }

  // `what`: the median of `name` over the median of `floor`, and the same
  // for the minimums, in real and CPU time.
  void PrintRatio(const char* what, const std::string& name, const std::string& floor) const {
    const Figures* a = Find(name);
    const Figures* b = Find(floor);
    if (a == nullptr || b == nullptr) return;
    std::printf("%-40s median real %.3f cpu %.3f   min real %.3f cpu %.3f\n", what,
                a->median.real / b->median.real, a->median.cpu / b->median.cpu,
                a->min.real / b->min.real, a->min.cpu / b->min.cpu);
  }

 private:
  std::map<std::string, Figures> figures_;
};

}  // namespace bench_support
