// Where the race result page finds its fields in the RN2 race result record
// (ruv_sei1.rn2, 2756 bytes). The runner records (ruv_sei2.rn2, 474 bytes)
// hold every field the page reads at the RN3 runner offsets.
#pragma once

#include <cstddef>

#include "viewer/engine/pages/race_result/race_result_fields.h"
#include "viewer/second/rn2_grade_marks.h"

namespace ruv::rn2 {

inline constexpr size_t kResultRaceSize = 2756;
inline constexpr size_t kResultRunnerSize = 474;

// clang-format off
inline constexpr RaceHeadingFields kResultRaceHeading{
    .place = 0, .year = 2, .meeting = 6, .day = 8, .race_number = 10, .date = 12,
    .edition = 26, .name = 29, .grade = 73, .grade_selector = std::nullopt, .condition_text = 76,
    .race_symbol = 94, .designation = 96, .age_row = 98, .condition_kind = 99,
    .class_code = 100, .course_codes = 115, .distance = 119, .runners = 365};

inline constexpr CourseRecordLayout kResultCourseRecords{
    .label = 123,
    .course = {124, 132, 136, 166, 169, std::nullopt},
    .jra = {177, 185, 189, 219, 222, 230},
    .race = {232, 240, 244, 274, 277, 285}};

inline constexpr ResultRaceLayout kResultRaceLayout{
    .heading = kResultRaceHeading, .records = kResultCourseRecords,
    .grade_marks = &Rn2GradeMarks,
    .prize = 287, .added_money = 350, .estimated_good = 369, .estimated_heavy = 373,
    .pace = 377, .weather = 378, .going = 379, .lap = 775, .corner_line = 829, .note = 1846,
    .payouts = {{{381, 3, 2, 2, 6, 0}, {405, 5, 2, 2, 6, 0}, {445, 3, 2, 1, 6, 2},
                 {475, 3, 4, 2, 7, 3}, {517, 7, 4, 2, 7, 3}, {615, 6, 4, 2, 7, 3},
                 {699, 3, 6, 2, 7, 3}, {2334, 6, 6, 2, 9, 4}}}};
// clang-format on

}  // namespace ruv::rn2
