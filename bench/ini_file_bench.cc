// Reading a settings file of many sections: the time per section stays flat
// as the sections grow from a thousand to sixty-four thousand (a real
// settings file has a few dozen). Run from a Release build.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "downloader/listing/ini_file.h"

namespace {

// `sections` sections of one key each, every tenth named again later in
// another case, as a file that reopens sections would.
QByteArray ManySections(int sections) {
  QByteArray text;
  for (int n = 0; n < sections; ++n)
    text += "[Section" + QByteArray::number(n) + "]\r\nFILE=rn3_" + QByteArray::number(n) + ".lzh\r\n";
  for (int n = 0; n < sections; n += 10)
    text += "[SECTION" + QByteArray::number(n) + "]\r\nFILE=again.lzh\r\n";
  return text;
}

void BM_ReadManySections(benchmark::State& state) {
  const int sections = int(state.range(0));
  const QByteArray text = ManySections(sections);
  for (auto _ : state) {
    const pelmora::IniFile ini(text);
    benchmark::DoNotOptimize(ini.ReadString("section0", "FILE"));
  }
  state.SetComplexityN(sections);
  state.counters["ns_per_section"] = benchmark::Counter(
      double(sections), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ReadManySections)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
