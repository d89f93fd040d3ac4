// Loading data archives with LoadDataArchive, against the floor: liblhasa's
// own pass over the same archive, decoding every member to nothing and
// checking its CRC (lha_reader_check, what `lha t` does). Two archives:
//
//   lh5     twenty RN3 members of about 2 MB each, compressed (-lh5-):
//           the load may cost at most 1.15 times the floor
//   stored  the generator's year-long sample archive, all stored (-lh0-):
//           at most 1.2 times the floor
//
// The load must also bring every member into new memory, which the floor
// never does; where page faults are dear (virtual machines) that alone can
// rival the decode, so each load's page faults are counted (faults/load).
// A third run decodes the lh5 archive through the same reader into one reused
// buffer, which separates the reader's own cost from that.
//
// A last run loads an archive of one small member, as most files a fuzzer
// makes are: there only what every load pays, whatever the archive, counts.
//
// The lh5 archive is too large to commit; make it once with jlha-utils:
//   bash tools/fixtures/make_bench_archive.sh <build>/bench/rn3_bench.lzh
// The benchmark looks for it beside its own program, or at $RUV_BENCH_ARCHIVE.
// The stored archive is written beside the program on the first run (or
// named by $RUV_BENCH_LARGE_ARCHIVE). Run from a Release build; the ratios
// are printed after the results.
#include <benchmark/benchmark.h>
#include <lhasa.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/large_archive.h"
#include "bench/ratio_reporter.h"
#include "tools/lha/lha_writer.h"
#include "viewer/engine/archive/data_archive.h"
#include "viewer/engine/archive/lha_archive_reader.h"

namespace {

using namespace ruv;

std::string g_archive;         // the lh5 archive
std::string g_stored_archive;  // the year-long stored archive
std::string g_small_archive;   // one small member, written by the benchmark

int64_t MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

void BM_LoadDataArchive(benchmark::State& state, const std::string* archive) {
  std::array<ArchiveEntry, MAX_ARCHIVE_ENTRIES> entries;
  // Every member of the year, however large.
  ArchiveLoadOptions options;
  options.max_member_size = uint32_t(kMaxBlockDataSize);
  int64_t bytes = 0;
  int64_t faults = 0;
  for (auto _ : state) {
    const int64_t faults_before = MinorFaults();
    const int n = LoadDataArchive(Rn3Profile(), *archive, entries, options);
    faults += MinorFaults() - faults_before;
    if (n <= 0) {
      state.SkipWithError("the archive did not load");
      break;
    }
    state.PauseTiming();  // freeing the blocks is the data windows' work, not the load's
    bytes = 0;
    for (ArchiveEntry& e : entries) {
      bytes += e.data.count();
      e = ArchiveEntry{};
    }
    state.ResumeTiming();
  }
  state.SetBytesProcessed(bytes * int64_t(state.iterations()));
  state.counters["faults/load"] =
      benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
}

void BM_LhasaDecodeToNothing(benchmark::State& state, const std::string* archive) {
  std::vector<char> path(archive->begin(), archive->end());
  path.push_back('\0');
  int64_t bytes = 0;
  for (auto _ : state) {
    LHAInputStream* stream = lha_input_stream_from(path.data());
    LHAReader* reader = lha_reader_new(stream);
    bytes = 0;
    bool sound = true;
    while (LHAFileHeader* header = lha_reader_next_file(reader)) {
      sound = sound && lha_reader_check(reader, nullptr, nullptr) != 0;
      bytes += int64_t(header->length);
    }
    lha_reader_free(reader);
    lha_input_stream_free(stream);
    if (!sound) {
      state.SkipWithError("liblhasa found a damaged member");
      break;
    }
  }
  state.SetBytesProcessed(bytes * int64_t(state.iterations()));
}

void BM_ReaderIntoReusedBuffer(benchmark::State& state) {
  std::vector<char> buffer;
  int64_t bytes = 0;
  for (auto _ : state) {
    LhaArchiveReader reader;
    reader.Open(PathFromUtf8(g_archive));
    bytes = 0;
    bool sound = true;
    for (LhaMember member; reader.NextMember(&member);) {
      buffer.resize(std::max(buffer.size(), size_t(member.size)));
      sound = sound &&
              reader.ReadInto(std::span(buffer.data(), size_t(member.size))) == MemberStatus::kOk;
      bytes += int64_t(member.size);
    }
    if (!sound) {
      state.SkipWithError("a member failed its checks");
      break;
    }
  }
  state.SetBytesProcessed(bytes * int64_t(state.iterations()));
}

BENCHMARK_CAPTURE(BM_LoadDataArchive, lh5, &g_archive)
    ->Apply(bench_support::Repeated)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_ReaderIntoReusedBuffer)
    ->Apply(bench_support::Repeated)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_LhasaDecodeToNothing, lh5, &g_archive)
    ->Apply(bench_support::Repeated)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_LoadDataArchive, stored, &g_stored_archive)
    ->Apply(bench_support::Repeated)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
BENCHMARK_CAPTURE(BM_LhasaDecodeToNothing, stored, &g_stored_archive)
    ->Apply(bench_support::Repeated)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
BENCHMARK_CAPTURE(BM_LoadDataArchive, small, &g_small_archive)
    ->Apply(bench_support::Repeated)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

std::string FindArchive(const char* program) {
  if (const char* env = std::getenv("RUV_BENCH_ARCHIVE")) return env;
  return (std::filesystem::absolute(program).parent_path() / "rn3_bench.lzh").string();
}

// An archive of one 100-byte data member beside the program, written anew.
std::string WriteSmallArchive(const char* program) {
  const auto path = std::filesystem::absolute(program).parent_path() / "small.lzh";
  lha::Writer writer;
  writer.Add("ruv_kyu.rn3", std::string(100, 'k'));
  if (!writer.WriteFile(path.string())) return {};
  return path.string();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  g_archive = FindArchive(argv[0]);
  if (!std::filesystem::exists(g_archive)) {
    std::fprintf(stderr,
                 "no benchmark archive at %s\n"
                 "make it with: bash tools/fixtures/make_bench_archive.sh %s\n",
                 g_archive.c_str(), g_archive.c_str());
    return 1;
  }
  g_stored_archive = bench_support::FindOrMakeLargeArchive(argv[0]);
  g_small_archive = WriteSmallArchive(argv[0]);
  for (const std::string* archive : {&g_archive, &g_stored_archive})
    std::printf("archive: %s (%ju bytes)\n", archive->c_str(),
                std::uintmax_t(std::filesystem::file_size(*archive)));
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("ratios to liblhasa's decode to nothing (targets: lh5 <= 1.15, stored <= 1.2)\n");
  reporter.PrintRatio("LoadDataArchive, lh5", "BM_LoadDataArchive/lh5",
                      "BM_LhasaDecodeToNothing/lh5");
  reporter.PrintRatio("reader into a reused buffer, lh5", "BM_ReaderIntoReusedBuffer",
                      "BM_LhasaDecodeToNothing/lh5");
  reporter.PrintRatio("LoadDataArchive, stored", "BM_LoadDataArchive/stored",
                      "BM_LhasaDecodeToNothing/stored");
  return 0;
}
