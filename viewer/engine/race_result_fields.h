// The fields of the RN3 race result records that the race result page reads
// (the heading fields are in race_heading_fields.h, the time records in
// course_record_rows.h): byte offsets and widths in the race record
// (ruv_sei1, 3200 bytes), the runner record (ruv_sei2, 600 bytes) and the
// note record (ruv_sei3, 1050 bytes). Every one of them begins with the
// 20-byte race key.
#pragma once

#include <cstddef>

namespace ruv {

inline constexpr size_t kRaceKeySize = 20;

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
