// The time-record rows of a race heading table: the course record (or the
// standard or reference time), the JRA record and, for a G1 race, the race's
// own record. The race card and the race result show them alike, each in
// columns of its own and from offsets of its own record type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "viewer/engine/page/page_doc.h"

namespace ruv {

// Offsets of one time record in a race record: date (yyyymmdd, 8), time
// (m ss t, 4), horse (30), weight carried in tenths (3), jockey (8) and the
// place code (2), which the course record has not.
struct CourseRecordFields {
  size_t date;
  size_t time;
  size_t horse;
  size_t weight;
  size_t jockey;
  std::optional<size_t> place;
};

// The three records of a race record type and the label byte of the first.
struct CourseRecordLayout {
  size_t label;  // blank or '1' "レコード", '0' "基準タイム", '2' "参考タイム"
  CourseRecordFields course;
  CourseRecordFields jra;
  CourseRecordFields race;
};

inline constexpr CourseRecordLayout kDenmaCourseRecords{
    .label = 113,
    .course = {114, 122, 126, 156, 159, std::nullopt},
    .jra = {167, 175, 179, 209, 212, 220},
    .race = {222, 230, 234, 264, 267, 275}};

inline constexpr CourseRecordLayout kResultCourseRecords{
    .label = 124,
    .course = {125, 133, 137, 167, 170, std::nullopt},
    .jra = {178, 186, 190, 220, 223, 231},
    .race = {233, 241, 245, 275, 278, 286}};

// Columns, both inclusive, of the parts of a record row; the label is in
// column 0 and `last` holds the place name (a blank for the course record).
struct ColumnRange {
  int32_t from = 0;
  int32_t to = 0;
};
struct CourseRecordColumns {
  ColumnRange time, horse, weight, jockey, date, last;
};

// The label of the first record row by its label byte; an empty text for a
// byte outside blank and '0'..'2'.
std::string_view CourseRecordLabel(char label_byte);

// The course record row at `first_row`, the JRA record ("ＪＲＡレコード")
// below it and, when `with_race_record`, the race record ("レースレコード")
// below that, in the heading style: time through FormatRaceTime, horse and
// jockey trimmed, weight through FormatRecordWeight, date through FormatYmd.
void SetCourseRecordRows(PageDoc* doc, PageTable* table, std::string_view race,
                         const CourseRecordLayout& layout, const CourseRecordColumns& columns,
                         int32_t first_row, bool with_race_record);

}  // namespace ruv
