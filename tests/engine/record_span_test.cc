/*
 * Checks RecordSpan, a view that cuts a byte range into records of one fixed size. Its size counts
 * only whole records, and indexing past them gives an empty record that field readers see as
 * blanks. subspan clips its start and count to the records that are there, and OfBlock views a
 * CountedBlock's data, with a null block giving an empty span.
 */
#include "viewer/engine/record_span.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/cp932_literal.h"
#include "viewer/engine/counted_block.h"
#include "viewer/engine/record_field.h"

namespace ruv {
namespace {

using engine_test::ExactBuffer;

// Ten bytes at four per record make 10 / 4 = 2 whole records, so the two trailing bytes never form
// a record.
TEST(RecordSpan, CountsWholeRecordsOnly) {
  const ExactBuffer bytes("AAAABBBBCC");
  const RecordSpan records(bytes.view(), 4);
  EXPECT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], "AAAA");
  EXPECT_EQ(records[1], "BBBB");
  // The partial record and anything beyond read as records with blank fields.
  EXPECT_EQ(records[2], "");
  EXPECT_EQ(records[1000], "");
  EXPECT_EQ(CopyField(records[2], 0, 4), "    ");
}

TEST(RecordSpan, ZeroRecordSizeIsEmpty) {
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
  EXPECT_EQ(records.subspan(2, 1)[1], "");
  // A runner count larger than the runners that are there.
  EXPECT_EQ(records.subspan(3, 18).size(), 1u);
  EXPECT_TRUE(records.subspan(4).empty());
  EXPECT_TRUE(records.subspan(99, 2).empty());
}

TEST(RecordSpan, OfBlockReadsTheBlockData) {
  CountedBlock block = CountedBlock::Allocate(1, 7);
  ASSERT_TRUE(block);
  std::copy_n("0123456", 7, block.bytes());
  const RecordSpan records = RecordSpan::OfBlock(block.get(), 3);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1], "345");
  // Asking five bytes from offset 1 of a three-byte record reads only the two bytes that are
  // there, giving 45.
  EXPECT_EQ(FieldToInt(records[1], 1, 5), 45);
  EXPECT_TRUE(RecordSpan::OfBlock(nullptr, 3).empty());
}

}  // namespace
}  // namespace ruv
