// Counted blocks with the bytes-in-use bookkeeping. Small blocks live on the
// heap (malloc/realloc/free). Large ones (loaded members, megabytes each) are
// mapped on their own: on Linux at a huge-page boundary and advised for
// transparent huge pages, because a load writes every byte of them once and
// on virtual machines the first write to each new 4 KB page costs more than
// the decoding that fills it. Mapped memory also arrives zero-filled, so the
// zero fill costs nothing. Which kind a block is follows from its size alone.
#include "viewer/engine/archive/counted_block.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace ruv {
namespace {

struct Header {
  int32_t elem_size;
  int32_t count;
  int32_t magic;
};
static_assert(sizeof(Header) == kBlockHeaderSize);

std::atomic<size_t> g_bytes_in_use{0};
std::atomic<size_t> g_bytes_peak{0};

void CountAllocated(size_t bytes) {
  const size_t now = g_bytes_in_use.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  size_t peak = g_bytes_peak.load(std::memory_order_relaxed);
  while (now > peak && !g_bytes_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}

void CountFreed(size_t bytes) { g_bytes_in_use.fetch_sub(bytes, std::memory_order_relaxed); }

// Whole allocation size for a block, or 0 when the arguments are negative or
// the whole allocation would not fit a signed 32-bit size, as every size in
// the block format is one.
size_t AllocationSize(int elem_size, int count) {
  if (elem_size < 0 || count < 0) return 0;
  const uint64_t data = uint64_t(uint32_t(elem_size)) * uint64_t(uint32_t(count));
  if (data > kMaxBlockDataSize) return 0;
  return size_t(data) + kBlockHeaderSize;
}

Header* HeaderOf(const void* handle) {
  if (handle == nullptr) return nullptr;
  // The header is read byte-wise so a foreign handle with any alignment is
  // examined safely.
  const auto* base = static_cast<const unsigned char*>(handle) - kBlockHeaderSize;
  int32_t magic;
  std::memcpy(&magic, base + offsetof(Header, magic), sizeof magic);
  if (magic != COUNTED_BLOCK_MAGIC) return nullptr;
  return reinterpret_cast<Header*>(const_cast<unsigned char*>(base));
}

size_t BlockSize(const Header* h) {
  return kBlockHeaderSize + size_t(uint32_t(h->elem_size)) * size_t(uint32_t(h->count));
}

#if defined(__linux__)
constexpr size_t kHugePage = size_t(2) << 20;

size_t PageSize() {
  static const size_t size = size_t(sysconf(_SC_PAGESIZE));
  return size;
}

size_t RoundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

bool IsLarge(size_t allocation) { return allocation >= kLargeBlockSize; }

// A zero-filled mapping of at least size bytes that starts at a huge-page
// boundary; null when memory runs out. Only whole huge pages inside the
// mapping can be huge, so the tail beyond the last one stays in small pages
// and no memory is wasted on rounding.
void* MapLarge(size_t size) {
  const size_t length = RoundUp(size, PageSize());
  const size_t reserve = length + kHugePage;
  void* raw = mmap(nullptr, reserve, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto begin = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t aligned = RoundUp(begin, kHugePage);
  if (aligned > begin) munmap(raw, aligned - begin);
  const size_t tail = begin + reserve - (aligned + length);
  if (tail > 0) munmap(reinterpret_cast<void*>(aligned + length), tail);
  auto* p = reinterpret_cast<void*>(aligned);
  madvise(p, length, MADV_HUGEPAGE);  // advice only: plain pages when refused
  return p;
}

void UnmapLarge(void* p, size_t size) { munmap(p, RoundUp(size, PageSize())); }

Header* NewAllocation(size_t size) {
  if (IsLarge(size)) return static_cast<Header*>(MapLarge(size));
  return static_cast<Header*>(std::calloc(1, size));
}

void DeleteAllocation(Header* h, size_t size) {
  if (IsLarge(size))
    UnmapLarge(h, size);
  else
    std::free(h);
}
#else
bool IsLarge(size_t) { return false; }
Header* NewAllocation(size_t size) { return static_cast<Header*>(std::calloc(1, size)); }
void DeleteAllocation(Header* h, size_t) { std::free(h); }
#endif

void* DataOf(Header* h) { return reinterpret_cast<unsigned char*>(h) + kBlockHeaderSize; }

void WriteHeader(Header* h, int elem_size, int count) {
  h->elem_size = elem_size;
  h->count = count;
  h->magic = COUNTED_BLOCK_MAGIC;
}

}  // namespace

void* AllocBlock(int elem_size, int count) {
  const size_t size = AllocationSize(elem_size, count);
  if (size == 0) return nullptr;
  Header* h = NewAllocation(size);
  if (h == nullptr) return nullptr;
  WriteHeader(h, elem_size, count);
  CountAllocated(size);
  return DataOf(h);
}

void FreeBlock(void* handle) {
  Header* h = HeaderOf(handle);
  if (h == nullptr) return;
  const size_t size = BlockSize(h);
  CountFreed(size);
  h->magic = 0;  // a stale copy of the handle now reads as foreign
  DeleteAllocation(h, size);
}

void* ReallocBlock(void* handle, int elem_size, int count) {
  if (handle == nullptr) return AllocBlock(elem_size, count);
  Header* old = HeaderOf(handle);
  if (old == nullptr) return nullptr;
  const size_t new_size = AllocationSize(elem_size, count);
  if (new_size == 0) return nullptr;
  const size_t old_size = BlockSize(old);
  Header* h = nullptr;
  if (IsLarge(old_size) || IsLarge(new_size)) {
    // A mapped block cannot be resized in place by realloc: move the data to
    // a new allocation of the right kind (zero-filled already).
    h = NewAllocation(new_size);
    if (h == nullptr) return nullptr;
    std::memcpy(h, old, std::min(old_size, new_size));
    old->magic = 0;
    DeleteAllocation(old, old_size);
  } else {
    h = static_cast<Header*>(std::realloc(old, new_size));
    if (h == nullptr) return nullptr;
    if (new_size > old_size)
      std::memset(reinterpret_cast<unsigned char*>(h) + old_size, 0, new_size - old_size);
  }
  if (new_size > old_size) {
    CountAllocated(new_size - old_size);
  } else {
    CountFreed(old_size - new_size);
  }
  WriteHeader(h, elem_size, count);
  return DataOf(h);
}

uint32_t GetBlockCount(const void* handle) {
  const Header* h = HeaderOf(handle);
  return h == nullptr ? 0 : uint32_t(h->count);
}

uint32_t GetBlockElemSize(const void* handle) {
  const Header* h = HeaderOf(handle);
  return h == nullptr ? 0 : uint32_t(h->elem_size);
}

void* CloneBlock(const void* handle) {
  Header* h = HeaderOf(handle);
  if (h == nullptr) return nullptr;
  void* copy = AllocBlock(h->elem_size, h->count);
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, handle, BlockSize(h) - kBlockHeaderSize);
  return copy;
}

size_t BlockBytesInUse() { return g_bytes_in_use.load(std::memory_order_relaxed); }

size_t BlockBytesPeak() { return g_bytes_peak.load(std::memory_order_relaxed); }

void ResetBlockBytesPeak() {
  g_bytes_peak.store(g_bytes_in_use.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

}  // namespace ruv
