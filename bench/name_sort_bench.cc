// Sorting a name list's block in place, as the name-index windows do when an
// archive opens them: a year of horses (byte sort of the name) and many
// jockeys (kana sort, full-width blanks skipped). Besides the time, each run
// counts the memory the sort holds beside the block at its peak, from the
// heap and from counted blocks alike: it should be a few bytes a record,
// never a second copy of the block.
//
//   scratch/record   peak bytes held beside the block, per record
//   scratch/block    the same as a share of the block's bytes
//
// Run from a Release build.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <string>

#include "common/cp932.h"
#include "viewer/engine/archive/counted_block.h"
#include "viewer/windows/name_windows/name_window_table.h"

namespace {

// Heap bytes in use through operator new, and their peak since the last reset.
std::atomic<size_t> g_heapInUse{0};
std::atomic<size_t> g_heapPeak{0};

void CountAllocation(void* p) {
  if (!p) return;
  const size_t now = g_heapInUse += malloc_usable_size(p);
  size_t peak = g_heapPeak.load();
  while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now)) {
  }
}

void CountRelease(void* p) {
  if (p) g_heapInUse -= malloc_usable_size(p);
}

}  // namespace

void* operator new(size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  CountAllocation(p);
  return p;
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
  CountRelease(p);
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }

namespace {

using viewer::NameWindowTraits;

// `count` records of `traits`' size whose sort fields hold names of one to
// eight katakana (and, for kana sorts, a full-width blank now and then), in
// random order.
std::string MakeRecords(const NameWindowTraits& traits, size_t count, size_t nameOffset) {
  static const char* const kKana[] = {"ア", "イ", "カ", "キ", "サ", "シ", "タ", "ト", "ナ",
                                      "ハ", "マ", "ヤ", "ラ", "ワ", "ン", "ガ", "パ", "ヴ"};
  std::mt19937 random(2024);
  std::string bytes(count * traits.recordSize, ' ');
  for (size_t i = 0; i < count; ++i) {
    std::string name;
    for (size_t k = 1 + random() % 8; k > 0; --k) {
      name += cp932::FromUtf8(kKana[random() % std::size(kKana)]);
      if (random() % 16 == 0) name += cp932::FromUtf8("　");
    }
    name.resize(std::min<size_t>(name.size(), 30));
    std::memcpy(bytes.data() + i * traits.recordSize + nameOffset, name.data(), name.size());
  }
  return bytes;
}

void BM_SortNames(benchmark::State& state, viewer::FrameKind kind, size_t nameOffset) {
  const NameWindowTraits& traits = *viewer::VistrelNameWindow(kind);
  const size_t count = size_t(state.range(0));
  const std::string unsorted = MakeRecords(traits, count, nameOffset);
  ruv::CountedBlock block(ruv::AllocBlock(1, int(unsorted.size())));
  if (!block) {
    state.SkipWithError("no memory for the block");
    return;
  }
  size_t scratch = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(block.bytes(), unsorted.data(), unsorted.size());
    const size_t blocksBefore = ruv::BlockBytesInUse();
    const size_t heapBefore = g_heapInUse.load();
    ruv::ResetBlockBytesPeak();
    g_heapPeak = heapBefore;
    state.ResumeTiming();

    const bool sorted = traits.sort(ruv::MutableRecordSpan::OfBlock(block.get(), traits.recordSize),
                                    ruv::AllocBlock);

    state.PauseTiming();
    if (!sorted) {
      state.SkipWithError("the sort found no memory");
      break;
    }
    scratch = std::max(scratch,
                       (ruv::BlockBytesPeak() - blocksBefore) + (g_heapPeak.load() - heapBefore));
    state.ResumeTiming();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(count));
  state.counters["scratch/record"] = double(scratch) / double(count);
  state.counters["scratch/block"] = double(scratch) / double(unsorted.size());
}

// A year of horses (5166 bytes each, about 62 MB) and a large jockey member.
BENCHMARK_CAPTURE(BM_SortNames, horses, viewer::FRAME_KIND_HORSE, 7)
    ->Arg(12000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortNames, jockeys_kana, viewer::FRAME_KIND_JOCKEY, 45)
    ->Arg(12000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
