/*
 * Tests the readers that turn attribute text into colours, sizes, font sizes and integers, plus
 * ColorToHex, each against a table of inputs and the values the readers must return.
 */
#include "downloader/notice/core/values.h"

#include <gtest/gtest.h>

namespace notice {
namespace {

struct ColourCase {
  const char* name;
  std::u16string_view text;
  Colour expected;
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class ColorValueTest : public testing::TestWithParam<ColourCase> {};

TEST_P(ColorValueTest, Reads) { EXPECT_EQ(ColorValue(GetParam().text), GetParam().expected); }

// Hex colours read only the first six digits; shorter or invalid ones give white, while empty text
// or text holding "<" gives black. Classic cl names match in any case, and integers are stored
// blue-green-red, so 255 is red and $FF0000 is blue.
INSTANTIATE_TEST_SUITE_P(Cases, ColorValueTest,
                         testing::Values(ColourCase{"hex_six_digits", u"#1a2B3c", 0x1A2B3C},
                                         ColourCase{"hex_extra_digits_ignored", u"#11223344",
                                                    0x112233},
                                         ColourCase{"hex_three_digits_is_white", u"#abc", kWhite},
                                         ColourCase{"hex_bad_pair_is_white", u"#12g456", kWhite},
                                         ColourCase{"empty_is_black", u"", kBlack},
                                         ColourCase{"angle_bracket_is_black", u"#ff<00", kBlack},
                                         ColourCase{"html_name_is_white", u"red", kWhite},
                                         ColourCase{"classic_name_any_case", u"clred", kRed},
                                         ColourCase{"classic_navy", u"CLNAVY", 0x000080},
                                         ColourCase{"classic_none", u"clNone", kNoColour},
                                         ColourCase{"integer_is_blue_green_red", u"255", kRed},
                                         ColourCase{"hex_integer_blue", u"$FF0000", kBlue},
                                         ColourCase{"integer_cl_none", u"536870911", kNoColour}),
                         [](const auto& info) { return info.param.name; });

TEST(ColorToHex, WritesUpperCaseRedGreenBlue) {
  // Each channel is written as two upper-case digits with a leading zero, red first.
  EXPECT_EQ(ColorToHex(0xF1FEEF), u"#F1FEEF");
  EXPECT_EQ(ColorToHex(0x0A0B0C), u"#0A0B0C");
}

struct SizeCase {
  const char* name;
  int32_t base;
  std::u16string_view text;
  int32_t fallback;
  int32_t expected;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class SizeValueTest : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeValueTest, Reads) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(SizeValue(c.base, c.text, c.fallback), c.expected);
}

// Traced from the cases: 50% of 400 is 200, less 10 is 190; "120" gives 110, but "8" stays 8; "0"
// takes the fallback, 300 becoming 290 and 7 staying 7; empty text or a bad percent gives 400 less
// 10; text that is not a number gives 1. The last case multiplies two billions, beyond int32, and
// expects 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, SizeValueTest,
    testing::Values(SizeCase{"percent_of_base_less_ten", 400, u"50%", 400, 190},
                    SizeCase{"small_number_kept", 400, u"8", 400, 8},
                    SizeCase{"number_less_ten", 400, u"120", 400, 110},
                    SizeCase{"zero_gives_fallback_less_ten", 400, u"0", 300, 290},
                    SizeCase{"zero_small_fallback_kept", 400, u"0", 7, 7},
                    SizeCase{"empty_is_whole_base", 400, u"", 0, 390},
                    SizeCase{"bare_percent_is_whole_base", 400, u" % ", 0, 390},
                    SizeCase{"not_a_number_is_one", 400, u"wide", 400, 1},
                    SizeCase{"percent_inside_is_one", 400, u"5%0", 400, 1},
                    SizeCase{"bad_percent_is_whole_base", 400, u"x%", 400, 390},
                    SizeCase{"huge_percent_does_not_overflow", 2000000000, u"2000000000%", 1,
                             2147483647}),
    [](const auto& info) { return info.param.name; });

struct FontSizeCase {
  const char* name;
  std::u16string_view text;
  int32_t expected;
};
void PrintTo(const FontSizeCase& c, std::ostream* os) { *os << c.name; }

class FontSizeValueTest : public testing::TestWithParam<FontSizeCase> {};

TEST_P(FontSizeValueTest, Reads) { EXPECT_EQ(FontSizeValue(GetParam().text), GetParam().expected); }

// Signed text is relative to 9, so "+2" gives 11 and "-2" gives 7; a plain number is absolute,
// non-numbers give 9, and results are held between kMinFontSize and kMaxFontSize.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontSizeValueTest,
    testing::Values(FontSizeCase{"plus_two", u"+2", 11}, FontSizeCase{"minus_two", u"-2", 7},
                    FontSizeCase{"plain", u"12", 12}, FontSizeCase{"not_a_number", u"big", 9},
                    FontSizeCase{"huge_is_clamped", u"+2147483647", kMaxFontSize},
                    FontSizeCase{"below_one_is_clamped", u"-20", kMinFontSize}),
    [](const auto& info) { return info.param.name; });

// Leading spaces and a sign or "$" for hex are accepted; trailing text, a lone sign or "$", empty
// text, and anything outside int32 give nullopt, with -2147483648 still in range.
TEST(ReadInteger, FollowsTheClassicConversion) {
  EXPECT_EQ(ReadInteger(u"42"), 42);
  EXPECT_EQ(ReadInteger(u"-42"), -42);
  EXPECT_EQ(ReadInteger(u"+7"), 7);
  EXPECT_EQ(ReadInteger(u"$1f"), 31);
  EXPECT_EQ(ReadInteger(u"  5"), 5);
  EXPECT_EQ(ReadInteger(u"-2147483648"), INT32_MIN);
  EXPECT_EQ(ReadInteger(u"2147483648"), std::nullopt);
  EXPECT_EQ(ReadInteger(u"99999999999999999999"), std::nullopt);
  EXPECT_EQ(ReadInteger(u"5 "), std::nullopt);
  EXPECT_EQ(ReadInteger(u"12px"), std::nullopt);
  EXPECT_EQ(ReadInteger(u""), std::nullopt);
  EXPECT_EQ(ReadInteger(u"-"), std::nullopt);
  EXPECT_EQ(ReadInteger(u"$"), std::nullopt);
}

}  // namespace
}  // namespace notice
