// The conditions line of the race heading: age names by the meeting year,
// breed prefixes and default kinds by age row, prize tiers, class texts,
// designations and race symbols.
#include "viewer/engine/pages/shared/race_conditions.h"

#include <gtest/gtest.h>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/record_builder.h"

namespace ruv {
namespace {

using engine_test::Cp932;
using engine_test::RecordBuilder;

// The size of the record the builder makes; fields are written at kDenmaRaceHeading's offsets.
constexpr size_t kDenmaRaceSize = 848;

// Each byte field is written raw, so blanks and out-of-table codes reach the formatter as stored.
struct ConditionCase {
  const char* name;
  int year;
  const char* age_row;      // one byte
  const char* kind;         // one byte
  const char* class_code;   // five bytes as stored
  const char* designation;  // two bytes
  const char* symbol;       // two bytes
  const char* condition;    // UTF-8
  const char* expected;     // UTF-8
};
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class RaceConditions : public testing::TestWithParam<ConditionCase> {};

TEST_P(RaceConditions, FormatsTheLine) {
  const ConditionCase& c = GetParam();
  const RaceHeadingFields& f = kDenmaRaceHeading;
  RecordBuilder race(kDenmaRaceSize);
  // The year is written as four digits, since the ages named depend on it.
  race.Number(f.year, 4, c.year)
      .Raw(f.age_row, c.age_row)
      .Raw(f.condition_kind, c.kind)
      .Raw(f.class_code, c.class_code)
      .Raw(f.designation, c.designation)
      .Raw(f.race_symbol, c.symbol)
      .Text(f.condition_text, c.condition);
  EXPECT_EQ(FormatRaceConditions(race.view(), f), Cp932(c.expected));
}

// Instance names come from the case names, which are valid test-name characters.
std::string CaseName(const testing::TestParamInfo<ConditionCase>& info) { return info.param.name; }

// Trace: up to 2000, each age reads one higher (row 1 gives 3 in 2000 and 2 in 2001). Tier kinds
// split the class code into prizes: 01000 gives 100, 200 and 300, and 05000 gives 500 and 1000.
// Kinds 4 and 8 name ages one above kinds 3 and 7. Empty designation, symbol and condition each
// keep a separator, so the line ends in three spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceConditions,
    testing::Values(
        // The worked example: the empty symbol keeps its separator.
        ConditionCase{"example", 2024, "3", "0", "05000", " 2", "  ", "ＡＢ",
                      "サラ３歳以上500万下 (特指)  ＡＢ"},
        // Ages: a horse was counted one year older up to 2000.
        ConditionCase{"year_2000_old_ages", 2000, "1", "0", "00001", "  ", "  ", "",
                      "サラ３歳新馬   "},
        ConditionCase{"year_2001_new_ages", 2001, "1", "0", "00001", "  ", "  ", "",
                      "サラ２歳新馬   "},
        ConditionCase{"steeplechase_row_8_new", 2024, "8", "0", "00004", "  ", "  ", "",
                      "サラ障害３歳以上オープン   "},
        ConditionCase{"arab_row_A_new", 2024, "A", "0", "00004", "  ", "  ", "",
                      "アラ４歳以上オープン   "},
        ConditionCase{"arab_row_C_old", 1999, "C", "0", "00004", "  ", "  ", "",
                      "アラ５歳オープン   "},
        // A blank kind takes the row's default (row 4: '6', an age-and-class kind).
        ConditionCase{"blank_kind_row_4", 2024, "4", " ", "05000", "  ", "  ", "",
                      "サラ４歳以上500万下   "},
        // Weight-for-age prize tiers.
        ConditionCase{"kind_3_new_three_tiers", 2024, "3", "3", "01000", "  ", "  ", "",
                      "サラ３歳100万・４歳200万・５歳以上300万以下   "},
        ConditionCase{"kind_3_old", 1998, "3", "3", "01000", "  ", "  ", "",
                      "サラ４歳100万・５歳200万・６歳以上300万以下   "},
        ConditionCase{"kind_4_new", 2024, "3", "4", "01000", "  ", "  ", "",
                      "サラ４歳100万・５歳200万・５歳以上300万以下   "},
        ConditionCase{"kind_4_old", 1998, "3", "4", "01000", "  ", "  ", "",
                      "サラ５歳100万・６歳200万・６歳以上300万以下   "},
        ConditionCase{"kind_7_new_two_tiers", 2024, "3", "7", "05000", "  ", "  ", "",
                      "サラ３歳500万・４歳以上1000万以下   "},
        ConditionCase{"kind_7_old", 1998, "3", "7", "05000", "  ", "  ", "",
                      "サラ４歳500万・５歳以上1000万以下   "},
        ConditionCase{"kind_8_new", 2024, "3", "8", "05000", "  ", "  ", "",
                      "サラ４歳500万・５歳以上1000万以下   "},
        ConditionCase{"kind_8_old", 1998, "3", "8", "05000", "  ", "  ", "",
                      "サラ５歳500万・６歳以上1000万以下   "},
        ConditionCase{"tier_kind_below_1000_is_class", 2024, "3", "3", "00003", "  ", "  ", "",
                      "サラ３歳以上未勝利   "},
        ConditionCase{"training_trial_under_tier_kind", 2024, "3", "7", "00093", "  ", "  ", "",
                      "サラ３歳以上調教試験   "},
        // Codes without a text.
        ConditionCase{"unknown_age_row", 2024, "Z", " ", "05000", "  ", "  ", "ＡＢ", "   ＡＢ"},
        ConditionCase{"unknown_kind", 2024, "3", "9", "05000", "  ", "  ", "", "サラ   "},
        // Designations and race symbols.
        ConditionCase{"designation_1", 2024, "3", "0", "00004", " 1", "  ", "",
                      "サラ３歳以上オープン (指定)  "},
        ConditionCase{"designation_4", 2024, "3", "0", "00004", "04", "  ", "",
                      "サラ３歳以上オープン (指)  "},
        ConditionCase{"designation_5_none", 2024, "3", "0", "00004", "05", "  ", "",
                      "サラ３歳以上オープン   "},
        ConditionCase{"designation_0_none", 2024, "3", "0", "00004", "00", "  ", "",
                      "サラ３歳以上オープン   "},
        ConditionCase{"symbol_0_is_a_symbol", 2024, "3", "0", "00004", "  ", "00", "",
                      "サラ３歳以上オープン   勝入 "},
        ConditionCase{"symbol_29", 2024, "3", "0", "00004", "  ", "29", "定量",
                      "サラ３歳以上オープン   国際 定量"},
        ConditionCase{"symbol_beyond_table", 2024, "3", "0", "00004", "  ", "41", "",
                      "サラ３歳以上オープン   "}),
    CaseName);

// One class code and the text it should give.
struct ClassCase {
  int code;
  const char* expected;  // UTF-8; "" for no text
};
void PrintTo(const ClassCase& c, std::ostream* os) { *os << "class code " << c.code; }

class ConditionClass : public testing::TestWithParam<ClassCase> {};

TEST_P(ConditionClass, IsTheHeadingsOwnFullWidthText) {
  // Trace: 1001, 5000 and 16000 give 100万下, 500万下 and 1600万下. 1000 itself, 505, the gaps 10, 15,
  // 45, 92 and 95, and -13 all give no text.
  EXPECT_EQ(ConditionClassText(GetParam().code), Cp932(GetParam().expected)) << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ConditionClass,
    testing::Values(ClassCase{0, "未受"}, ClassCase{4, "オープン"},
                    ClassCase{9, "オープン,牝馬,アラブ混合"}, ClassCase{10, ""},
                    ClassCase{11, "Ａ１"}, ClassCase{14, "(Ａ５)"}, ClassCase{15, ""},
                    ClassCase{24, "(Ｂ４)"}, ClassCase{34, "(Ｃ４)"}, ClassCase{41, "(Ｄ１)"},
                    ClassCase{44, "(Ｄ５)"}, ClassCase{45, ""}, ClassCase{92, ""},
                    ClassCase{93, "調教試験"}, ClassCase{94, "能力試験"}, ClassCase{95, ""},
                    ClassCase{505, ""}, ClassCase{1000, ""}, ClassCase{1001, "100万下"},
                    ClassCase{5000, "500万下"}, ClassCase{16000, "1600万下"}, ClassCase{-13, ""}),
    [](const auto& info) {
      const int code = info.param.code;
      // A test name can't hold a minus sign, so -13 becomes minus_13 and 4 becomes code_4.
      return (code < 0 ? "minus_" : "code_") + std::to_string(code < 0 ? -code : code);
    });

}  // namespace
}  // namespace ruv
