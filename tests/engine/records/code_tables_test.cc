/*
 * Checks the lookups that turn record codes into CP932 texts, each CodeLookup case comparing what
 * a lookup gave with the CP932 form of a UTF-8 expectation. RaceClassName is checked rule by rule:
 * 93 and 94 name trials, and codes above 1000 give the code / 10 with the remainder dropped (5009
 * gives 500万下). Codes 101 to 1000 give tenths (505 gives 50.5万下), 0 to 44 and -1 to -60 read
 * tables, and the codes tried around and beyond these give nothing. The plain tests walk every
 * table for lossless conversion, fixed byte widths and exact bytes.
 */
#include "viewer/engine/records/code_tables.h"

#include <gtest/gtest.h>

#include <climits>

#include "common/cp932.h"
#include "tests/engine/cp932_literal.h"

namespace ruv {
namespace {

using engine_test::Cp932;

// What a lookup gave for one code, and the text expected of it.
struct LookupCase {
  const char* name;
  std::string given;     // CP932
  const char* expected;  // UTF-8; "" for no text
};
// gtest prints a failing parameter through this, so a failure names the case instead of dumping
// the CP932 bytes of given.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class CodeLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(CodeLookup, GivesTheTextOrNothing) {
  EXPECT_EQ(GetParam().given, Cp932(GetParam().expected));
}

// Copies the looked-up bytes into a std::string, because std::string's constructor from
// string_view is explicit and a view cannot initialise the aggregate's given field directly.
std::string Text(std::string_view cp932) { return std::string(cp932); }

// Gives each instantiated test the case's name as its suffix; gtest needs these to be unique
// within a suite and made only of letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<LookupCase>& info) { return info.param.name; }

// PlaceName covers 0 to 101 with 48 empty, and 256 + 4 gives row 4's text, so a place code is
// looked up by its low byte. BirthplaceName runs to 123, is empty from 124 to 199, and resumes
// from 200 to 259 with 228 empty. A negative code gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Edges, CodeLookup,
    testing::Values(LookupCase{"place_tokyo", Text(PlaceName(4)), "東京"},
                    LookupCase{"place_first", Text(PlaceName(0)), "京都"},
                    LookupCase{"place_last", Text(PlaceName(101)), "北海"},
                    LookupCase{"place_gap", Text(PlaceName(48)), ""},
                    LookupCase{"place_beyond", Text(PlaceName(102)), ""},
                    LookupCase{"place_far_beyond", Text(PlaceName(103)), ""},
                    LookupCase{"place_by_low_byte", Text(PlaceName(256 + 4)), "東京"},
                    LookupCase{"sex_gelding", Text(SexName(2)), "ｾﾝ"},
                    LookupCase{"sex_beyond", Text(SexName(3)), ""},
                    LookupCase{"birthplace_korea", Text(BirthplaceName(258)), "韓国"},
                    LookupCase{"birthplace_last", Text(BirthplaceName(259)), "中国"},
                    LookupCase{"birthplace_beyond", Text(BirthplaceName(260)), ""},
                    LookupCase{"birthplace_last_district", Text(BirthplaceName(123)), "露国"},
                    LookupCase{"birthplace_gap_start", Text(BirthplaceName(124)), ""},
                    LookupCase{"birthplace_gap_end", Text(BirthplaceName(199)), ""},
                    LookupCase{"birthplace_first_country", Text(BirthplaceName(200)), "アルジ"},
                    LookupCase{"birthplace_inner_gap", Text(BirthplaceName(228)), ""},
                    LookupCase{"birthplace_negative", Text(BirthplaceName(-1)), ""},
                    LookupCase{"race_symbol_first", Text(RaceSymbolName(0)), " 勝入"},
                    LookupCase{"race_symbol_last", Text(RaceSymbolName(40)), " (国際)牡・牝"},
                    LookupCase{"race_symbol_beyond", Text(RaceSymbolName(41)), ""},
                    LookupCase{"horse_mark_none", Text(HorseMarkName(0)), ""},
                    LookupCase{"horse_mark_last", Text(HorseMarkName(29)), "(父)(外)[地]"},
                    LookupCase{"horse_mark_beyond", Text(HorseMarkName(30)), ""},
                    LookupCase{"breed_last", Text(BreedName(50)), "サラ系"},
                    LookupCase{"breed_gap", Text(BreedName(49)), ""},
                    LookupCase{"breed_beyond", Text(BreedName(51)), ""},
                    LookupCase{"coat_last", Text(CoatColourName(35)), "黒鹿"},
                    LookupCase{"coat_beyond", Text(CoatColourName(36)), ""}),
    CaseName);

// Every rule of the class text, first match winning, and the codes no rule covers.
INSTANTIATE_TEST_SUITE_P(
    RaceClass, CodeLookup,
    testing::Values(LookupCase{"training_trial", RaceClassName(93), "調教試験"},
                    LookupCase{"ability_trial", RaceClassName(94), "能力試験"},
                    LookupCase{"prize_limit", RaceClassName(5000), "500万下"},
                    LookupCase{"prize_limit_truncates", RaceClassName(5009), "500万下"},
                    LookupCase{"prize_limit_smallest", RaceClassName(1001), "100万下"},
                    LookupCase{"prize_limit_largest", RaceClassName(INT_MAX), "214748364万下"},
                    LookupCase{"tenths", RaceClassName(505), "50.5万下"},
                    LookupCase{"tenths_at_1000", RaceClassName(1000), "100.0万下"},
                    LookupCase{"tenths_smallest", RaceClassName(101), "10.1万下"},
                    LookupCase{"central_first", RaceClassName(0), "未受"},
                    LookupCase{"central_maiden", RaceClassName(3), "未勝利"},
                    LookupCase{"central_halfwidth", RaceClassName(4), "ｵｰﾌﾟﾝ"},
                    LookupCase{"central_empty_row", RaceClassName(10), ""},
                    LookupCase{"central_last", RaceClassName(44), "(D4)"},
                    LookupCase{"past_central", RaceClassName(45), ""},
                    LookupCase{"below_trials", RaceClassName(92), ""},
                    LookupCase{"above_trials", RaceClassName(95), ""},
                    LookupCase{"one_hundred", RaceClassName(100), ""},
                    LookupCase{"local_first", RaceClassName(-1), "A1"},
                    LookupCase{"local_unraced", RaceClassName(-13), "未出"},
                    LookupCase{"local_empty_row", RaceClassName(-12), ""},
                    LookupCase{"local_grade", RaceClassName(-52), "ＧII"},
                    LookupCase{"local_last_text", RaceClassName(-58), "C6"},
                    LookupCase{"local_last_row", RaceClassName(-60), ""},
                    LookupCase{"past_local", RaceClassName(-61), ""},
                    LookupCase{"most_negative", RaceClassName(INT_MIN), ""}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Bytes, CodeLookup,
    testing::Values(LookupCase{"grade_blank", Text(GradeName(' ')), ""},
                    LookupCase{"grade_first", Text(GradeName('0')), "G1"},
                    LookupCase{"grade_jump", Text(GradeName('3')), "J1"},
                    LookupCase{"grade_last", Text(GradeName('5')), "J3"},
                    LookupCase{"grade_unknown_digit", Text(GradeName('7')), "??"},
                    LookupCase{"grade_letter", Text(GradeName('A')), "??"},
                    LookupCase{"grade_nul", Text(GradeName('\0')), "??"},
                    LookupCase{"grade_high_byte", Text(GradeName('\x82')), "??"},
                    LookupCase{"going_firm", Text(GoingName('0')), "良"},
                    LookupCase{"going_heavy", Text(GoingName('3')), "不良"},
                    LookupCase{"going_beyond", Text(GoingName('4')), ""},
                    LookupCase{"going_nine", Text(GoingName('9')), ""},
                    LookupCase{"going_blank", Text(GoingName(' ')), ""},
                    LookupCase{"workout_kind_last", Text(WorkoutKindName('0')), "前回"},
                    LookupCase{"workout_kind_extra", Text(WorkoutKindName('1')), "追切"},
                    LookupCase{"workout_kind_unknown", Text(WorkoutKindName('2')), ""},
                    LookupCase{"workout_mark_blank_text", Text(WorkoutMarkName('0')), "  "},
                    LookupCase{"workout_mark_last", Text(WorkoutMarkName('5')), "降"},
                    LookupCase{"workout_mark_beyond", Text(WorkoutMarkName('6')), ""}),
    CaseName);

// Every text is written in the source as UTF-8: it must have a CP932 form and
// come back unchanged from it.
TEST(CodeTables, EveryTextConvertsToCp932WithoutLoss) {
  // Each NamedTextTable keeps a UTF-8 source row and its CP932 form: lossless() must hold for the
  // whole table, and each CP932 row, converted back, must equal its UTF-8 row.
  for (const NamedTextTable& named : AllCodeTables()) {
    EXPECT_TRUE(named.table.lossless()) << named.name;
    for (size_t i = 0; i < named.table.size(); ++i) {
      EXPECT_EQ(cp932::ToUtf8(named.table.At(i)), named.table.Utf8At(i))
          << named.name << " row " << i;
    }
  }
}

// Texts that share a column have one byte width, whatever mix of full-width,
// half-width and ASCII characters they are written in.
TEST(CodeTables, ColumnTextsKeepTheirByteWidths) {
  // Empty gap rows are skipped; every place text that exists is 4 bytes, whether two full-width
  // characters or a mix such as one full-width character and two ASCII ones.
  for (int code = 0; code <= 101; ++code) {
    const std::string_view place = PlaceName(code);
    if (!place.empty()) {
      EXPECT_EQ(place.size(), 4u) << "place " << code;
    }
  }
  // Half-width kana take one byte each in CP932, so ｾﾝ fills the same 2 bytes as one full-width
  // character.
  for (int code = 0; code <= 2; ++code) EXPECT_EQ(SexName(code).size(), 2u) << "sex " << code;
  for (char grade = '0'; grade <= '5'; ++grade) EXPECT_EQ(GradeName(grade).size(), 2u);
  for (char kind = '0'; kind <= '1'; ++kind) EXPECT_EQ(WorkoutKindName(kind).size(), 4u);
  for (char mark = '0'; mark <= '5'; ++mark) EXPECT_EQ(WorkoutMarkName(mark).size(), 2u);
  // ASSERT ends the test at the first empty symbol, before front() is called on it, which would be
  // undefined on an empty view.
  for (int code = 0; code <= 40; ++code) {
    const std::string_view symbol = RaceSymbolName(code);
    ASSERT_FALSE(symbol.empty()) << "race symbol " << code;
    EXPECT_EQ(symbol.front(), ' ') << "race symbol " << code;
  }
}

// Half-width kana, mixed widths and the symbols, byte for byte as printed.
TEST(CodeTables, MixedWidthTextsHoldTheirExactBytes) {
  // The expected texts are given as hex escapes so that the stored CP932 bytes are checked without
  // going through any converter.
  EXPECT_EQ(RaceClassName(4), "\xB5\xB0\xCC\xDF\xDD");  // ｵｰﾌﾟﾝ
  EXPECT_EQ(RaceClassName(-52), "\x82\x66II");          // ＧII
  EXPECT_EQ(SexName(2), "\xBE\xDD");                    // ｾﾝ
  // The literal is split because a hex escape takes every hex digit after it: written as one
  // piece, \x74 would run on into the A and E.
  EXPECT_EQ(PlaceName(65),
            "\x82\x74"
            "AE");                                             // ＵAE
  EXPECT_EQ(PlaceName(80), "\x83\x7D\xB6\xB5");                // マｶｵ
  EXPECT_EQ(BirthplaceName(116), "\x82\x74\x82\x60\x82\x64");  // ＵＡＥ
  EXPECT_EQ(RaceSymbolName(34), " JRA\x94\x46\x92\xE8");       // JRA認定
  EXPECT_EQ(WorkoutMarkName('1'), "\x81\xAA");                 // ↑
  EXPECT_EQ(WorkoutMarkName('2'), "\x81\xA8");                 // →
  EXPECT_EQ(WorkoutMarkName('3'), "\x81\xAB");                 // ↓
}

}  // namespace
}  // namespace ruv
