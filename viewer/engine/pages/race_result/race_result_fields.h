// The fields of the RN3 race result records that the race result page reads
// (the heading fields are in race_heading_fields.h, the time records in
// course_record_rows.h): byte offsets and widths in the race record
// (ruv_sei1, 3200 bytes), the runner record (ruv_sei2, 600 bytes) and the
// note record (ruv_sei3, 1050 bytes). Every one of them begins with the
// 20-byte race key.
#pragma once

#include <array>
#include <cstddef>

#include "viewer/engine/pages/shared/course_record_rows.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/pages/shared/race_heading_text.h"

namespace ruv {

struct ResultRaceFields {
  static constexpr size_t kSize = 3200;
  static constexpr size_t kPrize = 288, kPrizeWidth = 9, kPrizeCount = 7;  // yen, places 1..7
  static constexpr size_t kAddedMoney = 351, kAddedMoneyWidth = 9;
  static constexpr size_t kEstimatedGood = 370, kEstimatedHeavy = 374;  // m ss t, 4 each
  static constexpr size_t kEstimatedWidth = 4;
  static constexpr size_t kPace = 378, kWeather = 379, kGoing = 380;
  static constexpr size_t kLap = 402, kLapWidth = 3, kLapCount = 18;  // tenths; ends at 0
  // Corner-order lines of 113 bytes: the lap prefix byte, a 2-digit position
  // code and 110 bytes of order text; present while the text is not blank.
  static constexpr size_t kCornerLine = 456, kCornerLineSize = 113, kCornerLineCount = 9;
  static constexpr size_t kCornerLap = 0, kCornerPosition = 1, kCornerPositionWidth = 2;
  static constexpr size_t kCornerOrder = 3, kCornerOrderWidth = 110;
  static constexpr size_t kNote = 1473, kNoteWidth = 80, kNoteCount = 6;  // ends at a blank line
  static constexpr size_t kUpdateTime = 2910, kUpdateTimeWidth = 8;
};

// One bet type's list of payouts in a race record: up to `max_entries`
// entries from `first`, each the combination, the payout in yen and (but for
// win and place) the popularity; the list ends at an entry whose first byte
// is blank.
struct PayoutList {
  size_t first;
  size_t max_entries;
  size_t combination_width;
  size_t number_width;  // digits of each number of the combination
  size_t payout_width;
  size_t popularity_width;  // 0: none
  constexpr size_t entry_size() const {
    return combination_width + payout_width + popularity_width;
  }
  constexpr size_t entry(size_t i) const { return first + i * entry_size(); }
};

// 単勝, 複勝, 枠連, 馬連, ワイド, 馬連単, ３連複, ３連単.
using PayoutLists = std::array<PayoutList, 8>;

// Where the race result page finds its fields in one format's race record.
// Widths, the 113-byte corner-order line and the runner records are the same
// in every format; the runners are told apart by their span's record size.
struct ResultRaceLayout {
  const RaceHeadingFields& heading;
  const CourseRecordLayout& records;
  const GradeMarks& (*grade_marks)();
  size_t prize;  // places 1..7
  size_t added_money;
  size_t estimated_good, estimated_heavy;
  size_t pace, weather, going;
  size_t lap;
  size_t corner_line;
  size_t note;
  PayoutLists payouts;
};

// The RN3 race record (ruv_sei1).
// clang-format off
inline constexpr ResultRaceLayout kResultRaceLayout{
    .heading = kResultRaceHeading, .records = kResultCourseRecords,
    .grade_marks = &ResultGradeMarks,
    .prize = ResultRaceFields::kPrize, .added_money = ResultRaceFields::kAddedMoney,
    .estimated_good = ResultRaceFields::kEstimatedGood,
    .estimated_heavy = ResultRaceFields::kEstimatedHeavy,
    .pace = ResultRaceFields::kPace, .weather = ResultRaceFields::kWeather,
    .going = ResultRaceFields::kGoing, .lap = ResultRaceFields::kLap,
    .corner_line = ResultRaceFields::kCornerLine, .note = ResultRaceFields::kNote,
    .payouts = {{{2100, 3, 2, 2, 6, 0}, {2124, 5, 2, 2, 6, 0}, {2164, 3, 2, 1, 6, 2},
                 {2194, 3, 4, 2, 7, 3}, {2236, 7, 4, 2, 7, 3}, {2334, 6, 4, 2, 7, 3},
                 {2418, 3, 6, 2, 7, 3}, {2466, 6, 6, 2, 9, 4}}}};
// clang-format on

struct ResultRunnerFields {
  static constexpr size_t kSize = 600;
  static constexpr size_t kYear = 2, kYearWidth = 4;  // the meeting year, in the race key
  static constexpr size_t kFrame = 22;                // one digit
  static constexpr size_t kNumber = 23, kSecondNumber = 25, kNumberWidth = 2;
  static constexpr size_t kName = 34, kNameWidth = 30;
  static constexpr size_t kSex = 66;
  static constexpr size_t kBlinkers = 149;
  static constexpr size_t kWeight = 150, kWeightWidth = 3;
  static constexpr size_t kBodyWeight = 153, kBodyWeightWidth = 3;
  static constexpr size_t kWeightChange = 156, kWeightChangeWidth = 3;  // text
  static constexpr size_t kSpeedIndex = 159, kSpeedIndexWidth = 3;
  static constexpr size_t kJockey = 199, kJockeyWidth = 8;
  static constexpr size_t kAllowance = 215;
  static constexpr size_t kFirstMark = 265, kMainMark = 266;  // shown under "出" and "本"
  static constexpr size_t kPopularity = 267, kPopularityWidth = 2;
  static constexpr size_t kOdds = 269, kOddsWidth = 5;
  static constexpr size_t kFinish = 274, kResultCode = 276, kArrival = 278, kPositionWidth = 2;
  static constexpr size_t kTime = 282, kTimeWidth = 4;
  static constexpr size_t kMarginLengths = 286, kMarginLengthsWidth = 2;
  static constexpr size_t kMarginCode = 288;
  static constexpr size_t kFirst3F = 292, kLast3F = 295, k3FWidth = 3;
  // The 2nd corner, the back straight, the 3rd and the 4th corner.
  static constexpr size_t kCorner = 298, kCornerWidth = 2, kCornerCount = 4;
  static constexpr size_t kFourthCornerPath = 306;
  static constexpr size_t kWorkout = 307;       // one 117-byte workout entry
  static constexpr size_t kWorkoutTrend = 383;  // byte 76 of the workout entry
  static constexpr size_t kUpdateTime = 424, kUpdateTimeWidth = 8;
  static constexpr size_t kBirthYear = 432, kBirthYearWidth = 4;
};

struct ResultNoteFields {
  static constexpr size_t kSize = 1050;
  static constexpr size_t kText = 44, kTextWidth = 960;
  static constexpr size_t kUpdateTime = 1040, kUpdateTimeWidth = 8;
};

}  // namespace ruv
