/*
 * RecordSpan cuts a byte block into records of a fixed size and counts only whole ones. Indexing
 * at or past the count gives an empty view, which field readers treat as blanks. subspan clips its
 * start and count to the records present. OfBlock views a CountedBlock's data, and a null block
 * gives an empty span. MutableRecordSpan adds writable record() pointers and converts to a
 * RecordSpan over the same bytes.
 */
#include "viewer/engine/records/record_span.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/cp932_literal.h"
#include "viewer/engine/archive/counted_block.h"
#include "viewer/engine/records/record_field.h"

namespace ruv {
namespace {

using engine_test::ExactBuffer;

TEST(RecordSpan, CountsWholeRecordsOnly) {
  // Ten bytes at size 4 make two records, and the trailing "CC" is not counted.
  const ExactBuffer bytes("AAAABBBBCC");
  const RecordSpan records(bytes.view(), 4);
  EXPECT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], "AAAA");
  EXPECT_EQ(records[1], "BBBB");
  // The partial record and anything beyond read as records with blank fields.
  EXPECT_EQ(records[2], "");
  EXPECT_EQ(records[1000], "");
  // Because out-of-range records are empty views, field reads on them return blanks with no bounds
  // check by the caller.
  EXPECT_EQ(CopyField(records[2], 0, 4), "    ");
}

TEST(RecordSpan, ZeroRecordSizeIsEmpty) {
  // A zero record size yields no records, and indexing still returns an empty view.
  const RecordSpan records("ABCD", 0);
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(records[0], "");
}

TEST(RecordSpan, SubspanStopsAtTheEnd) {
  const ExactBuffer bytes("r0r1r2r3");
  const RecordSpan records(bytes.view(), 2);
  const RecordSpan tail = records.subspan(1);
  ASSERT_EQ(tail.size(), 3u);
  EXPECT_EQ(tail[0], "r1");
  EXPECT_EQ(tail[2], "r3");
  EXPECT_EQ(records.subspan(2, 1).size(), 1u);
  // The subspan holds one record, so its index 1 is empty even though the parent has "r3" there.
  EXPECT_EQ(records.subspan(2, 1)[1], "");
  // A runner count larger than the runners that are there.
  EXPECT_EQ(records.subspan(3, 18).size(), 1u);
  EXPECT_TRUE(records.subspan(4).empty());
  EXPECT_TRUE(records.subspan(99, 2).empty());
}

TEST(RecordSpan, OfBlockReadsTheBlockData) {
  CountedBlock block = CountedBlock::Allocate(1, 7);
  ASSERT_TRUE(block);
  // Seven bytes at record size 3 give two records, with the seventh byte left over.
  std::copy_n("0123456", 7, block.bytes());
  const RecordSpan records = RecordSpan::OfBlock(block.get(), 3);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1], "345");
  // "345" read at offset 1 width 5 is "45" followed by blanks past the end, giving 45.
  EXPECT_EQ(FieldToInt(records[1], 1, 5), 45);
  EXPECT_TRUE(RecordSpan::OfBlock(nullptr, 3).empty());
}

TEST(MutableRecordSpan, WritesIntoTheRecordsItViews) {
  std::string bytes = "r0r1r2r";
  const MutableRecordSpan records(bytes.data(), bytes.size(), 2);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2], "r2");
  // record() returns a pointer into the string, so this write changes bytes[3].
  records.record(1)[1] = '9';
  EXPECT_EQ(bytes, "r0r9r2r");
  EXPECT_EQ(records.record(3), nullptr);  // the partial record is not one
  EXPECT_EQ(records[3], "");
}

TEST(MutableRecordSpan, SubspanAndReadOnlyViewShareTheBytes) {
  std::string bytes = "aabbccdd";
  const MutableRecordSpan records(bytes.data(), bytes.size(), 2);
  const MutableRecordSpan middle = records.subspan(1, 2);
  ASSERT_EQ(middle.size(), 2u);
  // The middle span covers "bb" and "cc", so its record 1 is byte 4 of the original.
  middle.record(1)[0] = 'X';
  EXPECT_EQ(bytes, "aabbXcdd");
  // The read-only view made from the middle span sees the 'X' written through it.
  const RecordSpan read_only = middle;
  ASSERT_EQ(read_only.size(), 2u);
  EXPECT_EQ(read_only[1], "Xc");
  EXPECT_EQ(records.subspan(3, 18).size(), 1u);
  EXPECT_TRUE(records.subspan(4).empty());
  // record() past the end returns null rather than a pointer outside the bytes.
  EXPECT_EQ(records.subspan(9).record(0), nullptr);
}

TEST(MutableRecordSpan, EmptyAndZeroSized) {
  EXPECT_TRUE(MutableRecordSpan().empty());
  EXPECT_TRUE(RecordSpan(MutableRecordSpan()).empty());
  std::string bytes = "ABCD";
  EXPECT_TRUE(MutableRecordSpan(bytes.data(), bytes.size(), 0).empty());
  // Null data yields an empty span even with a nonzero length.
  EXPECT_TRUE(MutableRecordSpan(nullptr, 40, 4).empty());
}

TEST(MutableRecordSpan, OfBlockWritesTheBlockData) {
  CountedBlock block = CountedBlock::Allocate(1, 7);
  ASSERT_TRUE(block);
  std::copy_n("0123456", 7, block.bytes());
  const MutableRecordSpan records = MutableRecordSpan::OfBlock(block.get(), 3);
  ASSERT_EQ(records.size(), 2u);
  records.record(1)[0] = 'x';
  // The write through the mutable view shows in a read-only view of the same block.
  EXPECT_EQ(RecordSpan::OfBlock(block.get(), 3)[1], "x45");
  EXPECT_TRUE(MutableRecordSpan::OfBlock(nullptr, 3).empty());
}

}  // namespace
}  // namespace ruv
