// Where the fields of the RN2 records live that differ from their RN3
// counterparts: the race card (ruv_den1.rn2, ruv_den2.rn2), race result
// (ruv_sei1.rn2, ruv_sei2.rn2), odds and comment members. The RN2 records of the other
// members are as large as the RN3 ones and share their layouts. As in
// record_layouts.h, only the fields the viewer reads are listed and the
// viewer keeps offsets of its own.
#pragma once

#include "tools/samples/members/record_layouts.h"

namespace samples::rn2 {

// ruv_den1.rn2: the heading fields from byte 75 on sit one byte earlier than
// in the RN3 record, as in the special-registration record; no grade table
// selector, extra text, race forecast or second forecaster.
namespace denma_race {
inline constexpr int kSize = 779;
inline constexpr Field kNone{0, 0};
inline constexpr Field kRecordLabel{112, 1};
inline constexpr CourseRecordFields kCourseRecord{{113, 8}, {121, 4}, {125, 30},
                                                  {155, 3}, {158, 8}, {0, 0}};
inline constexpr CourseRecordFields kJraRecord{{166, 8}, {174, 4}, {178, 30},
                                               {208, 3}, {211, 8}, {219, 2}};
inline constexpr CourseRecordFields kRaceRecord{{221, 8}, {229, 4}, {233, 30},
                                                {263, 3}, {266, 8}, {274, 2}};
inline constexpr Field kPrize{276, 9};  // places 1 to 5, 9 bytes apart, yen
inline constexpr int kPrizeCount = 5;
inline constexpr Field kPostTime{331, 5};
inline constexpr Field kRunners{336, 2};
inline constexpr Field kEstimatedGood{340, 4};
inline constexpr Field kEstimatedHeavy{344, 4};
inline constexpr Field kPace{348, 1};
}  // namespace denma_race

// ruv_den2.rn2: the fields up to the forecast mark (byte 254) sit where the
// RN3 runner record has them; then the three workouts, the comment and its
// position, and the rating.
namespace denma_runner {
inline constexpr int kSize = 743;
inline constexpr int kWorkout = 255;  // three entries, 117 bytes apart
inline constexpr Field kCommentPosition{606, 1};
inline constexpr Field kWorkoutComment{607, 86};
inline constexpr Field kRating{705, 3};
// The last byte that holds a field shared with the RN3 record, plus one.
inline constexpr int kSharedEnd = 255;
}  // namespace denma_runner

// ruv_sei1.rn2: the heading fields from byte 75 on one byte earlier than in
// the RN3 record; laps, corner orders, notes and payouts at places of their
// own; no grade table selector and no update time.
namespace result_race {
inline constexpr int kSize = 2756;
inline constexpr Field kRecordLabel{123, 1};
inline constexpr CourseRecordFields kCourseRecord{{124, 8}, {132, 4}, {136, 30},
                                                  {166, 3}, {169, 8}, {0, 0}};
inline constexpr CourseRecordFields kJraRecord{{177, 8}, {185, 4}, {189, 30},
                                               {219, 3}, {222, 8}, {230, 2}};
inline constexpr CourseRecordFields kRaceRecord{{232, 8}, {240, 4}, {244, 30},
                                                {274, 3}, {277, 8}, {285, 2}};
inline constexpr Field kPrize{287, 9};  // places 1 to 7
inline constexpr Field kAddedMoney{350, 9};
inline constexpr Field kRunners{365, 2};
inline constexpr Field kEstimatedGood{369, 4};
inline constexpr Field kEstimatedHeavy{373, 4};
inline constexpr Field kPace{377, 1};
inline constexpr Field kWeather{378, 1};
inline constexpr Field kGoing{379, 1};
inline constexpr Field kLap{775, 3};
inline constexpr int kCornerLine = 829;
inline constexpr Field kNote{1846, 80};
inline constexpr samples::result_race::PayoutList kWin{381, 3, 2, 6, 0};
inline constexpr samples::result_race::PayoutList kPlace{405, 5, 2, 6, 0};
inline constexpr samples::result_race::PayoutList kBracketQuinella{445, 3, 2, 6, 2};
inline constexpr samples::result_race::PayoutList kQuinella{475, 3, 4, 7, 3};
inline constexpr samples::result_race::PayoutList kWide{517, 7, 4, 7, 3};
inline constexpr samples::result_race::PayoutList kExacta{615, 6, 4, 7, 3};
inline constexpr samples::result_race::PayoutList kTrio{699, 3, 6, 7, 3};
inline constexpr samples::result_race::PayoutList kTrifecta{2334, 6, 6, 9, 4};
}  // namespace result_race

// ruv_sei2.rn2: every field at the offset of the RN3 runner record, which
// it ends before byte 474.
namespace result_runner {
inline constexpr int kSize = 474;
}  // namespace result_runner

// The two race headings, from the RN3 fields before byte 75 and the RN2
// fields above.
// clang-format off
inline constexpr RaceHeadingLayout kDenmaHeading{
    denma_race::kSize, samples::denma_race::kSteeplechase, samples::denma_race::kEdition,
    samples::denma_race::kName, samples::denma_race::kShortName, samples::denma_race::kGrade,
    denma_race::kNone, {75, 18}, {93, 2}, {95, 2}, {97, 1}, {98, 1}, {99, 5}, {104, 4}, {108, 4},
    denma_race::kRecordLabel, denma_race::kCourseRecord, denma_race::kJraRecord,
    denma_race::kRaceRecord, denma_race::kPrize, denma_race::kPrizeCount, denma_race::kRunners,
    denma_race::kEstimatedGood, denma_race::kEstimatedHeavy, denma_race::kPace};

inline constexpr ResultRaceLayout kResultRace{
    {result_race::kSize, samples::result_race::kSteeplechase, samples::result_race::kEdition,
     samples::result_race::kName, samples::result_race::kShortName, samples::result_race::kGrade,
     denma_race::kNone, {76, 18}, {94, 2}, {96, 2}, {98, 1}, {99, 1}, {100, 5}, {115, 4},
     {119, 4}, result_race::kRecordLabel, result_race::kCourseRecord, result_race::kJraRecord,
     result_race::kRaceRecord, result_race::kPrize, samples::result_race::kPrizeCount,
     result_race::kRunners, result_race::kEstimatedGood, result_race::kEstimatedHeavy,
     result_race::kPace},
    result_race::kAddedMoney, result_race::kWeather, result_race::kGoing, result_race::kLap,
    result_race::kCornerLine, result_race::kNote,
    {result_race::kWin, result_race::kPlace, result_race::kBracketQuinella, result_race::kQuinella,
     result_race::kWide, result_race::kExacta, result_race::kTrio, result_race::kTrifecta},
    denma_race::kNone};
// clang-format on

// ruv_ods.rn2 and ruv_kod.rn2: as large as the RN3 odds record, with no grade
// table selector and the heading fields from the condition text to the
// runner count one byte earlier; the odds where the RN3 record has them.
namespace odds {
inline constexpr int kGradeSelector = 73;  // blank in RN2
inline constexpr int kMovedFrom = 76, kMovedTo = 161;
}  // namespace odds

// ruv_com1.rn2: the RN3 comment record without the talk text.
namespace comment {
inline constexpr int kSize = 2050;
}  // namespace comment

}  // namespace samples::rn2
