/*
 * Tests the fixed-width record writer and the frame allocation used by the sample generator. A
 * RecordBuffer starts as all blanks. Each write targets a Field of offset and width, and pads
 * digits with zeros or blanks, or text with blanks. The parameterized Faults suite requires that
 * every bad write throws FieldError and leaves the whole record blank, so writes must be checked
 * before any byte changes. StandardFrame is checked against full allocation tables for 8, 9, 12,
 * 17 and 18 runners.
 */
#include "tools/samples/members/record_buffer.h"

#include <gtest/gtest.h>

#include "tools/samples/world/race_generator.h"

namespace samples {
namespace {

TEST(RecordBuffer, StartsBlankAndPadsDigitsWithZeros) {
  RecordBuffer record(12);
  // Field{2, 4} covers bytes 2 to 5, so 598 becomes "0598" there and the bytes on either side stay
  // blank.
  record.Digits(Field{2, 4}, 598);
  EXPECT_EQ(record.bytes(), "  0598      ");
}

TEST(RecordBuffer, NegativeNumbersArePaddedWithBlanksBeforeTheSign) {
  RecordBuffer record(5);
  // -13 needs three characters, so a width of 5 puts two blanks before the sign rather than zeros.
  record.Digits(Field{0, 5}, -13);
  EXPECT_EQ(record.bytes(), "  -13");
}

TEST(RecordBuffer, OptionalAndZeroDigitsCanStayBlank) {
  RecordBuffer record(6);
  // An empty optional and a zero given to DigitsOrBlank both leave their two bytes blank.
  // BlankPaddedDigits writes 7 as " 7", which makes the last byte the only non-blank one.
  record.Digits(Field{0, 2}, std::optional<int64_t>());
  record.DigitsOrBlank(Field{2, 2}, 0);
  record.BlankPaddedDigits(Field{4, 2}, 7);
  EXPECT_EQ(record.bytes(), "     7");
}

TEST(RecordBuffer, TextIsCp932PaddedWithBlanks) {
  RecordBuffer record(8);
  // 東京 takes four bytes in CP932 and starts at offset 1. That leaves two blanks in the field plus
  // the record's own trailing blank.
  record.Text(Field{1, 6}, "東京");
  EXPECT_EQ(record.bytes(), " \x93\x8C\x8B\x9E   ");
}

TEST(RecordBuffer, TextMayFillItsFieldExactly) {
  RecordBuffer record(4);
  record.Text(Field{0, 4}, "ｱｲｳｴ");  // half-width kana: one byte each
  EXPECT_EQ(record.bytes(), "\xB1\xB2\xB3\xB4");
}

TEST(RecordBuffer, OverwritingAFieldClearsItsOldBytes) {
  RecordBuffer record(4);
  record.Text(Field{0, 4}, "ABCD");
  record.Text(Field{0, 4}, "X");
  EXPECT_EQ(record.bytes(), "X   ");
}

struct BadWrite {
  const char* name;
  void (*write)(RecordBuffer&);
};
void PrintTo(const BadWrite& c, std::ostream* os) { *os << c.name; }

class RecordBufferRejects : public testing::TestWithParam<BadWrite> {};

// The unchanged all-blank record is the proof that nothing was written before the throw.
TEST_P(RecordBufferRejects, ThrowsAndLeavesTheRecordUnchanged) {
  RecordBuffer record(10);
  EXPECT_THROW(GetParam().write(record), FieldError);
  EXPECT_EQ(record.bytes(), std::string(10, ' '));
}

INSTANTIATE_TEST_SUITE_P(Faults, RecordBufferRejects,
                         testing::Values(BadWrite{"TooManyDigits",
                                                  [](RecordBuffer& r) {
                                                    // 100 needs three digits in a two-byte field.
                                                    r.Digits(Field{0, 2}, 100);
                                                  }},
                                         BadWrite{"NegativeTooWide",
                                                  [](RecordBuffer& r) {
                                                    // -100 needs four characters, sign included, in a
                                                    // three-byte field.
                                                    r.Digits(Field{0, 3}, -100);
                                                  }},
                                         BadWrite{"TextTooLong",
                                                  [](RecordBuffer& r) {
                                                    // The two characters take four CP932 bytes, one more
                                                    // than the field holds.
                                                    r.Text(Field{0, 3}, "東京");
                                                  }},
                                         BadWrite{"NotInCp932",
                                                  [](RecordBuffer& r) {
                                                    // A four-byte UTF-8 sequence with no CP932 encoding.
                                                    r.Text(Field{0, 4}, "\xF0\x9F\x90\x8E");
                                                  }},
                                         BadWrite{"RawTooLong",
                                                  [](RecordBuffer& r) {
                                                    r.Raw(Field{0, 2}, "abc");
                                                  }},
                                         BadWrite{"PastTheEnd",
                                                  [](RecordBuffer& r) {
                                                    // Offset 8 plus width 4 reaches byte 12 of a 10-byte
                                                    // record.
                                                    r.Digits(Field{8, 4}, 1);
                                                  }},
                                         BadWrite{"NegativeOffset",
                                                  [](RecordBuffer& r) {
                                                    r.Byte(Field{-1, 1}, 'x');
                                                  }}),
                         [](const testing::TestParamInfo<BadWrite>& info) {
                           // The case name becomes the test name, so a failure names the bad
                           // write.
                           return info.param.name;
                         });

// The standard allocation of runners to the eight frames.
TEST(StandardFrame, FollowsTheStandardAllocation) {
  // Each table lists the frame for horse numbers 1 to N in order. Frames are indexed by number - 1
  // below.
  const std::vector<int> twelve = {1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 8};
  const std::vector<int> seventeen = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8};
  const std::vector<int> eighteen = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8};
  const std::vector<int> nine = {1, 2, 3, 4, 5, 6, 7, 8, 8};
  for (const auto& [runners, frames] :
       {std::pair{12, twelve}, {17, seventeen}, {18, eighteen}, {9, nine}}) {
    for (int number = 1; number <= runners; ++number) {
      EXPECT_EQ(StandardFrame(number, runners), frames[size_t(number - 1)])
          << number << " of " << runners;
    }
  }
  // With eight runners each horse has a frame of its own, equal to its number.
  for (int number = 1; number <= 8; ++number) EXPECT_EQ(StandardFrame(number, 8), number);
}

}  // namespace
}  // namespace samples
