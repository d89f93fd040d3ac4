// Where the race heading's fields sit in each kind of race record. The race
// card, special-registration, race result and odds records all carry the
// heading fields in the same order and widths but at offsets of their own, so
// one heading implementation reads every one of them through a table of
// offsets. Fields are ASCII digits or CP932 text padded with blanks; a field
// past the end of a short record reads as blank (see record_field.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace ruv {

// Field widths, the same in every record type.
struct RaceHeadingWidths {
  static constexpr size_t kPlace = 2;
  static constexpr size_t kYear = 4;
  static constexpr size_t kMeeting = 2;
  static constexpr size_t kDay = 2;
  static constexpr size_t kRaceNumber = 2;
  static constexpr size_t kDate = 8;  // yyyymmdd
  static constexpr size_t kEdition = 3;
  static constexpr size_t kName = 30;
  static constexpr size_t kConditionText = 18;
  static constexpr size_t kRaceSymbol = 2;
  static constexpr size_t kDesignation = 2;
  static constexpr size_t kClassCode = 5;
  static constexpr size_t kCourseCodes = 4;
  static constexpr size_t kDistance = 4;
  static constexpr size_t kRunners = 2;
};

// Byte offsets of the heading fields in one record type.
struct RaceHeadingFields {
  size_t place;        // place code, named by PlaceName
  size_t year;         // meeting year; chooses the age names
  size_t meeting;      // meeting number
  size_t day;          // day of the meeting
  size_t race_number;  // race number of the day
  size_t date;         // race date
  size_t edition;      // edition of the race; 0 = none
  size_t name;         // full race name
  size_t grade;        // '0'..'5' for a graded race, blank for none
  // Not blank: the grade marks come from the second table. Records without
  // one always use the first.
  std::optional<size_t> grade_selector;
  size_t condition_text;  // last part of the conditions line
  size_t race_symbol;     // RaceSymbolName code; blank = none
  size_t designation;     // designation mark 1..4; blank or 0 = none
  size_t age_row;         // '0'..'9', 'A'..'C': row of the age tables
  size_t condition_kind;  // '0'..'8'; blank = the age row's default
  size_t class_code;      // class code or prize limit
  // Surface, direction, layout and rail bytes, and the distance in metres.
  // Records without them (the odds) show no course in the summary.
  std::optional<size_t> course_codes;
  std::optional<size_t> distance;
  size_t runners;  // number of runners
};

// The records of the RN3 format that open a page with the race heading:
// the race card (ruv_den1), special registrations (ruv_tok1), the race result
// (ruv_sei1) and the odds (ruv_ods, ruv_kod). From byte 75 on the
// special-registration record has every field one byte earlier than the race
// card record; the odds record has no course codes or distance.
// clang-format off
inline constexpr RaceHeadingFields kDenmaRaceHeading{
    .place = 0, .year = 2, .meeting = 6, .day = 8, .race_number = 10, .date = 12,
    .edition = 25, .name = 28, .grade = 72, .grade_selector = 73, .condition_text = 76,
    .race_symbol = 94, .designation = 96, .age_row = 98, .condition_kind = 99,
    .class_code = 100, .course_codes = 105, .distance = 109, .runners = 337};

inline constexpr RaceHeadingFields kTokRaceHeading{
    .place = 0, .year = 2, .meeting = 6, .day = 8, .race_number = 10, .date = 12,
    .edition = 25, .name = 28, .grade = 72, .grade_selector = 360, .condition_text = 75,
    .race_symbol = 93, .designation = 95, .age_row = 97, .condition_kind = 98,
    .class_code = 99, .course_codes = 104, .distance = 108, .runners = 336};

inline constexpr RaceHeadingFields kResultRaceHeading{
    .place = 0, .year = 2, .meeting = 6, .day = 8, .race_number = 10, .date = 12,
    .edition = 26, .name = 29, .grade = 73, .grade_selector = 74, .condition_text = 77,
    .race_symbol = 95, .designation = 97, .age_row = 99, .condition_kind = 100,
    .class_code = 101, .course_codes = 116, .distance = 120, .runners = 366};

inline constexpr RaceHeadingFields kOddsRaceHeading{
    .place = 0, .year = 2, .meeting = 6, .day = 8, .race_number = 10, .date = 12,
    .edition = 25, .name = 28, .grade = 72, .grade_selector = 73, .condition_text = 76,
    .race_symbol = 94, .designation = 96, .age_row = 98, .condition_kind = 99,
    .class_code = 100, .course_codes = std::nullopt, .distance = std::nullopt, .runners = 110};
// clang-format on

// The race's runner count as the record gives it; the pages bound it by the
// runner records that are really there.
int RaceRunnerCount(std::string_view race, const RaceHeadingFields& fields);

// The grade byte: '0' (a G1 race) adds the race record row to the heading.
char RaceGradeByte(std::string_view race, const RaceHeadingFields& fields);

}  // namespace ruv
