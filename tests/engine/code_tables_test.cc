/*
 * Checks the code-to-text lookups: each takes an int code or a single byte and returns CP932 text,
 * empty where the code has no text. Parameterised cases probe first and last rows, gaps and values
 * past the ends. Expectations are written in UTF-8 and converted with Cp932 before comparing. Race
 * classes are probed across the order of their rules. Table-wide checks confirm that every table
 * converts to CP932 and back without loss, that texts sharing a column keep one byte width, and
 * that mixed-width entries hold exact bytes.
 */
#include "viewer/engine/code_tables.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "common/cp932.h"
#include "tests/engine/cp932_literal.h"

namespace engine {
namespace {

using engine_test::Cp932;

// One lookup probe: the function under test, the code fed to it, and the UTF-8 text expected back.
struct LookupCase {
  const char* name;
  // std::function lets every int-taking lookup share one parameter type.
  std::function<std::string_view(int)> lookup;
  int code;
  const char* text;  // UTF-8; "" for no text
};

class CodeLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(CodeLookup, GivesTheTextOrNothingAtTheEdges) {
  const LookupCase& c = GetParam();
  // The expected UTF-8 is converted to CP932 so the comparison is byte for byte against what the
  // table returns.
  EXPECT_EQ(c.lookup(c.code), Cp932(c.text));
}

// 256 + 4 gives the same place as 4, so only the code's low byte picks the place, while 102 and
// 103 are past the end. BirthplaceName has a gap from 124 to 199 and another at 228 among its
// country rows.
INSTANTIATE_TEST_SUITE_P(
    Edges, CodeLookup,
    testing::Values(
        LookupCase{"place_tokyo", PlaceName, 4, "東京"},
        LookupCase{"place_first", PlaceName, 0, "京都"},
        LookupCase{"place_last", PlaceName, 101, "北海"},
        LookupCase{"place_gap", PlaceName, 48, ""}, LookupCase{"place_beyond", PlaceName, 102, ""},
        LookupCase{"place_far_beyond", PlaceName, 103, ""},
        LookupCase{"place_by_low_byte", PlaceName, 256 + 4, "東京"},
        LookupCase{"sex_gelding", SexName, 2, "ｾﾝ"}, LookupCase{"sex_beyond", SexName, 3, ""},
        LookupCase{"birthplace_korea", BirthplaceName, 258, "韓国"},
        LookupCase{"birthplace_last", BirthplaceName, 259, "中国"},
        LookupCase{"birthplace_beyond", BirthplaceName, 260, ""},
        LookupCase{"birthplace_last_district", BirthplaceName, 123, "露国"},
        LookupCase{"birthplace_gap_start", BirthplaceName, 124, ""},
        LookupCase{"birthplace_gap_end", BirthplaceName, 199, ""},
        LookupCase{"birthplace_first_country", BirthplaceName, 200, "アルジ"},
        LookupCase{"birthplace_inner_gap", BirthplaceName, 228, ""},
        LookupCase{"birthplace_negative", BirthplaceName, -1, ""},
        LookupCase{"race_symbol_first", RaceSymbolName, 0, " 勝入"},
        LookupCase{"race_symbol_last", RaceSymbolName, 40, " (国際)牡・牝"},
        LookupCase{"race_symbol_beyond", RaceSymbolName, 41, ""},
        LookupCase{"horse_mark_none", HorseMarkName, 0, ""},
        LookupCase{"horse_mark_last", HorseMarkName, 29, "(父)(外)[地]"},
        LookupCase{"horse_mark_beyond", HorseMarkName, 30, ""},
        LookupCase{"breed_last", BreedName, 50, "サラ系"},
        LookupCase{"breed_gap", BreedName, 49, ""}, LookupCase{"breed_beyond", BreedName, 51, ""},
        LookupCase{"coat_last", CoatColourName, 35, "黒鹿"},
        LookupCase{"coat_beyond", CoatColourName, 36, ""}),
    [](const auto& info) { return info.param.name; });

// A race class code and its expected UTF-8 text.
struct ClassCase {
  const char* name;
  int code;
  const char* text;  // UTF-8
};

class RaceClass : public testing::TestWithParam<ClassCase> {};

TEST_P(RaceClass, FollowsTheFirstRuleThatMatches) {
  EXPECT_EQ(RaceClassName(GetParam().code), Cp932(GetParam().text));
}

// 93 and 94 are trials. Above 1000 the code is divided by 10, dropping the remainder, so 5009
// gives 500 and INT_MAX gives 214748364. From 101 to 1000 it is shown in tenths: 505 as 50.5 and
// 1000 as 100.0. Codes 0 to 44 index central rows and -1 to -60 local rows; empty rows and all
// other values give no text.
INSTANTIATE_TEST_SUITE_P(
    Rules, RaceClass,
    testing::Values(
        ClassCase{"training_trial", 93, "調教試験"}, ClassCase{"ability_trial", 94, "能力試験"},
        ClassCase{"prize_limit", 5000, "500万下"},
        ClassCase{"prize_limit_truncates", 5009, "500万下"},
        ClassCase{"prize_limit_smallest", 1001, "100万下"},
        ClassCase{"prize_limit_largest", INT_MAX, "214748364万下"},
        ClassCase{"tenths", 505, "50.5万下"}, ClassCase{"tenths_at_1000", 1000, "100.0万下"},
        ClassCase{"tenths_smallest", 101, "10.1万下"}, ClassCase{"central_first", 0, "未受"},
        ClassCase{"central_maiden", 3, "未勝利"}, ClassCase{"central_halfwidth", 4, "ｵｰﾌﾟﾝ"},
        ClassCase{"central_empty_row", 10, ""}, ClassCase{"central_last", 44, "(D4)"},
        ClassCase{"past_central", 45, ""}, ClassCase{"below_trials", 92, ""},
        ClassCase{"above_trials", 95, ""}, ClassCase{"one_hundred", 100, ""},
        ClassCase{"local_first", -1, "A1"}, ClassCase{"local_unraced", -13, "未出"},
        ClassCase{"local_empty_row", -12, ""}, ClassCase{"local_grade", -52, "ＧII"},
        ClassCase{"local_last_text", -58, "C6"}, ClassCase{"local_last_row", -60, ""},
        ClassCase{"past_local", -61, ""}, ClassCase{"most_negative", INT_MIN, ""}),
    [](const auto& info) { return info.param.name; });

struct ByteCase {
  const char* name;
  // Byte lookups take char, so they need their own std::function type.
  std::function<std::string_view(char)> lookup;
  char byte;
  const char* text;  // UTF-8
};

class ByteLookup : public testing::TestWithParam<ByteCase> {};

TEST_P(ByteLookup, GivesTheTextOfTheByte) {
  const ByteCase& c = GetParam();
  EXPECT_EQ(c.lookup(c.byte), Cp932(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, ByteLookup,
    testing::Values(
        ByteCase{"grade_blank", GradeName, ' ', ""}, ByteCase{"grade_first", GradeName, '0', "G1"},
        ByteCase{"grade_jump", GradeName, '3', "J1"}, ByteCase{"grade_last", GradeName, '5', "J3"},
        ByteCase{"grade_unknown_digit", GradeName, '7', "??"},
        ByteCase{"grade_letter", GradeName, 'A', "??"},
        ByteCase{"grade_nul", GradeName, '\0', "??"},
        ByteCase{"grade_high_byte", GradeName, '\x82', "??"},
        ByteCase{"going_firm", GoingName, '0', "良"},
        ByteCase{"going_heavy", GoingName, '3', "不良"},
        ByteCase{"going_beyond", GoingName, '4', ""}, ByteCase{"going_nine", GoingName, '9', ""},
        ByteCase{"going_blank", GoingName, ' ', ""},
        ByteCase{"workout_kind_last", WorkoutKindName, '0', "前回"},
        ByteCase{"workout_kind_extra", WorkoutKindName, '1', "追切"},
        ByteCase{"workout_kind_unknown", WorkoutKindName, '2', ""},
        ByteCase{"workout_mark_blank_text", WorkoutMarkName, '0', "  "},
        ByteCase{"workout_mark_last", WorkoutMarkName, '5', "降"},
        ByteCase{"workout_mark_beyond", WorkoutMarkName, '6', ""}),
    [](const auto& info) { return info.param.name; });

// Every text is written in the source as UTF-8: it must have a CP932 form and
// come back unchanged from it.
TEST(CodeTables, EveryTextConvertsToCp932WithoutLoss) {
  // Each table reports whether its UTF-8 sources converted losslessly, and each row's CP932 bytes
  // converted back must equal the UTF-8 it was written as.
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
  // Places with text in 0 to 101 are 4 bytes each whatever their mix of widths; codes with no text
  // are skipped.
  for (int code = 0; code <= 101; ++code) {
    const std::string_view place = PlaceName(code);
    if (!place.empty()) {
      EXPECT_EQ(place.size(), 4u) << "place " << code;
    }
  }
  for (int code = 0; code <= 2; ++code) EXPECT_EQ(SexName(code).size(), 2u) << "sex " << code;
  for (char grade = '0'; grade <= '5'; ++grade) EXPECT_EQ(GradeName(grade).size(), 2u);
  for (char kind = '0'; kind <= '1'; ++kind) EXPECT_EQ(WorkoutKindName(kind).size(), 4u);
  for (char mark = '0'; mark <= '5'; ++mark) EXPECT_EQ(WorkoutMarkName(mark).size(), 2u);
  for (int code = 0; code <= 40; ++code) {
    const std::string_view symbol = RaceSymbolName(code);
    // ASSERT ends the test before front() could be called on an empty view.
    ASSERT_FALSE(symbol.empty()) << "race symbol " << code;
    EXPECT_EQ(symbol.front(), ' ') << "race symbol " << code;
  }
}

// Half-width kana, mixed widths and the symbols, byte for byte as printed.
TEST(CodeTables, MixedWidthTextsHoldTheirExactBytes) {
  // These expectations are raw byte escapes, so they do not rely on the Cp932 conversion the other
  // tests use.
  EXPECT_EQ(RaceClassName(4), "\xB5\xB0\xCC\xDF\xDD");  // ｵｰﾌﾟﾝ
  EXPECT_EQ(RaceClassName(-52), "\x82\x66II");          // ＧII
  EXPECT_EQ(SexName(2), "\xBE\xDD");                    // ｾﾝ
  // The literal is split because A and E are hex digits and would otherwise be read as part of the
  // \x74 escape.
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
}  // namespace engine
