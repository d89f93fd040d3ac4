// The fields of the RN3 race card records that only the race card page
// reads (the heading fields are in race_heading_fields.h, the time records
// in course_record_rows.h): byte offsets and widths in the race record
// (ruv_den1, 848 bytes) and the runner record (ruv_den2, 1000 bytes).
#pragma once

#include <cstddef>
#include <optional>

#include "viewer/engine/pages/race_card/horse_grid.h"
#include "viewer/engine/pages/race_card/past_race_texts.h"
#include "viewer/engine/pages/shared/course_record_rows.h"
#include "viewer/engine/pages/shared/race_heading.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/pages/shared/race_heading_text.h"

namespace ruv {

struct DenmaRaceFields {
  static constexpr size_t kPrize = 277, kPrizeWidth = 9, kPrizeCount = 5;  // yen, places 1..5
  static constexpr size_t kPostTime = 332, kPostTimeWidth = 5;
  static constexpr size_t kEstimatedGood = 341, kEstimatedHeavy = 345;  // m ss t, 4 each
  static constexpr size_t kEstimatedWidth = 4;
  static constexpr size_t kPace = 349;
  static constexpr size_t kExtra = 350, kExtraWidth = 8;  // shown as stored
  // Four forecast groups of 12 bytes: a 4-byte label, four 2-digit numbers.
  static constexpr size_t kForecast = 358, kForecastGroupSize = 12, kForecastGroups = 4;
  static constexpr size_t kForecastLabelWidth = 4, kForecastNumbers = 4, kForecastNumberWidth = 2;
  static constexpr size_t kSecondForecaster = 406, kSecondForecasterWidth = 12;
};

struct DenmaRunnerFields {
  static constexpr size_t kFrame = 22;  // one digit
  static constexpr size_t kNumber = 23, kNumberWidth = 2;
  static constexpr size_t kHorseId = 25, kHorseIdWidth = 7;  // the horse record's first bytes
  static constexpr size_t kName = 32, kNameWidth = 30;
  static constexpr size_t kSex = 64;
  static constexpr size_t kAge = 65, kAgeWidth = 2;
  static constexpr size_t kBlinkers = 147;
  static constexpr size_t kWeight = 148, kWeightWidth = 3;
  static constexpr size_t kJockeyFull = 156, kTrainerFull = 211, kFullNameWidth = 32;
  static constexpr size_t kJockey = 188, kJockeyWidth = 8;
  static constexpr size_t kAllowance = 204, kJockeyFlag = 205;
  static constexpr size_t kTrainer = 243, kTrainerWidth = 8;
  static constexpr size_t kForecast = 254, kSecondForecast = 255;
  static constexpr size_t kWorkout = 256, kWorkoutCount = 3;  // 117-byte entries
  static constexpr size_t kCommentPosition = 607;             // '2' or '3'
  static constexpr size_t kComment = 608, kCommentWidth = 86;
  static constexpr size_t kWorkoutHeading = 694, kWorkoutHeadingWidth = 24;
  static constexpr size_t kCourseWorkouts = 718, kSlopeWorkouts = 721, kPoolWorkouts = 724;
  static constexpr size_t kWorkoutCountWidth = 3;
  static constexpr size_t kRating = 739, kRatingWidth = 3;  // tenths
  static constexpr size_t kSpeedIndex = 742, kSpeedIndexWidth = 5, kSpeedIndexCount = 5;
  static constexpr size_t kRotation = 767, kRotationWidth = 2, kRotationCount = 8;
  static constexpr size_t kRestReason = 783, kRestReasonWidth = 60;
  static constexpr size_t kPlaceCourse = 843, kPlaceCourseWidth = 3, kPlaceCourseCount = 4;
};

class RunnerColumnSet;

// Where the race card page finds its fields in one format's race and runner
// records, and what the format's page leaves out. Widths are those above.
struct RaceCardLayout {
  const RaceHeadingFields& heading;
  const CourseRecordLayout& records;
  const GradeMarks& (*grade_marks)();
  // The summary cell reaches to the last column when there is no extra text.
  const RaceHeadingPlacement& placement;
  size_t prize, post_time, estimated_good, estimated_heavy, pace;
  // Absent: no extra-text cell and no blank cell closing the pace row.
  std::optional<size_t> extra;
  std::optional<size_t> forecast;           // absent: no race forecast row
  std::optional<size_t> second_forecaster;  // absent: no forecaster note
  // The runner table's columns, made once.
  const RunnerColumnSet& (*runner_columns)();
  // The per-horse grid that replaces the runner table when the first
  // runner's horse is among the horse records.
  HorseGridLayout grid;
  // Runner record: the three workouts, the comment and its position; the
  // workout heading and the workout counts (course, slope and pool, 3 bytes
  // apart) where the format has them.
  size_t workout, comment_position, comment;
  std::optional<size_t> workout_heading;
  std::optional<size_t> workout_counts;
};

// The race card's 29 runner columns of the RN3 runner record.
const RunnerColumnSet& RaceCardRunnerColumns();

// The RN3 race card records (ruv_den1, ruv_den2).
// clang-format off
inline constexpr RaceCardLayout kRaceCardLayout{
    .heading = kDenmaRaceHeading, .records = kDenmaCourseRecords,
    .grade_marks = &StandardGradeMarks, .placement = kRaceCardHeadingPlacement,
    .prize = DenmaRaceFields::kPrize, .post_time = DenmaRaceFields::kPostTime,
    .estimated_good = DenmaRaceFields::kEstimatedGood,
    .estimated_heavy = DenmaRaceFields::kEstimatedHeavy, .pace = DenmaRaceFields::kPace,
    .extra = DenmaRaceFields::kExtra, .forecast = DenmaRaceFields::kForecast,
    .second_forecaster = DenmaRaceFields::kSecondForecaster,
    .runner_columns = &RaceCardRunnerColumns,
    .grid = {.rating = DenmaRunnerFields::kRating, .open_grades = &PastRaceGradeMarks},
    .workout = DenmaRunnerFields::kWorkout,
    .comment_position = DenmaRunnerFields::kCommentPosition,
    .comment = DenmaRunnerFields::kComment,
    .workout_heading = DenmaRunnerFields::kWorkoutHeading,
    .workout_counts = DenmaRunnerFields::kCourseWorkouts};
// clang-format on

}  // namespace ruv
