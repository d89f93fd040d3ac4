// The fields of the horse record (ruv_uma, 5166 bytes) and of the past-race
// entries inside it, as the horse page and the race card's per-horse grid read
// them: byte offsets and widths. Digits are ASCII, texts CP932 padded with
// blanks.
#pragma once

#include <cstddef>

namespace ruv {

struct HorseFields {
  static constexpr size_t kSize = 5166;
  static constexpr size_t kId = 0, kIdWidth = 7;  // as runner records refer to the horse
  static constexpr size_t kName = 7, kNameWidth = 30;
  static constexpr size_t kSecondName = 37, kSecondNameWidth = 40;  // shown in brackets
  static constexpr size_t kBirthYear = 77, kBirthMonth = 81, kBirthDay = 83;
  static constexpr size_t kBirthYearWidth = 4, kBirthMonthWidth = 2, kBirthDayWidth = 2;
  static constexpr size_t kCoat = 85, kCoatWidth = 2;
  static constexpr size_t kBreed = 87, kBreedWidth = 2;
  static constexpr size_t kBirthplace = 89, kBirthplaceWidth = 3;
  static constexpr size_t kMark = 92, kMarkWidth = 2;
  static constexpr size_t kSex = 94;
  static constexpr size_t kAge = 95, kAgeWidth = 2;
  // Sire, dam, dam's sire, dam's dam: 34 bytes each, 41 bytes apart.
  static constexpr size_t kPedigree = 104, kPedigreeStride = 41, kPedigreeWidth = 34;
  static constexpr size_t kSire = 104, kDam = 145, kDamSire = 186;
  static constexpr size_t kOwner = 343, kOwnerWidth = 40;
  static constexpr size_t kOwnerShort = 383, kOwnerShortWidth = 20;
  static constexpr size_t kBreeder = 423, kBreederWidth = 40;
  static constexpr size_t kBreederShort = 463, kBreederShortWidth = 20;
  static constexpr size_t kAffiliation = 493, kAffiliationWidth = 32;
  static constexpr size_t kNoteFlag = 544;  // '1': the three notes are present
  static constexpr size_t kNote1 = 545, kNote1Width = 8;
  static constexpr size_t kNote2 = 553, kNote2Width = 6;
  static constexpr size_t kNote3 = 559, kNote3Width = 10;
  // Main, total, steeplechase main, steeplechase total, added; yen.
  static constexpr size_t kPrize = 569, kPrizeWidth = 10, kPrizeCount = 5;
  static constexpr size_t kDistanceAptitude = 619;              // '1'..'3' short, middle, long
  static constexpr size_t kAptitude = 620, kAptitudeCount = 4;  // one byte each
  static constexpr size_t kUpdateDate = 624, kUpdateDateWidth = 8;
  // Groups of four placing counters: 1st, 2nd, 3rd, unplaced.
  static constexpr size_t kCounterCount = 4;
  static constexpr size_t kOverall = 632, kLocal = 644;  // 3 digits each
  static constexpr size_t kWideCounterWidth = 3;
  static constexpr size_t kExchange = 656, kStyle = 664;  // 2 digits each from here on
  static constexpr size_t kCounterWidth = 2;
  static constexpr size_t kTurfRight = 672, kTurfLeft = 680, kDirtRight = 688, kDirtLeft = 696;
  static constexpr size_t kStraight = 704, kSteeplechase = 712;
  static constexpr size_t kCounterRowStride = 8;  // rows of the tables below
  static constexpr size_t kGoing = 720, kGoingRows = 12;
  static constexpr size_t kTurfDistance = 816, kDirtDistance = 880, kDistanceRows = 8;
  static constexpr size_t kPastRace = 1064, kPastRaceCount = 5;  // PastRaceFields::kSize apart
};

// One of the horse's last races. An entry is present while its first byte is
// not blank; the entries after the first absent one are not read.
struct PastRaceFields {
  static constexpr size_t kSize = 590;
  static constexpr size_t kPlace = 0, kPlaceWidth = 2;
  static constexpr size_t kYear = 2, kYearWidth = 4;
  static constexpr size_t kMeeting = 6, kMeetingWidth = 2;
  static constexpr size_t kDay = 8, kDayWidth = 2;
  static constexpr size_t kRaceNumber = 10, kRaceNumberWidth = 2;
  static constexpr size_t kLinkKeyWidth = 12;  // place, year, meeting, day, race number
  static constexpr size_t kMonth = 16, kDate = 18, kDateWidth = 2;
  static constexpr size_t kSteeplechase = 25;  // '1'
  static constexpr size_t kShortName = 59, kShortNameWidth = 14;
  static constexpr size_t kGrade = 73;
  static constexpr size_t kClass = 100, kClassWidth = 5;    // signed
  static constexpr size_t kCourse = 115, kCourseWidth = 4;  // surface, direction, layout, rail
  static constexpr size_t kDistance = 119, kDistanceWidth = 4;
  static constexpr size_t kRunners = 123, kRunnersWidth = 2;
  static constexpr size_t kWithdrawn = 125, kWithdrawnWidth = 2;
  static constexpr size_t kPace = 127;
  static constexpr size_t kGoing = 129;
  static constexpr size_t kFrame = 151;
  static constexpr size_t kNumber = 152, kNumberWidth = 2;
  static constexpr size_t kBlinkers = 241;                  // '1'
  static constexpr size_t kWeight = 242, kWeightWidth = 3;  // tenths
  static constexpr size_t kBodyWeight = 245, kBodyWeightWidth = 3;
  static constexpr size_t kWeightChange = 248, kWeightChangeWidth = 3;  // text
  static constexpr size_t kSpeedIndex = 251, kSpeedIndexWidth = 3;
  static constexpr size_t kJockey = 291, kJockeyWidth = 8;
  static constexpr size_t kJockeyMark = 307;  // '1' "☆", '2' "△", '3' "▲"
  static constexpr size_t kForecast = 358;
  static constexpr size_t kPopularity = 359, kPopularityWidth = 2;
  static constexpr size_t kFinish = 366, kFinishWidth = 2;
  static constexpr size_t kAccident = 368, kAccidentWidth = 2;  // 31..35
  static constexpr size_t kArrival = 370, kArrivalWidth = 2;
  static constexpr size_t kTime = 374, kTimeWidth = 4;  // text
  static constexpr size_t kMarginLengths = 378, kMarginLengthsWidth = 2;
  static constexpr size_t kMarginKind = 380;
  static constexpr size_t kTimeBehind = 381, kTimeBehindWidth = 3;            // tenths; 998 none
  static constexpr size_t kFirst3F = 384, kLast3F = 387, kFurlongsWidth = 3;  // tenths
  static constexpr size_t kCorner = 390, kCornerWidth = 2, kCornerCount = 4;
  static constexpr size_t kFourthCornerPath = 398;  // '0'..'4'
  static constexpr size_t kWorkout = 399;           // a WorkoutEntry
  static constexpr size_t kOtherHorse = 516, kOtherHorseWidth = 30;
};

}  // namespace ruv
