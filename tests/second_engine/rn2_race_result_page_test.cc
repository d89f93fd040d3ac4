// Vistrok's race result page built from hand-made RN2 records: the heading
// with the G1 row, laps and corner lines at the RN2 offsets, the payout
// lists of the RN2 race record (the trifecta far behind the others), the
// RN2 grade marks, the 474-byte runners sorted, and no note text or update
// line.
#include "viewer/second/rn2_race_result_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/record_builder.h"
#include "tests/engine/result_records.h"
#include "viewer/engine/pages/race_result/race_result_fields.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/second/rn2_result_fields.h"

namespace ruv::rn2 {
namespace {

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::RecordBuilder;
using U = ResultRunnerFields;

constexpr size_t kCornerLineSize = 113;

// An RN2 race record with every heading field set, a win and a place payout,
// two prizes and laps; no corner lines.
RecordBuilder Rn2ResultRace(int runners, char grade = '1') {
  const RaceHeadingFields& f = kResultRaceHeading;
  RecordBuilder race(kResultRaceSize);
  race.Raw(0, engine_test::kResultRaceKey).Raw(f.edition, "069").Text(f.name, "有馬記念");
  race.Raw(f.grade, std::string(1, grade)).Raw(f.age_row, "3").Raw(f.condition_kind, "0");
  race.Raw(f.class_code, "00004").Raw(*f.course_codes, "1 0 ").Raw(*f.distance, "2500");
  race.Number(f.runners, 2, runners);
  race.Raw(124, "20041226").Raw(132, "2295").Text(136, "ゼンノロブロイ");
  race.Raw(177, "20031228").Raw(185, "2290").Text(189, "シンボリクリスエス");
  race.Raw(232, "20181223").Raw(240, "2305").Text(244, "ブラストワンピース").Raw(285, "05");
  race.Number(287, 9, 500000000).Number(296, 9, 200000000).Number(350, 9, 1230000);
  race.Raw(369, "2312").Raw(373, "0598").Raw(377, "1").Raw(378, "2").Raw(379, "3");
  race.Raw(775, "123110098000");
  race.Raw(381, "05000420").Raw(405, "05000150");
  race.Text(1846, "発走時刻の変更");
  return race;
}

std::string Rn2Runner(int number, int finish) {
  return engine_test::ResultRunner(number, finish).bytes().substr(0, kResultRunnerSize);
}

class Rn2ResultPage : public testing::Test {
 protected:
  PageDocPtr Build(const RecordBuilder& race, std::string runners = {}) {
    runners_ = std::move(runners);
    return BuildRaceResultPage(
        race.view(), MutableRecordSpan(runners_.data(), runners_.size(), kResultRunnerSize));
  }
  std::string runners_;
};

TEST_F(Rn2ResultPage, NoRaceNoPage) {
  EXPECT_EQ(BuildRaceResultPage({}, MutableRecordSpan()), nullptr);
}

TEST_F(Rn2ResultPage, HeadingReadsTheRn2Offsets) {
  const auto doc = Build(Rn2ResultRace(1), Rn2Runner(1, 1));
  ASSERT_NE(doc, nullptr);
  const PageTable& heading = *engine_test::PageTables(*doc).at(0);
  EXPECT_EQ(heading.rows, 7);
  const struct {
    int32_t row, col;
    const char* text;
  } cells[] = {
      {0, 2, "第69回 有馬記念(ＧⅡ)"},
      {1, 0, "2024年12月22日 サラ３歳以上オープン    芝内2500ｍ １頭"},
      {2, 1, "Ｍ"},
      {2, 3, "良 2.31.2"},
      {2, 4, "重 59.8"},
      {2, 8, "不良"},
      {2, 11, "雨"},
      {3, 1, "2.29.5"},
      {3, 2, "ゼンノロブロイ"},
      {4, 2, "シンボリクリスエス"},
      {5, 0, "ラップタイム"},
      {5, 1, "12.3-11.0- 9.8"},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(CellText(heading, c.row, c.col), Cp932(c.text)) << c.row << "," << c.col;
  }
}

// A G1 with 4 corner lines: 7 + 1 + 4 rows, the race record in row 5, the
// laps in row 6 and the corner lines in rows 7 to 10; the fifth line, blank
// at its order text, ends them.
TEST_F(Rn2ResultPage, G1WithFourCornerLines) {
  RecordBuilder race = Rn2ResultRace(1, '0');
  const char* orders[] = {"(1,2)3", "1-2-3", "2,1,3", "3(1,2)"};
  for (size_t k = 0; k < 4; ++k) {
    race.Raw(829 + k * kCornerLineSize, "003").Raw(829 + k * kCornerLineSize + 3, orders[k]);
  }
  race.Raw(829 + 4 * kCornerLineSize, "004");      // a label with no order text
  race.Raw(829 + 5 * kCornerLineSize + 3, "7-8");  // after the end: not read
  const auto doc = Build(race, Rn2Runner(1, 1));
  ASSERT_NE(doc, nullptr);
  const PageTable& heading = *engine_test::PageTables(*doc).at(0);
  EXPECT_EQ(heading.rows, 12);
  EXPECT_EQ(CellText(heading, 0, 2), Cp932("第69回 有馬記念(ＧⅠ)"));
  EXPECT_EQ(CellText(heading, 5, 0), Cp932("レースレコード"));
  EXPECT_EQ(CellText(heading, 5, 2), Cp932("ブラストワンピース"));
  EXPECT_EQ(CellText(heading, 6, 0), Cp932("ラップタイム"));
  for (int32_t k = 0; k < 4; ++k) {
    EXPECT_EQ(CellText(heading, 7 + k, 0), Cp932("３角"));
    EXPECT_EQ(CellText(heading, 7 + k, 1), orders[k]);
  }
}

TEST_F(Rn2ResultPage, GradeMarksFromOneTable) {
  const struct {
    char grade;
    const char* title;
  } cases[] = {{'0', "(ＧⅠ)"},  {'1', "(ＧⅡ)"}, {'2', "(ＧⅢ)"}, {'3', "(JG１)"},
               {'5', "(JG３)"}, {' ', ""},      {'6', ""}};
  for (const auto& c : cases) {
    const auto doc = Build(Rn2ResultRace(0, c.grade));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(CellText(*engine_test::PageTables(*doc).at(0), 0, 2),
              Cp932("第69回 有馬記念") + Cp932(c.title))
        << c.grade;
  }
}

// The payout table lists each bet from its RN2 place; the trifecta at 2334
// comes last, two rows for two entries.
TEST_F(Rn2ResultPage, PayoutListsOfTheRn2Record) {
  RecordBuilder race = Rn2ResultRace(0);
  race.Raw(445, "3600001203").Raw(475, "03060000450002");
  race.Raw(699, "0102030001234005");
  race.Raw(2334, "0102030001234560001").Raw(2334 + 19, "0302010000099990002");
  const auto doc = Build(race);
  ASSERT_NE(doc, nullptr);
  const PageTable& payouts = *engine_test::PageTables(*doc).at(1);
  const std::vector<std::vector<std::string>> rows = {
      {"単勝", "5", "420円", " "},
      {"複勝", "5", "150円", " "},
      {"枠連", " 3- 6", "12円", "3人気"},
      {"馬連", " 3- 6", "450円", "2人気"},
      {"３連複", " 1- 2- 3", "1234円", "5人気"},
      {"３連単", " 1- 2- 3", "123456円", "1人気"},
      {" ", " 3- 2- 1", "9999円", "2人気"},
  };
  ASSERT_EQ(payouts.rows, int32_t(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < 4; ++c) {
      EXPECT_EQ(CellText(payouts, int32_t(r), int32_t(c)), Cp932(rows[r][c])) << r << "," << c;
    }
  }
  const PageTable& prizes = *engine_test::PageTables(*doc).at(2);
  EXPECT_EQ(prizes.rows, 3);
  EXPECT_EQ(CellText(prizes, 1, 1), Cp932("200000000円"));
  EXPECT_EQ(CellText(prizes, 2, 1), Cp932("1230000円"));
}

// The 474-byte runners are sorted into finishing order in place, the race
// notes follow, and the page ends without a note text or update line.
TEST_F(Rn2ResultPage, RunnersSortedNoUpdateLine) {
  const auto doc = Build(Rn2ResultRace(3), Rn2Runner(1, 3) + Rn2Runner(2, 1) + Rn2Runner(3, 2));
  ASSERT_NE(doc, nullptr);
  std::vector<int> order;
  for (size_t i = 0; i < 3; ++i) {
    order.push_back(FieldToInt(std::string_view(runners_).substr(i * kResultRunnerSize), U::kNumber,
                               U::kNumberWidth));
  }
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
  const std::vector<std::string> texts = engine_test::PageTexts(*doc);
  EXPECT_NE(std::find(texts.begin(), texts.end(), Cp932("発走時刻の変更")), texts.end());
  for (const std::string& text : texts) EXPECT_EQ(text.find("Lastupdate"), std::string::npos);
}

}  // namespace
}  // namespace ruv::rn2
