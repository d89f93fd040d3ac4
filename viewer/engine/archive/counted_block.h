// Counted blocks: the viewer's memory blocks for loaded members and small
// tables. A block is one heap allocation: a header of three int32 words
// (element size, element count, COUNTED_BLOCK_MAGIC) followed directly by the
// data. The handle passed around is the address of the first data byte, so
// records are read in place from it.
//
// Every operation accepts a null or foreign handle (one whose third header
// word is not COUNTED_BLOCK_MAGIC) and then does nothing and returns null or
// 0. A foreign handle must still point 12 readable bytes into some buffer.
//
// The operations keep a count of the bytes in use (headers included) and its
// peak; tests use them as a leak check. Nothing here takes a lock: blocks are
// used from the GUI thread only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ruv {

inline constexpr int32_t COUNTED_BLOCK_MAGIC = 256;
inline constexpr size_t kBlockHeaderSize = 3 * sizeof(int32_t);
// Blocks of this many bytes or more, header included, are mapped on their
// own (at a huge-page boundary on Linux) instead of coming from the heap.
inline constexpr size_t kLargeBlockSize = size_t(1) << 20;
// Header and data together stay within a signed 32-bit size.
inline constexpr size_t kMaxBlockDataSize = size_t(INT32_MAX) - kBlockHeaderSize;

// A new zero-filled block of count elements of elem_size bytes; null when
// either is negative, count * elem_size exceeds kMaxBlockDataSize, or memory
// runs out.
void* AllocBlock(int elem_size, int count);

// A maker of blocks as AllocBlock: code that takes one lets a test make an
// allocation fail on purpose.
using BlockAllocator = void* (*)(int elem_size, int count);

// Frees a block made here; null and foreign handles are ignored.
void FreeBlock(void* handle);

// Resizes a block, keeping the data up to the smaller size and zero-filling a
// grown part; the header is rewritten with the new element size and count.
// A null handle allocates as AllocBlock. On failure (foreign handle, bad size,
// out of memory) returns null and the old block stays valid and unchanged;
// on success the old handle is void.
void* ReallocBlock(void* handle, int elem_size, int count);

// The element count; 0 for null or a foreign handle.
uint32_t GetBlockCount(const void* handle);

// The element size; 0 for null or a foreign handle.
uint32_t GetBlockElemSize(const void* handle);

// A new block with a copy of the header and data; null for null, a foreign
// handle, or when memory runs out.
void* CloneBlock(const void* handle);

// Bytes held by live blocks (headers included), and the highest value that
// count has reached since the start or the last ResetBlockBytesPeak().
size_t BlockBytesInUse();
size_t BlockBytesPeak();
void ResetBlockBytesPeak();

// Sole owner of one block: frees it when destroyed or replaced. Move-only.
class CountedBlock {
 public:
  CountedBlock() = default;
  // Takes ownership of a handle made by the functions above (or null).
  explicit CountedBlock(void* handle) : handle_(handle) {}
  CountedBlock(CountedBlock&& other) noexcept : handle_(other.release()) {}
  CountedBlock& operator=(CountedBlock&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  CountedBlock(const CountedBlock&) = delete;
  CountedBlock& operator=(const CountedBlock&) = delete;
  ~CountedBlock() { FreeBlock(handle_); }

  // An empty owner when the allocation fails.
  static CountedBlock Allocate(int elem_size, int count) {
    return CountedBlock(AllocBlock(elem_size, count));
  }
  // An independent copy; empty when this holds nothing or memory runs out.
  CountedBlock Clone() const { return CountedBlock(CloneBlock(handle_)); }

  void* get() const { return handle_; }
  char* bytes() const { return static_cast<char*>(handle_); }
  uint32_t count() const { return GetBlockCount(handle_); }
  uint32_t elem_size() const { return GetBlockElemSize(handle_); }
  explicit operator bool() const { return handle_ != nullptr; }

  // Gives up ownership without freeing.
  void* release() {
    void* handle = handle_;
    handle_ = nullptr;
    return handle;
  }
  void reset(void* handle = nullptr) {
    if (handle == handle_) return;
    FreeBlock(handle_);
    handle_ = handle;
  }

 private:
  void* handle_ = nullptr;
};

}  // namespace ruv
