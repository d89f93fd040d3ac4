// Pace, time, date and weight texts shared by the race pages.
#include "viewer/engine/pages/shared/race_formatters.h"

#include <gtest/gtest.h>

#include "tests/engine/cp932_literal.h"
#include "tests/support/param_names.h"
#include "viewer/engine/records/record_field.h"

namespace ruv {
namespace {

using engine_test::Cp932;

// A blank pace byte gives two asterisks, '0' to '2' each give one full-width letter, and '3' and
// '*' give an empty text.
TEST(PaceText, ByPaceByte) {
  EXPECT_EQ(PaceText(' '), "**");
  EXPECT_EQ(PaceText('0'), Cp932("Ｈ"));
  EXPECT_EQ(PaceText('1'), Cp932("Ｍ"));
  EXPECT_EQ(PaceText('2'), Cp932("Ｓ"));
  EXPECT_EQ(PaceText('3'), "");
  EXPECT_EQ(PaceText('*'), "");
}

// One stored four-byte time field and the text FormatRaceTime must return for it.
struct TimeCase {
  const char* field;
  const char* expected;
};
// Prints only the stored field, so a failing case names its input and not the expected text.
void PrintTo(const TimeCase& c, std::ostream* os) {
  *os << "stored " << testing::PrintToString(c.field);
}

class RaceTime : public testing::TestWithParam<TimeCase> {};

// The four stored bytes read as minute, two seconds digits and tenth: "1345" gives 1 minute, 34
// seconds and 5 tenths, "1.34.5"; a zero minute drops the minute part, so "0598" gives "59.8".
TEST_P(RaceTime, SplitsMinutesSecondsAndTenths) {
  EXPECT_EQ(FormatRaceTime(GetParam().field), GetParam().expected) << GetParam().field;
}

// A leading blank reads like a zero minute, and blank, all-zero and empty fields all give "00.0";
// the seconds always keep two digits, so "0071" gives "07.1".
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceTime,
    testing::Values(TimeCase{"1345", "1.34.5"}, TimeCase{"0598", "59.8"}, TimeCase{"0000", "00.0"},
                    TimeCase{"    ", "00.0"}, TimeCase{"2000", "2.00.0"}, TimeCase{"0071", "07.1"},
                    TimeCase{" 598", "59.8"}, TimeCase{"9999", "9.99.9"}, TimeCase{"", "00.0"}),
    [](const auto& info) { return "stored_" + test_support::NameForTest(info.param.field); });

// Month and day below ten come out as one full-width digit, and 10 and above as two ASCII digits;
// blank or missing month and day bytes show as full-width zero, while the year bytes are kept as
// stored.
TEST(FormatYmd, FullWidthMonthAndDayBelowTen) {
  EXPECT_EQ(FormatYmd("20240309"), Cp932("2024年３月９日"));
  EXPECT_EQ(FormatYmd("20241122"), Cp932("2024年11月22日"));
  EXPECT_EQ(FormatYmd("        "), Cp932("    年０月０日"));
  EXPECT_EQ(FormatYmd("2024"), Cp932("2024年０月０日"));
}

TEST(FormatYmd, NeverSplitsACharacterAcrossItsParts) {
  // A double-byte character across the year and the month: the year loses
  // its half, and the month reads the trail byte as a non-digit.
  const std::string damaged = "202" + Cp932("年") + "010";
  // The eight bytes split 4/2/2, so the year's fourth byte is the lead byte, which is shown as a
  // blank, and the day reads "10".
  EXPECT_EQ(FormatYmd(damaged), Cp932("202 年０月10日"));
}

// A weight in tenths and its text from each of the two weight formatters.
struct WeightCase {
  int tenths;
  const char* record_weight;
  const char* tenths_text;
};
void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.tenths << " tenths"; }

class Weights : public testing::TestWithParam<WeightCase> {};

// FormatRecordWeight drops ".0" from whole weights, pads weights under ten to four characters (55
// gives " 5.5") and shows zero as "0"; FormatTenths keeps one decimal and adds no padding in every
// case here.
TEST_P(Weights, AsTheRecordRowsAndIndexesShowThem) {
  EXPECT_EQ(FormatRecordWeight(GetParam().tenths), GetParam().record_weight);
  EXPECT_EQ(FormatTenths(GetParam().tenths), GetParam().tenths_text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Weights,
    testing::Values(WeightCase{575, "57.5", "57.5"}, WeightCase{570, "57", "57.0"},
                    WeightCase{55, " 5.5", "5.5"}, WeightCase{5, " 0.5", "0.5"},
                    WeightCase{0, "0", "0.0"}, WeightCase{1234, "123.4", "123.4"}),
    [](const auto& info) { return "tenths_" + std::to_string(info.param.tenths); });

}  // namespace
}  // namespace ruv
