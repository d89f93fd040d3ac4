// Where each field of the RN3 race records lives: byte offsets and widths of
// the race card, race result and horse members, written down once here for the
// sample generator. The viewer keeps its own offsets; keeping the two apart
// means a wrong offset on either side shows up as a wrong page instead of two
// mistakes agreeing with each other.
//
// Only the fields the viewer reads are listed; every other byte of a generated
// record stays an ASCII blank.
#pragma once

namespace samples {

// A fixed-width field: `width` bytes from `offset`, without terminator.
struct Field {
  int offset;
  int width;
};

// The i-th of a run of equal fields `stride` bytes apart.
constexpr Field Nth(Field first, int stride, int i) {
  return {first.offset + stride * i, first.width};
}

// A field of an entry that is embedded in a record at `base`.
constexpr Field Within(int base, Field field) { return {base + field.offset, field.width}; }

// The first 20 bytes of every race-keyed record, all digits.
namespace race_key {
inline constexpr Field kPlace{0, 2};
inline constexpr Field kYear{2, 4};
inline constexpr Field kMeeting{6, 2};
inline constexpr Field kDay{8, 2};
inline constexpr Field kRace{10, 2};
inline constexpr Field kDate{12, 8};  // yyyymmdd
inline constexpr int kSize = 20;
}  // namespace race_key

// A time record of a course (course, JRA or race record) inside a race record.
struct CourseRecordFields {
  Field date;    // yyyymmdd
  Field time;    // m ss t
  Field horse;   // text
  Field weight;  // tenths of a kilogram
  Field jockey;  // text
  Field place;   // place code; width 0 where the record has none
};

// The 117-byte training workout entry.
namespace workout {
inline constexpr int kSize = 117;
inline constexpr Field kKind{0, 1};         // ' ', '0' last time, '1' final workout
inline constexpr Field kFirstColumn{1, 8};  // date
inline constexpr Field kRider{9, 8};
inline constexpr Field kCourse{17, 4};  // "美北", "美南", "栗坂" ...
inline constexpr Field kTrack{23, 2};
inline constexpr Field kGoing{25, 2};
inline constexpr Field kSplit{27, 6};  // seven of them, 6 bytes apart, "  53.1"
inline constexpr int kSplitCount = 7;
inline constexpr Field kLane{69, 1};
inline constexpr Field kAction{70, 6};
inline constexpr Field kMark{76, 1};  // ' ', '0'..'5'
inline constexpr Field kComment{77, 40};
}  // namespace workout

// ruv_den1.rn3: one record per race of the race cards.
namespace denma_race {
inline constexpr int kSize = 848;
inline constexpr Field kSteeplechase{24, 1};
inline constexpr Field kEdition{25, 3};
inline constexpr Field kName{28, 30};
inline constexpr Field kShortName{58, 14};
inline constexpr Field kGrade{72, 1};
inline constexpr Field kGradeSelector{73, 1};
inline constexpr Field kConditionText{76, 18};
inline constexpr Field kSymbol{94, 2};
inline constexpr Field kDesignation{96, 2};
inline constexpr Field kAgeRow{98, 1};
inline constexpr Field kConditionKind{99, 1};
inline constexpr Field kClass{100, 5};
inline constexpr Field kCourse{105, 4};  // surface, direction, layout, rail
inline constexpr Field kDistance{109, 4};
inline constexpr Field kRecordLabel{113, 1};
inline constexpr CourseRecordFields kCourseRecord{{114, 8}, {122, 4}, {126, 30},
                                                  {156, 3}, {159, 8}, {0, 0}};
inline constexpr CourseRecordFields kJraRecord{{167, 8}, {175, 4}, {179, 30},
                                               {209, 3}, {212, 8}, {220, 2}};
inline constexpr CourseRecordFields kRaceRecord{{222, 8}, {230, 4}, {234, 30},
                                                {264, 3}, {267, 8}, {275, 2}};
inline constexpr Field kPrize{277, 9};  // places 1 to 5, 9 bytes apart, yen
inline constexpr int kPrizeCount = 5;
inline constexpr Field kPostTime{332, 5};
inline constexpr Field kRunners{337, 2};
inline constexpr Field kEstimatedGood{341, 4};
inline constexpr Field kEstimatedHeavy{345, 4};
inline constexpr Field kPace{349, 1};
inline constexpr Field kExtra{350, 8};
inline constexpr int kForecastGroup = 358;  // four groups of 12 bytes
inline constexpr int kForecastGroupSize = 12;
inline constexpr Field kForecastLabel{0, 4};   // within a group
inline constexpr Field kForecastNumber{4, 2};  // four of them, 2 bytes apart
inline constexpr Field kSecondForecaster{406, 12};
}  // namespace denma_race

// ruv_den2.rn3: one record per runner, the runners of a race consecutive.
namespace denma_runner {
inline constexpr int kSize = 1000;
inline constexpr Field kFrame{22, 1};
inline constexpr Field kNumber{23, 2};
inline constexpr Field kHorseId{25, 7};  // equals the horse record's first 7 bytes
inline constexpr Field kHorseName{32, 30};
inline constexpr Field kSex{64, 1};
inline constexpr Field kAge{65, 2};
inline constexpr Field kBlinkers{147, 1};
inline constexpr Field kWeight{148, 3};  // tenths of a kilogram
inline constexpr Field kJockeyName{156, 32};
inline constexpr Field kJockeyShort{188, 8};
inline constexpr Field kAllowance{204, 1};
inline constexpr Field kJockeyFlag{205, 1};
inline constexpr Field kTrainerName{211, 32};
inline constexpr Field kTrainerShort{243, 8};
inline constexpr Field kForecast{254, 1};
inline constexpr Field kSecondForecast{255, 1};
inline constexpr int kWorkout = 256;  // three entries, 117 bytes apart
inline constexpr Field kCommentPosition{607, 1};
inline constexpr Field kWorkoutComment{608, 86};
inline constexpr Field kWorkoutHeading{694, 24};
inline constexpr Field kCourseCount{718, 3};
inline constexpr Field kSlopeCount{721, 3};
inline constexpr Field kPoolCount{724, 3};
inline constexpr Field kRating{739, 3};
inline constexpr Field kSpeedIndex{742, 5};  // five, 5 bytes apart, tenths
inline constexpr Field kRotation{767, 2};    // eight, 2 bytes apart
inline constexpr Field kRestReason{783, 60};
inline constexpr Field kPlaceCourse{843, 3};  // four, 3 bytes apart
}  // namespace denma_runner

// ruv_sei1.rn3: one record per race of the results.
namespace result_race {
inline constexpr int kSize = 3200;
inline constexpr Field kSteeplechase{25, 1};
inline constexpr Field kEdition{26, 3};
inline constexpr Field kName{29, 30};
inline constexpr Field kShortName{59, 14};
inline constexpr Field kGrade{73, 1};
inline constexpr Field kGradeSelector{74, 1};
inline constexpr Field kConditionText{77, 18};
inline constexpr Field kSymbol{95, 2};
inline constexpr Field kDesignation{97, 2};
inline constexpr Field kAgeRow{99, 1};
inline constexpr Field kConditionKind{100, 1};
inline constexpr Field kClass{101, 5};
inline constexpr Field kCourse{116, 4};
inline constexpr Field kDistance{120, 4};
inline constexpr Field kRecordLabel{124, 1};
inline constexpr CourseRecordFields kCourseRecord{{125, 8}, {133, 4}, {137, 30},
                                                  {167, 3}, {170, 8}, {0, 0}};
inline constexpr CourseRecordFields kJraRecord{{178, 8}, {186, 4}, {190, 30},
                                               {220, 3}, {223, 8}, {231, 2}};
inline constexpr CourseRecordFields kRaceRecord{{233, 8}, {241, 4}, {245, 30},
                                                {275, 3}, {278, 8}, {286, 2}};
inline constexpr Field kPrize{288, 9};  // places 1 to 7, 9 bytes apart
inline constexpr int kPrizeCount = 7;
inline constexpr Field kAddedMoney{351, 9};
inline constexpr Field kRunners{366, 2};
inline constexpr Field kEstimatedGood{370, 4};
inline constexpr Field kEstimatedHeavy{374, 4};
inline constexpr Field kPace{378, 1};
inline constexpr Field kWeather{379, 1};
inline constexpr Field kGoing{380, 1};
inline constexpr Field kLap{402, 3};  // eighteen, 3 bytes apart, tenths; ends at 0
inline constexpr int kLapCount = 18;
inline constexpr int kCornerLine = 456;  // nine lines of 113 bytes
inline constexpr int kCornerLineSize = 113;
inline constexpr int kCornerLineCount = 9;
inline constexpr Field kCornerLap{0, 1};       // within a line
inline constexpr Field kCornerPosition{1, 2};  // within a line
inline constexpr Field kCornerOrder{3, 110};   // within a line
inline constexpr Field kNote{1473, 80};        // six lines, 80 bytes apart
inline constexpr int kNoteCount = 6;
inline constexpr Field kUpdateTime{2910, 8};

// Payout lists: entries of combination, payout and popularity digits.
struct PayoutList {
  int first;  // offset of the first entry
  int max_entries;
  int combination;  // digits
  int payout;       // digits
  int popularity;   // digits, 0 when the list has none
  constexpr int entry_size() const { return combination + payout + popularity; }
};
inline constexpr PayoutList kWin{2100, 3, 2, 6, 0};
inline constexpr PayoutList kPlace{2124, 5, 2, 6, 0};
inline constexpr PayoutList kBracketQuinella{2164, 3, 2, 6, 2};
inline constexpr PayoutList kQuinella{2194, 3, 4, 7, 3};
inline constexpr PayoutList kWide{2236, 7, 4, 7, 3};
inline constexpr PayoutList kExacta{2334, 6, 4, 7, 3};
inline constexpr PayoutList kTrio{2418, 3, 6, 7, 3};
inline constexpr PayoutList kTrifecta{2466, 6, 6, 9, 4};
}  // namespace result_race

// ruv_sei2.rn3: one record per runner of a result, the runners consecutive.
namespace result_runner {
inline constexpr int kSize = 600;
inline constexpr Field kFrame{22, 1};
inline constexpr Field kNumber{23, 2};
inline constexpr Field kSecondNumber{25, 2};
inline constexpr Field kHorseName{34, 30};
inline constexpr Field kSex{66, 1};
inline constexpr Field kBlinkers{149, 1};
inline constexpr Field kWeight{150, 3};  // tenths of a kilogram
inline constexpr Field kBodyWeight{153, 3};
inline constexpr Field kWeightChange{156, 3};  // text: blank, "000", "+12", "-04"
inline constexpr Field kSpeedIndex{159, 3};
inline constexpr Field kJockeyShort{199, 8};
inline constexpr Field kAllowance{215, 1};
inline constexpr Field kTrainerCode{217, 5};
inline constexpr Field kTrainerShort{254, 8};
inline constexpr Field kFirstMark{265, 1};  // shown under "出"
inline constexpr Field kMainMark{266, 1};   // shown under "本"
inline constexpr Field kPopularity{267, 2};
inline constexpr Field kOdds{269, 5};  // tenths
inline constexpr Field kFinish{274, 2};
inline constexpr Field kResultCode{276, 2};
inline constexpr Field kArrival{278, 2};
inline constexpr Field kTime{282, 4};  // m ss t
inline constexpr Field kMarginLengths{286, 2};
inline constexpr Field kMarginCode{288, 1};
inline constexpr Field kFirst3F{292, 3};
inline constexpr Field kLast3F{295, 3};
inline constexpr Field kCorner{298, 2};  // four, 2 bytes apart
inline constexpr Field kFourthPath{306, 1};
inline constexpr int kWorkout = 307;
inline constexpr Field kUpdateTime{424, 8};
inline constexpr Field kBirthYear{432, 4};
}  // namespace result_runner

// ruv_sei3.rn3: the optional note record of a result.
namespace result_note {
inline constexpr int kSize = 1050;
inline constexpr Field kText{44, 960};
inline constexpr Field kUpdateTime{1040, 8};
}  // namespace result_note

// The 590-byte entry of one past race inside a horse record.
namespace past_race {
inline constexpr int kSize = 590;
// bytes 0..19 hold the race key of the past race
inline constexpr Field kSteeplechase{25, 1};
inline constexpr Field kShortName{59, 14};
inline constexpr Field kGrade{73, 1};
inline constexpr Field kClass{100, 5};
inline constexpr Field kCourse{115, 4};
inline constexpr Field kDistance{119, 4};
inline constexpr Field kRunners{123, 2};
inline constexpr Field kWithdrawn{125, 2};
inline constexpr Field kPace{127, 1};
inline constexpr Field kGoing{129, 1};
inline constexpr Field kFrame{151, 1};
inline constexpr Field kNumber{152, 2};
inline constexpr Field kBlinkers{241, 1};
inline constexpr Field kWeight{242, 3};  // tenths
inline constexpr Field kBodyWeight{245, 3};
inline constexpr Field kWeightChange{248, 3};
inline constexpr Field kSpeedIndex{251, 3};
inline constexpr Field kJockeyShort{291, 8};
inline constexpr Field kJockeyMark{307, 1};
inline constexpr Field kForecast{358, 1};
inline constexpr Field kPopularity{359, 2};
inline constexpr Field kFinish{366, 2};
inline constexpr Field kAccident{368, 2};
inline constexpr Field kArrival{370, 2};
inline constexpr Field kTime{374, 4};  // text, m ss t
inline constexpr Field kMarginLengths{378, 2};
inline constexpr Field kMarginKind{380, 1};
inline constexpr Field kTimeBehind{381, 3};
inline constexpr Field kFirst3F{384, 3};
inline constexpr Field kLast3F{387, 3};
inline constexpr Field kCorner{390, 2};  // four, 2 bytes apart
inline constexpr Field kFourthPath{398, 1};
inline constexpr int kWorkout = 399;
inline constexpr Field kOtherHorse{516, 30};
}  // namespace past_race

// ruv_uma.rn3: one record per horse.
namespace horse {
inline constexpr int kSize = 5166;
inline constexpr Field kId{0, 7};
inline constexpr Field kName{7, 30};
inline constexpr Field kSecondName{37, 40};
inline constexpr Field kBirthYear{77, 4};
inline constexpr Field kBirthMonth{81, 2};
inline constexpr Field kBirthDay{83, 2};
inline constexpr Field kCoat{85, 2};
inline constexpr Field kBreed{87, 2};
inline constexpr Field kBirthplace{89, 3};
inline constexpr Field kMark{92, 2};
inline constexpr Field kSex{94, 1};
inline constexpr Field kAge{95, 2};
inline constexpr Field kSire{104, 34};
inline constexpr Field kDam{145, 34};
inline constexpr Field kDamSire{186, 34};
inline constexpr Field kDamDam{227, 34};
inline constexpr Field kOwner{343, 40};
inline constexpr Field kOwnerShort{383, 20};
inline constexpr Field kBreeder{423, 40};
inline constexpr Field kBreederShort{463, 20};
inline constexpr Field kAffiliation{493, 32};
inline constexpr Field kNoteFlag{544, 1};
inline constexpr Field kNote1{545, 8};
inline constexpr Field kNote2{553, 6};
inline constexpr Field kNote3{559, 10};
inline constexpr Field kPrize{569, 10};  // five, 10 bytes apart, yen
inline constexpr Field kDistanceAptitude{619, 1};
inline constexpr Field kAptitude{620, 1};  // four, 1 byte apart
inline constexpr Field kUpdateDate{624, 8};
inline constexpr Field kOverall{632, 3};   // four counters, 3 bytes apart
inline constexpr Field kLocal{644, 3};     // four counters, 3 bytes apart
inline constexpr Field kExchange{656, 2};  // counters of 2 bytes from here on
inline constexpr Field kStyle{664, 2};
inline constexpr Field kTurfRight{672, 2};
inline constexpr Field kTurfLeft{680, 2};
inline constexpr Field kDirtRight{688, 2};
inline constexpr Field kDirtLeft{696, 2};
inline constexpr Field kStraight{704, 2};
inline constexpr Field kSteeplechase{712, 2};
inline constexpr Field kGoing{720, 2};         // twelve rows of four, 8 bytes a row
inline constexpr Field kTurfDistance{816, 2};  // eight rows of four
inline constexpr Field kDirtDistance{880, 2};  // eight rows of four
inline constexpr int kPastRace = 1064;         // five entries, 590 bytes apart
inline constexpr int kPastRaceCount = 5;
}  // namespace horse

// ruv_tok1.rn3: one record per race of the special registrations. The heading
// fields from byte 75 on sit one byte earlier than in the race card record.
namespace tok_race {
inline constexpr int kSize = 2002;
inline constexpr Field kSteeplechase{24, 1};
inline constexpr Field kEdition{25, 3};
inline constexpr Field kName{28, 30};
inline constexpr Field kShortName{58, 14};
inline constexpr Field kGrade{72, 1};
inline constexpr Field kConditionText{75, 18};
inline constexpr Field kSymbol{93, 2};
inline constexpr Field kDesignation{95, 2};
inline constexpr Field kAgeRow{97, 1};
inline constexpr Field kConditionKind{98, 1};
inline constexpr Field kClass{99, 5};
inline constexpr Field kCourse{104, 4};
inline constexpr Field kDistance{108, 4};
inline constexpr Field kRunners{336, 2};
inline constexpr Field kGradeSelector{360, 1};
}  // namespace tok_race

// ruv_tok2.rn3: one record per registered horse, the horses of a race
// consecutive. Its fields sit where the race card's runner record has them
// (the denma_runner fields up to the trainer's short name).
namespace tok_horse {
inline constexpr int kSize = 743;
}  // namespace tok_horse

// ruv_tyo.rn3: the direct index, one entry per runner, a race's entries
// consecutive (at most 18).
namespace dci {
inline constexpr int kSize = 256;
inline constexpr Field kFrame{20, 1};
inline constexpr Field kNumber{21, 2};
inline constexpr Field kHorseName{30, 30};
inline constexpr Field kIndex{60, 6};       // coded, see EncodeIndex; 0 = none
inline constexpr Field kPlaceRate{66, 4};   // tenths of a percent
inline constexpr Field kReturnRate{70, 5};  // tenths of a percent; '*' first = not given
inline constexpr int kPastRun = 92;         // five runs, 24 bytes apart
inline constexpr int kPastRunSize = 24;
inline constexpr int kPastRunCount = 5;
inline constexpr Field kRunIndex{0, 6};    // within a run, coded as kIndex
inline constexpr Field kRunBracket{6, 2};  // within a run
inline constexpr Field kRunColour{8, 1};   // within a run, '0'..'3'
}  // namespace dci

// The fields that name a race and its conditions, which every record with a
// race heading keeps in the same order at offsets of its own. A record without
// the steeplechase flag, course codes or distance (the odds) gives them width 0.
struct RaceTitleLayout {
  Field steeplechase, edition, name, short_name, grade, grade_selector, condition_text;
  Field symbol, designation, age_row, condition_kind, class_code, course, distance;
  Field runners;
};

inline constexpr RaceTitleLayout kTokTitle{
    tok_race::kSteeplechase,  tok_race::kEdition,       tok_race::kName,
    tok_race::kShortName,     tok_race::kGrade,         tok_race::kGradeSelector,
    tok_race::kConditionText, tok_race::kSymbol,        tok_race::kDesignation,
    tok_race::kAgeRow,        tok_race::kConditionKind, tok_race::kClass,
    tok_race::kCourse,        tok_race::kDistance,      tok_race::kRunners};

// ruv_kis.rn3 and ruv_kyu.rn3: one record per jockey and per trainer.
namespace person {
inline constexpr Field kCode{0, 5};
inline constexpr Field kName{5, 32};
inline constexpr Field kKana{45, 48};
inline constexpr Field kBirthYear{93, 4};
inline constexpr Field kBirthMonth{97, 2};
inline constexpr Field kBirthDay{99, 2};
inline constexpr Field kLicenceYear{101, 4};
inline constexpr Field kRegion{105, 1};
}  // namespace person

namespace jockey {
inline constexpr int kSize = 1729;
inline constexpr Field kLicenceKind{108, 1};
inline constexpr Field kAllowance{109, 1};
inline constexpr Field kStableCode{110, 5};
inline constexpr Field kStableName{147, 8};
inline constexpr Field kStablePlace{155, 2};
inline constexpr Field kCentre{157, 1};
inline constexpr Field kMark{158, 1};
inline constexpr Field kUpdateDate{159, 8};
inline constexpr Field kCareerFlat{207, 5};  // four counters, 5 bytes apart
inline constexpr Field kCareerJumps{227, 5};
inline constexpr int kPeriod = 247;  // this year, then last year
inline constexpr int kPeriodSize = 740;
}  // namespace jockey

namespace trainer {
inline constexpr int kSize = 1248;
inline constexpr Field kPlace{106, 2};
inline constexpr Field kCentre{108, 1};
inline constexpr Field kMark{109, 1};
inline constexpr Field kUpdateDate{110, 8};
inline constexpr Field kCareerFlat{158, 5};
inline constexpr Field kCareerJumps{178, 5};
inline constexpr int kPeriod = 198;
inline constexpr int kPeriodSize = 524;
}  // namespace trainer

// Where the counter rows of a period block lie: the first counter of each
// group of rows; rows of four counters follow one another. Width 0: the
// block has no such group.
struct PeriodLayout {
  Field flat, jumps, local, styles, courses, ages, surfaces, going;
  Field turf_distance, dirt_distance, racecourses;
  Field prizes[4];  // flat main, flat added, jumps main, jumps added
};

inline constexpr PeriodLayout kJockeyPeriod{
    {0, 3}, {12, 3},  {24, 3},  {62, 3},  {74, 3},  {0, 0},
    {0, 0}, {134, 3}, {278, 3}, {374, 3}, {470, 3}, {{36, 7}, {43, 6}, {49, 7}, {56, 6}}};
inline constexpr PeriodLayout kTrainerPeriod{
    {0, 3}, {12, 3}, {24, 3}, {0, 0},   {0, 0},   {0, 0},
    {0, 0}, {0, 0},  {62, 3}, {158, 3}, {254, 3}, {{36, 7}, {43, 6}, {49, 7}, {56, 6}}};
inline constexpr PeriodLayout kSirePeriod{
    {0, 0},  {0, 0},   {0, 0},   {48, 4},  {0, 0}, {0, 4},
    {64, 4}, {112, 4}, {304, 4}, {432, 4}, {0, 0}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}};

// ruv_syu.rn3: one record per sire.
namespace sire {
inline constexpr int kSize = 2010;
inline constexpr Field kId{0, 7};
inline constexpr Field kName{7, 34};
inline constexpr Field kBirthYear{41, 4};
inline constexpr Field kCoat{45, 2};
inline constexpr Field kBirthplace{47, 3};
inline constexpr Field kOrigin{50, 1};
inline constexpr Field kSire{58, 34};
inline constexpr Field kDam{99, 34};
inline constexpr Field kAptitude{133, 1};  // three, 1 byte apart
inline constexpr Field kDeathYear{136, 4};
inline constexpr Field kFiguresDate{480, 8};
inline constexpr int kPeriod = 488;
inline constexpr int kPeriodSize = 760;
}  // namespace sire

// ruv_ket.rn3: one three-generation pedigree per horse.
namespace pedigree {
inline constexpr int kSize = 839;
inline constexpr Field kId{0, 7};
inline constexpr Field kName{7, 30};
inline constexpr int kParent = 37;  // sire and dam, 84 bytes apart
inline constexpr int kParentSize = 84;
inline constexpr Field kParentOrigin{0, 1};  // within a parent block
inline constexpr Field kParentName{8, 34};
inline constexpr Field kParentSecondName{42, 34};
inline constexpr Field kParentYear{76, 4};
inline constexpr Field kParentCoat{80, 2};
inline constexpr int kAncestor = 205;  // cells 2..13, 42 bytes apart
inline constexpr int kAncestorSize = 42;
inline constexpr Field kAncestorOrigin{0, 1};
inline constexpr Field kAncestorName{8, 34};
}  // namespace pedigree

// ruv_ket5.rn3: one five-generation pedigree per horse.
namespace pedigree5 {
inline constexpr int kSize = 4002;
inline constexpr Field kId{0, 7};
inline constexpr Field kName{7, 37};
inline constexpr Field kSex{44, 3};
inline constexpr Field kMark{47, 3};
inline constexpr int kNear = 57;  // cells 0..13, 98 bytes apart
inline constexpr int kNearSize = 98;
inline constexpr Field kNearName{0, 40};
inline constexpr Field kNearSecondName{40, 40};
inline constexpr Field kNearYear{80, 4};
inline constexpr Field kNearCoat{84, 2};
inline constexpr Field kNearNote{88, 3};
inline constexpr int kFar = 1429;  // cells 14..61, 50 bytes apart
inline constexpr int kFarSize = 50;
inline constexpr Field kFarName{0, 40};
inline constexpr Field kFarNote{40, 3};
}  // namespace pedigree5

// ruv_com1.rn3: the comments on a runner, keyed by its race.
namespace comment {
inline constexpr int kSize = 3010;
inline constexpr Field kHorseName{27, 18};
inline constexpr Field kRaceName{45, 18};
inline constexpr Field kRunners{67, 2};
inline constexpr Field kFrame{69, 1};
inline constexpr Field kNumber{70, 2};
inline constexpr Field kFinish{72, 2};
inline constexpr Field kResultCode{74, 2};
inline constexpr Field kPopularity{76, 2};
inline constexpr Field kJockey{83, 8};
inline constexpr Field kComment{91, 960};
inline constexpr Field kNextRaceMemo{1051, 960};
inline constexpr Field kTalk{2011, 960};
}  // namespace comment

// The race heading fields, which the race card and the result records keep in
// the same order at offsets of their own.
struct RaceHeadingLayout {
  int size;
  Field steeplechase, edition, name, short_name, grade, grade_selector, condition_text;
  Field symbol, designation, age_row, condition_kind, class_code, course, distance;
  Field record_label;
  CourseRecordFields course_record, jra_record, race_record;
  Field prize;
  int prize_count;
  Field runners, estimated_good, estimated_heavy, pace;
};

inline constexpr RaceHeadingLayout kDenmaHeading{
    denma_race::kSize,          denma_race::kSteeplechase,  denma_race::kEdition,
    denma_race::kName,          denma_race::kShortName,     denma_race::kGrade,
    denma_race::kGradeSelector, denma_race::kConditionText, denma_race::kSymbol,
    denma_race::kDesignation,   denma_race::kAgeRow,        denma_race::kConditionKind,
    denma_race::kClass,         denma_race::kCourse,        denma_race::kDistance,
    denma_race::kRecordLabel,   denma_race::kCourseRecord,  denma_race::kJraRecord,
    denma_race::kRaceRecord,    denma_race::kPrize,         denma_race::kPrizeCount,
    denma_race::kRunners,       denma_race::kEstimatedGood, denma_race::kEstimatedHeavy,
    denma_race::kPace};

inline constexpr RaceHeadingLayout kResultHeading{
    result_race::kSize,          result_race::kSteeplechase,  result_race::kEdition,
    result_race::kName,          result_race::kShortName,     result_race::kGrade,
    result_race::kGradeSelector, result_race::kConditionText, result_race::kSymbol,
    result_race::kDesignation,   result_race::kAgeRow,        result_race::kConditionKind,
    result_race::kClass,         result_race::kCourse,        result_race::kDistance,
    result_race::kRecordLabel,   result_race::kCourseRecord,  result_race::kJraRecord,
    result_race::kRaceRecord,    result_race::kPrize,         result_race::kPrizeCount,
    result_race::kRunners,       result_race::kEstimatedGood, result_race::kEstimatedHeavy,
    result_race::kPace};

// A race result record: its heading, then the race's outcome.
struct ResultRaceLayout {
  RaceHeadingLayout heading;
  Field added_money, weather, going;
  Field lap;                           // kLapCount of them, 3 bytes apart
  int corner_line;                     // kCornerLineCount lines of kCornerLineSize bytes
  Field note;                          // kNoteCount lines, one width apart
  result_race::PayoutList payouts[8];  // in the order of the model's bet types
  Field update_time;                   // width 0: the record has none
};

inline constexpr ResultRaceLayout kResultRace{
    kResultHeading,
    result_race::kAddedMoney,
    result_race::kWeather,
    result_race::kGoing,
    result_race::kLap,
    result_race::kCornerLine,
    result_race::kNote,
    {result_race::kWin, result_race::kPlace, result_race::kBracketQuinella, result_race::kQuinella,
     result_race::kWide, result_race::kExacta, result_race::kTrio, result_race::kTrifecta},
    result_race::kUpdateTime};

// The title part of a full race heading.
constexpr RaceTitleLayout TitleOf(const RaceHeadingLayout& l) {
  return {l.steeplechase,   l.edition,        l.name,   l.short_name,  l.grade,
          l.grade_selector, l.condition_text, l.symbol, l.designation, l.age_row,
          l.condition_kind, l.class_code,     l.course, l.distance,    l.runners};
}

}  // namespace samples
