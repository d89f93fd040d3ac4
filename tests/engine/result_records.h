// Hand-made race result records for the engine tests: a race record of the
// given runner count and grade, and runner records of that race whose
// fields are all set, so that each test changes only what it is about.
#pragma once

#include <initializer_list>
#include <string>

#include "tests/engine/record_builder.h"
#include "viewer/engine/pages/race_result/race_result_fields.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"

namespace engine_test {

// The race record and every runner record start with this same key, so the runners built below
// belong to the race built by ResultRace.
inline constexpr const char* kResultRaceKey = "05202405081120241222";

// Builds a result race record of R::kSize bytes with every field set. Only the runner count and
// the grade vary: the count is written as two digits and the grade as one character. A test can
// then change any other field by writing over it on the returned builder.
inline RecordBuilder ResultRace(int runners, char grade = '1') {
  using R = ruv::ResultRaceFields;
  const ruv::RaceHeadingFields& f = ruv::kResultRaceHeading;
  // Each Raw, Text and Number call below writes its value at a byte offset inside this R::kSize
  // record; Number takes a width and writes the value as that many digits.
  RecordBuilder race(R::kSize);
  race.Raw(0, kResultRaceKey).Raw(f.edition, "069").Text(f.name, "有馬記念");
  race.Raw(f.grade, std::string(1, grade)).Raw(f.age_row, "3").Raw(f.condition_kind, "0");
  // course_codes and distance are dereferenced, so kResultRaceHeading must give both offsets for
  // this record.
  race.Raw(f.class_code, "00004").Raw(*f.course_codes, "1 0 ").Raw(*f.distance, "2500");
  race.Number(f.runners, 2, runners);
  // Offsets 124 to 286 hold three blocks of the same shape: a date, a four-digit value, a text, a
  // three-digit value and a second text. The last two blocks each also end in a two-character
  // code.
  race.Raw(124, " ").Raw(125, "20041226").Raw(133, "2295").Text(137, "ゼンノロブロイ");
  race.Raw(167, "575").Text(170, "デザーモ");
  race.Raw(178, "20031228").Raw(186, "2290").Text(190, "シンボリクリスエス");
  race.Raw(220, "570").Text(223, "ペリエ").Raw(231, "05");
  race.Raw(233, "20181223").Raw(241, "2305").Text(245, "ブラストワンピース");
  race.Raw(275, "550").Text(278, "池添").Raw(286, "05");
  // The two nine-digit prizes sit back to back, the second at kPrize + 9; 500000000 fills all nine
  // digits.
  race.Number(R::kPrize, 9, 500000000).Number(R::kPrize + 9, 9, 200000000);
  race.Number(R::kAddedMoney, 9, 1230000);
  race.Raw(R::kEstimatedGood, "2312").Raw(R::kEstimatedHeavy, "0598").Raw(R::kPace, "1");
  race.Raw(R::kWeather, "0").Raw(R::kGoing, "1");
  race.Raw(R::kLap, "123110098000");
  // The corner line is a three-character code, and its text follows at kCornerLine + 3.
  race.Raw(R::kCornerLine, "302").Text(R::kCornerLine + 3, "(1,2)3-4");
  // The two notes lie back to back, each kNoteWidth bytes wide.
  race.Text(R::kNote, "発走時刻の変更").Text(R::kNote + R::kNoteWidth, "進路妨害あり");
  race.Raw(2100, "05000420").Raw(2124, "05000150");  // a win and a place payout
  race.Text(R::kUpdateTime, "20241222");
  return race;
}

// Builds a runner record of the shared race. The frame is (number + 1) / 2: runners 1 and 2 get
// frame 1, and runner 5 gets frame 3. finish fills both the finish and the arrival fields.
inline RecordBuilder ResultRunner(int number, int finish) {
  using U = ruv::ResultRunnerFields;
  RecordBuilder runner(U::kSize);
  runner.Raw(0, kResultRaceKey);
  runner.Number(U::kFrame, 1, (number + 1) / 2).Number(U::kNumber, 2, number);
  runner.Number(U::kSecondNumber, 2, number).Text(U::kName, "ドウデュース");
  runner.Raw(U::kSex, "0").Raw(U::kBlinkers, "1").Raw(U::kWeight, "580");
  runner.Raw(U::kBodyWeight, "480").Raw(U::kWeightChange, "+12").Raw(U::kSpeedIndex, "105");
  runner.Text(U::kJockey, "武豊").Raw(U::kAllowance, "2");
  runner.Raw(U::kFirstMark, "0").Raw(U::kMainMark, "9").Raw(U::kPopularity, "01");
  runner.Raw(U::kOdds, "00035").Number(U::kFinish, 2, finish).Raw(U::kResultCode, "  ");
  runner.Number(U::kArrival, 2, finish).Raw(U::kTime, "2312");
  runner.Raw(U::kMarginLengths, "01").Raw(U::kMarginCode, "3");
  runner.Raw(U::kFirst3F, "360").Raw(U::kLast3F, "339").Raw(U::kCorner, "03040502");
  runner.Raw(U::kFourthCornerPath, "3").Raw(U::kWorkout, "1").Text(U::kWorkout + 1, "12/18");
  // The update time ends in number % 10, so runners 3 and 13 share the same time and runner 10
  // ends in 0.
  runner.Raw(U::kWorkoutTrend, "4").Text(U::kUpdateTime, "2024122" + std::to_string(number % 10));
  runner.Raw(U::kBirthYear, "2019");
  return runner;
}

// Joins the records' bytes in list order into one buffer. An empty list gives an empty string.
inline std::string Records(std::initializer_list<RecordBuilder> records) {
  std::string bytes;
  for (const RecordBuilder& record : records) bytes += record.bytes();
  return bytes;
}

}  // namespace engine_test
