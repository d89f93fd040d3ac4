// Where the fields of the RN3 odds records live, for the sample generator:
// the odds record (ruv_ods forecast, ruv_kod final), its second record
// (ruv_ods2, ruv_kod2) and the final odds' third record (ruv_kod3). Kept
// apart from the viewer's offsets, as record_layouts.h explains.
#pragma once

#include "tools/samples/members/record_layouts.h"

namespace samples {

// `count` odds entries of `width` digits from `offset`, back to back.
struct OddsRun {
  int offset;
  int count;
  int width;

  constexpr Field Entry(int index) const { return {offset + index * width, width}; }
  // An entry that holds a range: its low and its high half.
  constexpr Field Low(int index) const { return {offset + index * width, width / 2}; }
  constexpr Field High(int index) const { return {offset + index * width + width / 2, width / 2}; }
};

// ruv_ods.rn3 and ruv_kod.rn3: one record per race. From the edition to the
// class code the race heading fields sit where the race card record has them
// (denma_race); the record has no course, distance or time records.
namespace odds_race {
inline constexpr int kSize = 1504;
inline constexpr Field kRunners{110, 2};
inline constexpr OddsRun kWin{161, 18, 5};              // by horse number
inline constexpr OddsRun kBracketQuinella{251, 36, 5};  // frames 1-1, 1-2 .. 1-8, 2-2 .. 8-8
inline constexpr OddsRun kQuinella{431, 153, 7};        // 1-2, 1-3 .. 1-18, 2-3 .. 17-18
}  // namespace odds_race

// The odds record's race title: the race card record's fields up to the class
// code, then its own runner count; no steeplechase flag, course or distance.
// clang-format off
inline constexpr RaceTitleLayout kOddsTitle{
    .steeplechase = {0, 0}, .edition = denma_race::kEdition, .name = denma_race::kName,
    .short_name = denma_race::kShortName, .grade = denma_race::kGrade,
    .grade_selector = denma_race::kGradeSelector, .condition_text = denma_race::kConditionText,
    .symbol = denma_race::kSymbol, .designation = denma_race::kDesignation,
    .age_row = denma_race::kAgeRow, .condition_kind = denma_race::kConditionKind,
    .class_code = denma_race::kClass, .course = {0, 0}, .distance = {0, 0},
    .runners = odds_race::kRunners};
// clang-format on

// ruv_ods2.rn3 and ruv_kod2.rn3: at most one record per race.
namespace odds_second {
inline constexpr int kSize = 9043;
inline constexpr OddsRun kPlace{161, 18, 6};     // low 3 digits, high 3 digits
inline constexpr OddsRun kWide{269, 153, 10};    // low 5, high 5; pairs as kQuinella
inline constexpr OddsRun kExacta{1799, 306, 5};  // 1-2 .. 1-18, 2-1, 2-3 .. 18-17
inline constexpr OddsRun kTrio{3329, 816, 7};    // 1-2-3, 1-2-4 .. 16-17-18
}  // namespace odds_second

// ruv_kod3.rn3: at most one record per race.
namespace odds_third {
inline constexpr int kSize = 49123;
inline constexpr OddsRun kTrifecta{161, 4896, 10};  // 1-2-3, 1-2-4 .. 1-3-2 .. 18-17-16
}  // namespace odds_third

}  // namespace samples
