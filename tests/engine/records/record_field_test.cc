/*
 * The tests fix how fixed-width record fields are read. Numbers skip leading blanks and then take
 * digits until a non-digit, a NUL or the field's end, clamping at the type's limit. Text is copied
 * padded, viewed clipped or shown trimmed, and any byte past the record reads as a blank. Trim
 * helpers, the full-width digit and tenths formatting are checked too. Table cases use
 * TestWithParam, and each case's PrintTo makes a failure show the case name.
 */
#include "viewer/engine/records/record_field.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/engine/cp932_literal.h"
#include "viewer/engine/records/record_text.h"

namespace ruv {
namespace {

using engine_test::Cp932;
using engine_test::ExactBuffer;

// Each row feeds one field to both parsers. unsigned_value is what FieldToInt gives, which is 0
// for any field led by a minus, and signed_value is what FieldToSignedInt gives.
struct IntCase {
  const char* name;
  std::string field;
  int unsigned_value;  // FieldToInt
  int signed_value;    // FieldToSignedInt
};
void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }

class FieldNumber : public testing::TestWithParam<IntCase> {};

// For example "  -13" gives 0 from the unsigned parser, because '-' is not a digit there, and -13
// from the signed one.
TEST_P(FieldNumber, ReadsLikeTheRecordsMeanIt) {
  const IntCase& c = GetParam();
  EXPECT_EQ(FieldToInt(c.field), c.unsigned_value);
  EXPECT_EQ(FieldToSignedInt(c.field), c.signed_value);
}

// Worked cases: "12a4" stops at 'a' and gives 12, and "- 13" gives 0 because the blank after the
// minus ends the digits. Twelve nines clamp to INT_MAX, and with a minus to -INT_MAX rather than
// INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldNumber,
    testing::Values(
        IntCase{"leading_blanks", "  12", 12, 12}, IntCase{"all_blank", "    ", 0, 0},
        IntCase{"empty", "", 0, 0}, IntCase{"zeros", "0000", 0, 0},
        IntCase{"leading_zeros", "0012", 12, 12}, IntCase{"trailing_blanks", "12  ", 12, 12},
        IntCase{"stops_at_inner_blank", "1 2 ", 1, 1}, IntCase{"stops_at_letter", "12a4", 12, 12},
        IntCase{"negative_class_code", "  -13", 0, -13},
        IntCase{"negative_with_zeros", "-0013", 0, -13}, IntCase{"minus_then_blank", "- 13", 0, 0},
        IntCase{"two_minus_signs", "--13", 0, 0}, IntCase{"plus_is_not_a_digit", "+12", 0, 0},
        IntCase{"minus_inside", "12-3", 12, 12},
        IntCase{"nul_ends_the_field",
                std::string("12\0"
                            "34",
                            5),
                12, 12},
        IntCase{"saturates", "999999999999", INT_MAX, INT_MAX},
        IntCase{"negative_saturates", "-999999999999", 0, -INT_MAX}),
    [](const auto& info) { return info.param.name; });

// Offset and width pick the bytes. In "XX  12 7YY", bytes 2..5 are "  12" and give 12, and bytes
// 6..7 are " 7" and give 7, so the trailing "YY" is never read.
TEST(FieldNumber, ReadsAtOffsetWithinTheRecord) {
  const std::string record = "XX  12 7YY";
  EXPECT_EQ(FieldToInt(record, 2, 4), 12);
  EXPECT_EQ(FieldToInt(record, 6, 2), 7);
  EXPECT_EQ(FieldToSignedInt(" -45", 0, 4), -45);
}

// Prize money in yen takes ten digits, beyond what an int holds.
TEST(FieldNumber, WideFieldsKeepValuesBeyondInt) {
  // The buffer is 36 bytes: 'X', ten digits, " 12", two blanks, then twenty nines. Width 4 at 11
  // reads " 12 " as 12. Twenty nines exceed int64 and clamp to INT64_MAX. Offset 30 has only six
  // nines before the end, giving 999999.
  const ExactBuffer record("X3000000000 12  99999999999999999999");
  EXPECT_EQ(FieldToInt64(record.view(), 1, 10), 3000000000LL);
  EXPECT_EQ(FieldToInt64(record.view(), 11, 4), 12);
  EXPECT_EQ(FieldToInt64(record.view(), 16, 20), INT64_MAX);
  EXPECT_EQ(FieldToInt64(record.view(), 30, 10), 999999);  // cut by the record's end
  EXPECT_EQ(FieldToInt64(record.view(), 40, 10), 0);
}

// A record cut short: the missing bytes read as blanks, never past the buffer.
TEST(BoundedField, PastTheRecordEndReadsAsBlank) {
  // "AB12" is four bytes, so every read at offset 4 or beyond finds nothing and gets blanks.
  const ExactBuffer buffer("AB12");
  const std::string_view record = buffer.view();

  // CopyField always returns the full width: at offset 2 it takes "12" and pads two blanks, and at
  // offset 100 it is all blanks.
  EXPECT_EQ(CopyField(record, 2, 4), "12  ");
  EXPECT_EQ(CopyField(record, 4, 3), "   ");
  EXPECT_EQ(CopyField(record, 100, 2), "  ");
  // DisplayField returns only bytes that exist, trimmed, so width 10 gives the four bytes and
  // offset 9 gives an empty string.
  EXPECT_EQ(DisplayField(record, 0, 10), "AB12");
  EXPECT_EQ(DisplayField(record, 9, 10), "");
  // At offset 2 width 6 the parser sees "12" then blanks, giving 12. At offset 4 it sees only
  // blanks, giving 0.
  EXPECT_EQ(FieldToInt(record, 2, 6), 12);
  EXPECT_EQ(FieldToInt(record, 4, 2), 0);
  EXPECT_EQ(FieldToSignedInt(record, 50, 5), 0);
  EXPECT_EQ(FieldByte(record, 3), '2');
  EXPECT_EQ(FieldByte(record, 4), ' ');
  // Nothing exists from byte 4, so the field is blank. From byte 3 the '2' makes it not blank.
  EXPECT_TRUE(IsBlankField(record, 4, 10));
  EXPECT_FALSE(IsBlankField(record, 3, 10));
  // FieldView clips instead of padding, so width 100 at offset 1 yields just "B12".
  EXPECT_EQ(FieldView(record, 1, 100), "B12");
  EXPECT_EQ(FieldView(record, 4, 1), "");
}

TEST(BoundedField, NulEndsTheTextAndReadsAsBlank) {
  // The length argument keeps the NUL at index 2 and the bytes after it in the string.
  const std::string record("AB\0CD  ", 7);
  // Inside a field the NUL and everything after it read as blanks, so "CD" drops out here. A field
  // starting at 3, past the NUL, still reads "CD  ".
  EXPECT_EQ(CopyField(record, 0, 6), "AB    ");
  EXPECT_EQ(DisplayField(record, 0, 7), "AB");
  EXPECT_EQ(FieldByte(record, 2), ' ');
  EXPECT_TRUE(IsBlankField(record, 2, 5));
  EXPECT_EQ(CopyField(record, 3, 4), "CD  ");
}

TEST(BoundedField, CopyKeepsDoubleByteTextAndBlanksInside) {
  // In CP932 each of these kanji is two bytes, so the record is 12 bytes. A copy of 6 keeps the
  // inner blanks, and display trims only the trailing ones.
  const std::string record = Cp932("東京  中山") + "  ";
  EXPECT_EQ(CopyField(record, 0, 6), Cp932("東京  "));
  EXPECT_EQ(DisplayField(record, 0, 6), Cp932("東京"));
  EXPECT_EQ(DisplayField(record, 0, record.size()), Cp932("東京  中山"));
}

// A text given to a helper and what it should come back as.
struct TextCase {
  const char* name;
  std::string given;
  std::string expected;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TrimRightCases : public testing::TestWithParam<TextCase> {};

TEST_P(TrimRightCases, RemovesOnlyTrailingAsciiBlanks) {
  EXPECT_EQ(TrimRight(GetParam().given), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrimRightCases,
    testing::Values(TextCase{"two_blanks_after_kanji", Cp932("東京  "), Cp932("東京")},
                    TextCase{"empty", "", ""}, TextCase{"only_blanks", "   ", ""},
                    TextCase{"inner_blank_kept", "a b ", "a b"},
                    TextCase{"leading_blank_kept", " a", " a"},
                    TextCase{"fullwidth_blank_is_text", Cp932("東京　"), Cp932("東京　")},
                    // 0x5C is the trail byte of "ソ"; 0x20 never is one.
                    TextCase{"trail_byte_5c", Cp932("ソ "), Cp932("ソ")}),
    [](const auto& info) { return info.param.name; });

class TrimLeftCases : public testing::TestWithParam<TextCase> {};

TEST_P(TrimLeftCases, RemovesOnlyLeadingAsciiBlanks) {
  EXPECT_EQ(TrimLeft(GetParam().given), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrimLeftCases,
    testing::Values(TextCase{"padded_odds", "   1.2", "1.2"}, TextCase{"empty", "", ""},
                    TextCase{"only_blanks", "   ", ""}, TextCase{"inner_blank_kept", " a b", "a b"},
                    TextCase{"trailing_blank_kept", "a ", "a "},
                    TextCase{"fullwidth_blank_is_text", Cp932("　東京"), Cp932("　東京")}),
    [](const auto& info) { return info.param.name; });

class FullWidthDigit : public testing::TestWithParam<TextCase> {};

// Values 0 to 9, with blank or empty reading as 0, become one full-width digit. 10, 11 and
// negatives come back unchanged.
TEST_P(FullWidthDigit, SmallValuesBecomeOneFullWidthDigit) {
  EXPECT_EQ(ToFullWidthDigit(GetParam().given), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FullWidthDigit,
                         testing::Values(TextCase{"zero_padded", "03", Cp932("３")},
                                         TextCase{"blank_padded", " 5", Cp932("５")},
                                         TextCase{"zero", "0", Cp932("０")},
                                         TextCase{"nine", "9", Cp932("９")},
                                         TextCase{"blank_reads_zero", "  ", Cp932("０")},
                                         TextCase{"empty_reads_zero", "", Cp932("０")},
                                         TextCase{"ten_unchanged", "10", "10"},
                                         TextCase{"eleven_unchanged", "11", "11"},
                                         TextCase{"negative_unchanged", "-3", "-3"}),
                         [](const auto& info) { return info.param.name; });

struct TenthsCase {
  int64_t tenths;
  const char* text;
};

TEST(FormatTenths, OneDecimalWhateverTheSize) {
  const TenthsCase cases[] = {{0, "0.0"},
                              {5, "0.5"},
                              {10, "1.0"},
                              {1234, "123.4"},
                              {1000, "100.0"},
                              {-5, "-0.5"},
                              {-15, "-1.5"},
                              {1234567890, "123456789.0"},
                              {INT64_MAX, "922337203685477580.7"},
                              {INT64_MIN, "-922337203685477580.8"}};
  // The last digit goes after the point: 1234 gives "123.4", and -5 keeps its sign as "-0.5".
  // INT64_MIN, whose magnitude has no positive int64, must still end in ".8".
  for (const TenthsCase& c : cases) EXPECT_EQ(FormatTenths(c.tenths), c.text) << c.tenths;
}

}  // namespace
}  // namespace ruv
