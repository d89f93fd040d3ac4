// Loading a large -lh5- data archive (twenty RN3 members, about 40 MB in
// all) with LoadDataArchive, against the floor: liblhasa's own decode of the
// same archive to nothing (lha_reader_check on every member). The load may
// cost at most 1.15 times the floor; the ratios are printed after the results.
// Run from a Release build.
//
// The load must also bring 40 MB of new blocks into memory, which the floor
// never does; where page faults are dear (virtual machines) that alone can
// rival the whole decode. A third run decodes through the same reader into
// one reused buffer, which separates the reader's own cost from that.
//
// The archive is too large to commit; make it once with jlha-utils:
//   bash tools/fixtures/make_bench_archive.sh <build>/bench/rn3_bench.lzh
// The benchmark looks for it beside its own program, or at $RUV_BENCH_ARCHIVE.
#include <benchmark/benchmark.h>
#include <lhasa.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "viewer/engine/archive/data_archive.h"
#include "viewer/engine/archive/lha_archive_reader.h"

namespace {

using namespace ruv;

std::string g_archive;

void BM_LoadDataArchive(benchmark::State& state) {
  std::array<ArchiveEntry, MAX_ARCHIVE_ENTRIES> entries;
  int64_t bytes = 0;
  for (auto _ : state) {
    const int n = LoadDataArchive(Rn3Profile(), g_archive, entries);
    if (n != MAX_ARCHIVE_ENTRIES) {
      state.SkipWithError("the archive did not load all twenty members");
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
}

void BM_LhasaDecodeToNothing(benchmark::State& state) {
  std::vector<char> path(g_archive.begin(), g_archive.end());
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

BENCHMARK(BM_LoadDataArchive)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReaderIntoReusedBuffer)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LhasaDecodeToNothing)->Unit(benchmark::kMillisecond)->MinTime(2.0);

std::string FindArchive(const char* program) {
  if (const char* env = std::getenv("RUV_BENCH_ARCHIVE")) return env;
  return (std::filesystem::absolute(program).parent_path() / "rn3_bench.lzh").string();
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
  std::printf("archive: %s (%ju bytes)\n", g_archive.c_str(),
              std::uintmax_t(std::filesystem::file_size(g_archive)));
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("ratios to liblhasa's decode to nothing (target for the load: <= 1.15)\n");
  reporter.PrintRatio("LoadDataArchive", "BM_LoadDataArchive", "BM_LhasaDecodeToNothing");
  reporter.PrintRatio("reader into a reused buffer", "BM_ReaderIntoReusedBuffer",
                      "BM_LhasaDecodeToNothing");
  return 0;
}
