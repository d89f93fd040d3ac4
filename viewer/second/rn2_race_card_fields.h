// Where the race card page finds its fields in the RN2 race card records:
// the race record (ruv_den1.rn2, 779 bytes) keeps every field from byte 75
// on one byte earlier than the RN3 record, as the special-registration
// record does; the runner record (ruv_den2.rn2, 743 bytes) keeps the fields
// up to the forecast mark where the RN3 one has them and its workouts,
// comment and rating at places of its own.
#pragma once

#include <cstddef>

#include "viewer/engine/pages/race_card/race_card_fields.h"
#include "viewer/second/rn2_grade_marks.h"

namespace ruv::rn2 {

inline constexpr size_t kDenmaRaceSize = 779;
inline constexpr size_t kDenmaRunnerSize = 743;

inline constexpr size_t kRunnerRating = 705;

// clang-format off
inline constexpr RaceHeadingFields kDenmaRaceHeading{
    .place = 0, .year = 2, .meeting = 6, .day = 8, .race_number = 10, .date = 12,
    .edition = 25, .name = 28, .grade = 72, .grade_selector = std::nullopt, .condition_text = 75,
    .race_symbol = 93, .designation = 95, .age_row = 97, .condition_kind = 98,
    .class_code = 99, .course_codes = 104, .distance = 108, .runners = 336};

inline constexpr CourseRecordLayout kDenmaCourseRecords{
    .label = 112,
    .course = {113, 121, 125, 155, 158, std::nullopt},
    .jra = {166, 174, 178, 208, 211, 219},
    .race = {221, 229, 233, 263, 266, 274}};

// The summary cell spans the whole second row: there is no extra-text cell.
inline constexpr RaceHeadingPlacement kRaceCardHeadingPlacement{
    .meeting = {0, 0, 1}, .title = {0, 2, 7}, .summary = {1, 0, 9}};

// The 10 runner columns: the forecast mark, then "枠" to "ﾚｲﾃｨﾝｸﾞ".
const RunnerColumnSet& RaceCardRunnerColumns();

// An open past race's grade marks in the per-horse grid: "ＧⅠ" to "ＧⅢ" for
// '0' to '2', the jump grades as Vistrel shows them.
const TextTable& PastRaceGradeMarks();

inline constexpr RaceCardLayout kRaceCardLayout{
    .heading = kDenmaRaceHeading, .records = kDenmaCourseRecords,
    .grade_marks = &Rn2GradeMarks, .placement = kRaceCardHeadingPlacement,
    .prize = 276, .post_time = 331, .estimated_good = 340, .estimated_heavy = 344, .pace = 348,
    .extra = std::nullopt, .forecast = std::nullopt, .second_forecaster = std::nullopt,
    .runner_columns = &RaceCardRunnerColumns,
    .grid = {.rating = kRunnerRating, .open_grades = &PastRaceGradeMarks},
    .workout = 255, .comment_position = 606, .comment = 607,
    .workout_heading = std::nullopt, .workout_counts = std::nullopt};
// clang-format on

}  // namespace ruv::rn2
