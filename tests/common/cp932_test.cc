/*
 * Tests the CP932 codec. Each listed byte string must decode to its UTF-16 text and encode back to
 * the same bytes without loss. The lead-byte test must match the two double-byte ranges over all
 * 256 byte values. Undecodable or unmappable input must become U+FFFD or '?' and clear the
 * lossless flag. CharLength must step over a double-byte pair as one unit.
 */
#include "common/cp932.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
  const char* name;
  std::string cp932;
  std::u16string utf16;
};
// Lets gtest show a failing case by its name rather than by its bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Cp932Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Cp932Decode, DecodesAndEncodesBack) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(cp932::ToUtf16(c.cp932), c.utf16);
  // Set to true first, so the test fails only if FromUtf16 clears it.
  bool lossless = true;
  EXPECT_EQ(cp932::FromUtf16(c.utf16, &lossless), c.cp932);
  EXPECT_TRUE(lossless);
}

// The points where CP932 and plain Shift_JIS part ways, and the single-byte ranges.
INSTANTIATE_TEST_SUITE_P(
    Points, Cp932Decode,
    testing::Values(DecodeCase{"wave_dash_is_fullwidth_tilde", "\x81\x60", u"\uFF5E"},
                    DecodeCase{"circled_one_nec_extension", "\x87\x40", u"\u2460"},
                    DecodeCase{"backslash_stays_backslash", "\x5C", u"\\"},
                    DecodeCase{"tilde_stays_tilde", "~", u"~"},
                    DecodeCase{"halfwidth_kana_first_last", "\xA1\xDF", u"\uFF61\uFF9F"},
                    DecodeCase{"halfwidth_ka", "\xB6", u"\uFF76"},
                    DecodeCase{"minus_sign", "\x81\x7C", u"\uFF0D"},
                    DecodeCase{"ideographic_space", "\x81\x40", u"\u3000"},
                    DecodeCase{"kanji_keiba", "\x8B\xA3\x94\x6E", u"\u7AF6\u99AC"},
                    DecodeCase{"trail_byte_5c_in_so", "\x83\x5C", u"\u30BD"},
                    DecodeCase{"ibm_extension", "\xFA\x40", u"\u2170"},
                    DecodeCase{"roman_numeral_prefers_nec_row", "\x87\x54", u"\u2160"},
                    DecodeCase{"not_sign_prefers_jis", "\x81\xCA", u"\uFFE2"}),
    [](const auto& param_info) { return param_info.param.name; });

TEST(Cp932, LeadBytesAreTheDoubleByteRanges) {
  for (int b = 0; b < 256; ++b) {
    const bool expected = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(cp932::IsLeadByte(static_cast<unsigned char>(b)), expected) << b;
  }
}

TEST(Cp932, BadBytesBecomeReplacementCharacters) {
  // A lead byte at the end, an unassigned pair, and a byte with no mapping.
  EXPECT_EQ(cp932::ToUtf16("A\x82"), u"A\uFFFD");
  EXPECT_EQ(cp932::ToUtf16("\x85\x40"), u"\uFFFD");
  EXPECT_EQ(cp932::ToUtf16("\x80"), u"\uFFFD");
  // A lead byte followed by a byte that cannot trail it gives one U+FFFD, and that byte is then
  // decoded on its own, so the space survives.
  EXPECT_EQ(cp932::ToUtf16("\x81\x20"), u"\uFFFD ");  // bad trail byte is kept as its own char
}

TEST(Cp932, Utf8RoundTrip) {
  const std::string utf8 = "出馬表 ｶﾅ ①～";
  const std::string bytes = cp932::FromUtf8(utf8);
  EXPECT_EQ(bytes, "\x8F\x6F\x94\x6E\x95\x5C \xB6\xC5 \x87\x40\x81\x60");
  EXPECT_EQ(cp932::ToUtf8(bytes), utf8);
}

TEST(Cp932, UnmappableCharactersAreReported) {
  bool lossless = true;
  EXPECT_EQ(cp932::FromUtf8("a\xF0\x9F\x90\x8E"
                            "b",
                            &lossless),
            "a?b");  // U+1F40E
  EXPECT_FALSE(lossless);
  lossless = true;
  // The two bytes of a cut-off three-byte UTF-8 sequence give two marks, not one.
  EXPECT_EQ(cp932::FromUtf8("\xE3\x81", &lossless), "??");  // truncated: one mark per byte
  EXPECT_FALSE(lossless);
}

TEST(Cp932, CharLengthKeepsDoubleBytesWhole) {
  const std::string s =
      "a\x82\xA0"
      "b\x82";
  EXPECT_EQ(cp932::CharLength(s, 0), 1u);
  EXPECT_EQ(cp932::CharLength(s, 1), 2u);
  EXPECT_EQ(cp932::CharLength(s, 3), 1u);
  // At index 4 the string ends after a lead byte, so the length is 1 and a scan stepping by it
  // stays inside the string.
  EXPECT_EQ(cp932::CharLength(s, 4), 1u);  // lead byte without its trail
}

}  // namespace
