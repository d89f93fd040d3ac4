/*
 * Tests a block allocator that puts a 12-byte header of three 32-bit words (element size, count,
 * marker) just before the data pointer it hands out, zero-fills the data and adds header plus data
 * to a global bytes-in-use count. The fixture reads that count in SetUp and checks it in TearDown,
 * so every test must free each block it makes. The tests cover refusal of bad sizes, null and
 * foreign handles, growing and shrinking, blocks of a megabyte or more, cloning, the peak counter
 * and the CountedBlock owner.
 */
#include "viewer/engine/archive/counted_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace ruv {
namespace {

int32_t HeaderWord(const void* handle, int word) {
  int32_t value;
  // Reads the given 32-bit word of the header just before the data pointer. Word 0 is the element
  // size, word 1 the count and word 2 the marker. memcpy avoids any alignment demand on the
  // header.
  std::memcpy(&value, static_cast<const char*>(handle) - kBlockHeaderSize + 4 * word, 4);
  return value;
}

bool AllZero(const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i)
    if (p[i] != 0) return false;
  return true;
}

// Every test checks that it leaves the bytes-in-use count where it found it.
class CountedBlockTest : public testing::Test {
 protected:
  void SetUp() override { base_ = BlockBytesInUse(); }
  void TearDown() override { EXPECT_EQ(BlockBytesInUse(), base_) << "a block leaked"; }
  size_t base_ = 0;
};

TEST_F(CountedBlockTest, AllocWritesHeaderZeroFillsAndCountsHeaderBytes) {
  void* h = AllocBlock(4, 10);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(HeaderWord(h, 0), 4);
  EXPECT_EQ(HeaderWord(h, 1), 10);
  EXPECT_EQ(HeaderWord(h, 2), COUNTED_BLOCK_MAGIC);
  EXPECT_EQ(GetBlockCount(h), 10u);
  EXPECT_EQ(GetBlockElemSize(h), 4u);
  EXPECT_TRUE(AllZero(h, 40));
  // The count covers the 12-byte header as well as the data: 12 + 4 * 10 = 52.
  EXPECT_EQ(BlockBytesInUse(), base_ + 12 + 40);
  FreeBlock(h);
}

TEST_F(CountedBlockTest, EmptyBlockIsARealBlockOfCountZero) {
  void* h = AllocBlock(1, 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GetBlockCount(h), 0u);
  // Even with no data, the 12-byte header is still allocated and counted.
  EXPECT_EQ(BlockBytesInUse(), base_ + 12);
  FreeBlock(h);
}

// Element size and count pairs that every allocating call must refuse.
struct BadSize {
  const char* name;
  int elem_size;
  int count;
};
// gtest prints the case name, not the raw fields, in failure messages.
void PrintTo(const BadSize& c, std::ostream* os) { *os << c.name; }

// Derives from the fixture, so the leak check also runs for each bad size.
class CountedBlockBadSize : public CountedBlockTest, public testing::WithParamInterface<BadSize> {};

TEST_P(CountedBlockBadSize, AllocAndReallocRefuse) {
  const BadSize& c = GetParam();
  EXPECT_EQ(AllocBlock(c.elem_size, c.count), nullptr);
  // A null handle makes ReallocBlock allocate, so it must refuse the same sizes.
  EXPECT_EQ(ReallocBlock(nullptr, c.elem_size, c.count), nullptr);
  void* h = AllocBlock(1, 3);
  std::memcpy(h, "abc", 3);
  // A refused resize returns null and leaves the old block alone, which the next two checks
  // confirm.
  EXPECT_EQ(ReallocBlock(h, c.elem_size, c.count), nullptr);
  // The old block is untouched and still owned by the caller.
  EXPECT_EQ(GetBlockCount(h), 3u);
  EXPECT_EQ(std::memcmp(h, "abc", 3), 0);
  FreeBlock(h);
}

// Worked cases: INT_MAX * 2 overflows int; 65536 * 65536 = 2^32 wraps to 0 in 32 bits; and 1 *
// (INT_MAX - 11) plus the 12-byte header is INT_MAX + 1.
INSTANTIATE_TEST_SUITE_P(Sizes, CountedBlockBadSize,
                         testing::Values(BadSize{"negative_size", -1, 4},
                                         BadSize{"negative_count", 4, -1},
                                         BadSize{"both_negative", -4, -4},
                                         BadSize{"product_overflows_int", INT_MAX, 2},
                                         BadSize{"product_wraps_32_bits", 65536, 65536},
                                         BadSize{"header_pushes_past_int", 1, INT_MAX - 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountedBlockTest, NullHandleIsIgnoredOrAllocates) {
  EXPECT_EQ(GetBlockCount(nullptr), 0u);
  EXPECT_EQ(CloneBlock(nullptr), nullptr);
  FreeBlock(nullptr);
  void* h = ReallocBlock(nullptr, 4, 10);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GetBlockCount(h), 10u);
  EXPECT_EQ(GetBlockElemSize(h), 4u);
  EXPECT_TRUE(AllZero(h, 40));
  FreeBlock(h);
}

TEST_F(CountedBlockTest, ForeignHandleIsLeftAlone) {
  // A buffer that looks like a block but for its marker.
  std::vector<unsigned char> buffer(12 + 8, 0x11);
  // Element size 1, count 8, and a marker one off from COUNTED_BLOCK_MAGIC.
  const int32_t header[3] = {1, 8, COUNTED_BLOCK_MAGIC + 1};
  std::memcpy(buffer.data(), header, sizeof header);
  const std::vector<unsigned char> before = buffer;
  void* foreign = buffer.data() + 12;

  EXPECT_EQ(GetBlockCount(foreign), 0u);
  EXPECT_EQ(CloneBlock(foreign), nullptr);
  EXPECT_EQ(ReallocBlock(foreign, 1, 16), nullptr);
  FreeBlock(foreign);
  // The bytes are unchanged, so no call wrote to the vector-owned buffer or released it.
  EXPECT_EQ(buffer, before);
}

TEST_F(CountedBlockTest, GrowKeepsDataZeroFillsTheRestAndRewritesHeader) {
  void* h = AllocBlock(1, 4);
  std::memcpy(h, "\x01\x02\x03\x04", 4);
  // Changes the element size from 1 to 4: the 4 old bytes are kept and 8 new bytes follow.
  void* grown = ReallocBlock(h, 4, 3);  // 12 bytes of data
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(GetBlockElemSize(grown), 4u);
  EXPECT_EQ(GetBlockCount(grown), 3u);
  EXPECT_EQ(std::memcmp(grown, "\x01\x02\x03\x04", 4), 0);
  EXPECT_TRUE(AllZero(static_cast<char*>(grown) + 4, 8));
  // 12 header bytes + 4 * 3 data bytes.
  EXPECT_EQ(BlockBytesInUse(), base_ + 12 + 12);
  FreeBlock(grown);
}

TEST_F(CountedBlockTest, ShrinkKeepsPrefixAndLowersBytesInUse) {
  void* h = AllocBlock(4, 100);
  for (int i = 0; i < 100; ++i) std::memcpy(static_cast<char*>(h) + 4 * i, &i, 4);
  void* shrunk = ReallocBlock(h, 4, 5);
  ASSERT_NE(shrunk, nullptr);
  EXPECT_EQ(GetBlockCount(shrunk), 5u);
  for (int i = 0; i < 5; ++i) {
    int value;
    std::memcpy(&value, static_cast<char*>(shrunk) + 4 * i, 4);
    EXPECT_EQ(value, i);
  }
  // 12 header bytes + 4 * 5 data bytes, so the dropped 380 bytes no longer count.
  EXPECT_EQ(BlockBytesInUse(), base_ + 12 + 20);
  FreeBlock(shrunk);
}

// Blocks of a megabyte or more come from memory of their own; they must keep
// the same header, zero fill and byte count as heap blocks.
TEST_F(CountedBlockTest, LargeBlockIsZeroFilledAndCountedExactly) {
  // 3 << 20 is 3 MiB, above the megabyte that sends a block to its own memory.
  const int count = 3 << 20;
  void* h = AllocBlock(1, count);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(HeaderWord(h, 0), 1);
  EXPECT_EQ(HeaderWord(h, 1), count);
  EXPECT_EQ(HeaderWord(h, 2), COUNTED_BLOCK_MAGIC);
  EXPECT_TRUE(AllZero(h, size_t(count)));
  EXPECT_EQ(BlockBytesInUse(), base_ + 12 + size_t(count));
#if defined(__linux__)
  // The header starts a huge page, so the data can be backed by huge pages.
  EXPECT_EQ((reinterpret_cast<uintptr_t>(h) - kBlockHeaderSize) % (2u << 20), 0u);
#endif
  // Writing the final byte checks that the block's memory covers the whole count.
  static_cast<char*>(h)[count - 1] = 'z';  // the last byte is writable
  void* copy = CloneBlock(h);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(static_cast<char*>(copy)[count - 1], 'z');
  // The original and the clone are each counted with their own header.
  EXPECT_EQ(BlockBytesInUse(), base_ + 2 * (12 + size_t(count)));
  FreeBlock(h);
  FreeBlock(copy);
}

// Resizing across the megabyte moves the block between heap and its own
// memory: the kept bytes, the zero fill of a grown part and the count of
// bytes in use must come through every move.
TEST_F(CountedBlockTest, ResizeAcrossTheLargeSizeKeepsDataAndCounts) {
  const int small = 1000;
  // (2 << 20) + 5 = 2097157 bytes, so growing from 1000 bytes crosses the megabyte.
  const int large = (2 << 20) + 5;
  void* h = AllocBlock(1, small);
  // i % 97 + 1 runs from 1 to 97 and is never zero, so kept bytes cannot be mistaken for zero
  // fill.
  for (int i = 0; i < small; ++i) static_cast<char*>(h)[i] = char(i % 97 + 1);
  // The peak is taken before growing, so the check below can show it rose to cover the grown
  // block.
  const size_t peak_before = BlockBytesPeak();

  void* grown = ReallocBlock(h, 1, large);
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(GetBlockCount(grown), uint32_t(large));
  for (int i = 0; i < small; ++i) ASSERT_EQ(static_cast<char*>(grown)[i], char(i % 97 + 1)) << i;
  EXPECT_TRUE(AllZero(static_cast<char*>(grown) + small, size_t(large - small)));
  EXPECT_EQ(BlockBytesInUse(), base_ + 12 + size_t(large));
  EXPECT_GE(BlockBytesPeak(), std::max(peak_before, base_ + 12 + size_t(large)));

  static_cast<char*>(grown)[large - 1] = 'q';
  // 4 * (2097157 / 2) = 4 * 1048578 = 4194312 bytes, so the zero-filled tail after the old 2097157
  // bytes is 2097155 bytes.
  void* larger = ReallocBlock(grown, 4, large / 2);  // large to larger
  ASSERT_NE(larger, nullptr);
  EXPECT_EQ(GetBlockElemSize(larger), 4u);
  EXPECT_EQ(static_cast<char*>(larger)[large - 1], 'q');
  EXPECT_TRUE(AllZero(static_cast<char*>(larger) + large, size_t(4 * (large / 2) - large)));

  // Shrinks to 500 one-byte elements, which moves the block back below the megabyte.
  void* shrunk = ReallocBlock(larger, 1, small / 2);
  ASSERT_NE(shrunk, nullptr);
  EXPECT_EQ(GetBlockCount(shrunk), uint32_t(small / 2));
  for (int i = 0; i < small / 2; ++i) ASSERT_EQ(static_cast<char*>(shrunk)[i], char(i % 97 + 1));
  EXPECT_EQ(BlockBytesInUse(), base_ + 12 + size_t(small / 2));
  FreeBlock(shrunk);
}

TEST_F(CountedBlockTest, CloneIsIndependentWithEqualHeaderAndData) {
  void* h = AllocBlock(2, 3);
  std::memcpy(h, "abcdef", 6);
  void* copy = CloneBlock(h);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, h);
  // All three header words are copied: element size, count and marker.
  for (int word = 0; word < 3; ++word) EXPECT_EQ(HeaderWord(copy, word), HeaderWord(h, word));
  EXPECT_EQ(std::memcmp(copy, "abcdef", 6), 0);
  EXPECT_EQ(BlockBytesInUse(), base_ + 2 * (12 + 6));
  // Freeing the original must leave the clone's header and data intact.
  FreeBlock(h);
  EXPECT_EQ(GetBlockCount(copy), 3u);
  EXPECT_EQ(std::memcmp(copy, "abcdef", 6), 0);
  FreeBlock(copy);
}

TEST_F(CountedBlockTest, PeakRemembersTheHighestUseUntilReset) {
  ResetBlockBytesPeak();
  void* big = AllocBlock(1, 1000);
  FreeBlock(big);
  void* small = AllocBlock(1, 10);
  // Freeing the 1000-byte block lowers the use but not the peak of 12 + 1000.
  EXPECT_EQ(BlockBytesPeak(), base_ + 1012);
  ResetBlockBytesPeak();
  // A reset sets the peak to the current use (12 + 10), not to zero.
  EXPECT_EQ(BlockBytesPeak(), base_ + 22);
  FreeBlock(small);
}

TEST_F(CountedBlockTest, OwnerFreesOnceAcrossMovesAndResets) {
  CountedBlock a = CountedBlock::Allocate(1, 8);
  ASSERT_TRUE(a);
  CountedBlock b = std::move(a);
  EXPECT_FALSE(a);  // NOLINT(bugprone-use-after-move): moved-from owners are empty
  EXPECT_EQ(b.count(), 8u);
  CountedBlock c = b.Clone();
  // Each 8-byte block costs 12 + 8 = 20 bytes.
  EXPECT_EQ(BlockBytesInUse(), base_ + 2 * 20);
  c = std::move(b);  // c's clone is freed, b's block now lives in c
  EXPECT_EQ(BlockBytesInUse(), base_ + 20);
  // release hands out the pointer without freeing it, so the count stays at one block.
  void* raw = c.release();
  EXPECT_FALSE(c);
  // reset(raw) takes ownership back; the reset() after it frees the block.
  c.reset(raw);
  c.reset();
  EXPECT_EQ(BlockBytesInUse(), base_);
  {
    CountedBlock scoped = CountedBlock::Allocate(4, 4);
    // 12 + 4 * 4 = 28; the block is freed when scoped leaves the braces, and TearDown checks that.
    EXPECT_EQ(BlockBytesInUse(), base_ + 28);
  }
}

}  // namespace
}  // namespace ruv
