// Vistrok's race card page from hand-made RN2 records: the 6- or 7-row
// heading with the RN2 offsets, the 10-column runner table with the forecast
// mark first and the rating at the RN2 offset, and the workout sections with
// the comment after the second or third line and no counts row.
#include "viewer/second/rn2_race_card_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/record_builder.h"
#include "viewer/second/rn2_race_card_fields.h"

namespace ruv::rn2 {
namespace {

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::PageTables;
using engine_test::PageTexts;
using engine_test::RecordBuilder;

constexpr const char* kKey = "05202405081120241222";

// Offsets written from the RN2 record layout.
RecordBuilder Race(int runners, char grade) {
  RecordBuilder race(kDenmaRaceSize);
  race.Raw(0, kKey).Raw(25, "069").Text(28, "有馬記念").Raw(72, std::string(1, grade));
  race.Text(75, "定量").Raw(97, "3").Raw(98, "0").Raw(99, "00004");
  race.Raw(104, "1 0 ").Raw(108, "2500").Number(336, 2, runners);
  race.Raw(113, "20041226").Raw(121, "2295").Text(125, "ゼンノロブロイ").Raw(155, "575");
  race.Raw(166, "20031228").Raw(174, "2290").Text(178, "シンボリクリスエス");
  race.Raw(221, "20181223").Raw(229, "2305").Text(233, "ブラストワンピース");
  race.Number(276, 9, 500000000).Number(285, 9, 200000000);
  race.Text(331, "15:40").Raw(340, "2312").Raw(344, "2330").Raw(348, "2");
  return race;
}

RecordBuilder Runner(int number, char forecast, char comment_position = '2') {
  RecordBuilder runner(kDenmaRunnerSize);
  runner.Raw(0, kKey).Number(22, 1, (number + 1) / 2).Number(23, 2, number);
  runner.Text(32, "ドウデュース").Raw(64, "0").Raw(65, "05").Raw(148, "580");
  runner.Text(188, "武豊").Text(243, "友道").Raw(254, std::string(1, forecast));
  for (int j = 0; j < 3; ++j) {
    runner.Raw(255 + 117 * j, "1").Text(255 + 117 * j + 1, "12/1" + std::to_string(j + 1));
  }
  runner.Raw(606, std::string(1, comment_position)).Text(607, "動き軽快");
  runner.Raw(705, "123");
  return runner;
}

PageDocPtr Build(const RecordBuilder& race, const std::string& runners) {
  return BuildRaceCardPage(race.view(), RecordSpan(runners, kDenmaRunnerSize));
}

TEST(Rn2RaceCard, NoRaceNoPage) { EXPECT_EQ(BuildRaceCardPage({}, RecordSpan()), nullptr); }

TEST(Rn2RaceCard, HeadingRowsOfAnOrdinaryRace) {
  const auto doc = Build(Race(0, '1'), "");
  ASSERT_NE(doc, nullptr);
  const PageTable& heading = *PageTables(*doc).at(0);
  EXPECT_EQ(heading.rows, 6);
  EXPECT_EQ(CellText(heading, 0, 2), Cp932("第69回 有馬記念(ＧⅡ)"));
  EXPECT_EQ(CellText(heading, 0, 8), Cp932("発走 15:40"));
  EXPECT_EQ(CellText(heading, 1, 0).rfind(Cp932("2024年12月22日"), 0), 0u);
  EXPECT_FALSE(heading.Cell(1, 8).used) << "the summary spans the whole row";
  EXPECT_EQ(CellText(heading, 2, 1), Cp932("Ｓ"));  // pace byte 2
  EXPECT_EQ(CellText(heading, 2, 4), Cp932("良 2.31.2"));
  EXPECT_FALSE(heading.Cell(2, 6).used) << "no blank cell closes the pace row";
  EXPECT_EQ(CellText(heading, 3, 0), Cp932("レコード"));
  EXPECT_EQ(CellText(heading, 3, 3), Cp932("ゼンノロブロイ"));
  EXPECT_EQ(CellText(heading, 4, 0), Cp932("ＪＲＡレコード"));
  EXPECT_TRUE(engine_test::RowIsEmpty(heading, 5));
  const PageTable& prizes = *PageTables(*doc).at(1);
  EXPECT_EQ(CellText(prizes, 1, 1), Cp932("20000万円"));
}

TEST(Rn2RaceCard, G1HasSevenRowsWithTheRaceRecord) {
  const auto doc = Build(Race(0, '0'), "");
  ASSERT_NE(doc, nullptr);
  const PageTable& heading = *PageTables(*doc).at(0);
  EXPECT_EQ(heading.rows, 7);
  EXPECT_EQ(CellText(heading, 0, 2), Cp932("第69回 有馬記念(ＧⅠ)"));
  EXPECT_EQ(CellText(heading, 5, 0), Cp932("レースレコード"));
  EXPECT_EQ(CellText(heading, 5, 3), Cp932("ブラストワンピース"));
  EXPECT_TRUE(engine_test::RowIsEmpty(heading, 6));
}

TEST(Rn2RaceCard, TenColumnRunnerTable) {
  const std::string runners = Runner(1, '0').bytes() + Runner(2, '9').bytes() +
                              Runner(3, ' ').bytes() + Runner(4, '1').bytes();
  const auto doc = Build(Race(3, '1'), runners);  // the fourth is not the race's
  ASSERT_NE(doc, nullptr);
  const PageTable& table = *PageTables(*doc).at(2);
  EXPECT_EQ(table.col_chars, (std::vector<int32_t>{2, 2, 2, 24, 2, 2, 4, 10, 8, 7}));
  EXPECT_EQ(table.rows, 4);
  const char* headings[] = {"予", "枠",   "馬",   "馬名", "性",
                            "年", "斤量", "騎手", "厩舎", "ﾚｲﾃｨﾝｸﾞ"};
  for (int32_t c = 0; c < 10; ++c) EXPECT_EQ(CellText(table, 0, c), Cp932(headings[c])) << c;
  EXPECT_EQ(CellText(table, 1, 0), Cp932("◎"));
  EXPECT_EQ(CellText(table, 2, 0), Cp932("消"));
  EXPECT_EQ(CellText(table, 3, 0), " ");
  EXPECT_EQ(table.Cell(1, 0).background, table.Cell(1, 1).background) << "on the frame colour";
  EXPECT_EQ(CellText(table, 1, 1), "1");
  EXPECT_EQ(CellText(table, 3, 2), "3");
  EXPECT_EQ(CellText(table, 1, 3), Cp932("ドウデュース"));
  EXPECT_EQ(CellText(table, 1, 9), "12.3");
}

// Per runner: the rule, the name, three workout lines and the comment after
// the second ('2') or the third ('3') line, none for another byte; no counts.
TEST(Rn2RaceCard, WorkoutSectionsWithTheCommentPosition) {
  const std::string runners =
      Runner(1, '0', '2').bytes() + Runner(2, '0', '3').bytes() + Runner(3, '0', '1').bytes();
  const auto doc = Build(Race(3, '1'), runners);
  ASSERT_NE(doc, nullptr);
  const std::vector<std::string> texts = PageTexts(*doc);
  const std::string name = Cp932("ドウデュース"), comment = Cp932("動き軽快");
  std::vector<std::vector<std::string>> sections;
  for (const std::string& text : texts) {
    if (text == name) sections.emplace_back();
    if (!sections.empty() && text != name) sections.back().push_back(text);
  }
  ASSERT_EQ(sections.size(), 3u);
  for (const auto& section : sections) ASSERT_GE(section.size(), 3u);
  EXPECT_EQ(sections[0].size(), 4u);
  EXPECT_EQ(sections[0][2], comment);
  EXPECT_EQ(sections[1].size(), 4u);
  EXPECT_EQ(sections[1][3], comment);
  EXPECT_EQ(sections[2].size(), 3u);
  for (const std::string& text : texts) EXPECT_EQ(text.find(Cp932("本数:")), std::string::npos);
  EXPECT_EQ(engine_test::PageRuleCount(*doc), 3);
}

// The horse record of a runner: its id first, one past race won in an
// open G1 race.
// A horse whose last race is a win in the G1 race `race` (a full-width
// name of two characters).
std::string HorseWithAWin(const std::string& id, const char* race = "ＪＣ") {
  RecordBuilder horse(5166);
  horse.Raw(0, id).Text(7, "ドウデュース").Raw(1064, "05");
  horse.Text(1064 + 59, race).Raw(1064 + 73, "0").Raw(1064 + 100, "00004");
  horse.Raw(1064 + 366, "01");
  return horse.bytes();
}

// The texts of a grid cell, each followed by "|".
std::string CellTexts(const PageDoc& cell) {
  std::string texts;
  for (const PageRow& row : cell.rows) {
    for (const auto& item : row.items) {
      if (const auto* text = std::get_if<PageText>(item.get())) texts += text->text + "|";
    }
  }
  return texts;
}

// Each runner's row shows the horse with its id, wherever that horse stands
// in the block: the horses here come in the other order and have won
// different races.
TEST(Rn2RaceCard, FirstRunnersHorseFoundShowsTheGrid) {
  RecordBuilder first = Runner(1, '0'), second = Runner(2, '1');
  first.Raw(25, "2019001");
  second.Raw(25, "2019002");
  const std::string runners = first.bytes() + second.bytes();
  const std::string horses = HorseWithAWin("2019002", "有馬") + HorseWithAWin("2019001", "ＪＣ");
  const auto doc = BuildRaceCardPage(Race(2, '1').view(), RecordSpan(runners, kDenmaRunnerSize),
                                     RecordSpan(horses, 5166));
  ASSERT_NE(doc, nullptr);
  const PageGrid* grid = engine_test::FirstPageGrid(*doc);
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->row_count, 2);
  EXPECT_EQ(grid->rows[0].cell_count, 7);
  const PageDoc& marks = *grid->rows[0].cells[0].doc;
  EXPECT_NE(CellTexts(marks).find("|  12.3|"), std::string::npos) << "the rating at 705";
  const struct {
    int row;
    const char* won;
    const char* other;
  } rows[] = {{0, "ＪＣ      ＧⅠ", "有馬      ＧⅠ"}, {1, "有馬      ＧⅠ", "ＪＣ      ＧⅠ"}};
  for (const auto& r : rows) {
    ASSERT_EQ(grid->rows[r.row].cell_count, 7) << "runner " << r.row + 1;
    const std::string past_race = CellTexts(*grid->rows[r.row].cells[6].doc);
    EXPECT_NE(past_race.find(Cp932(r.won)), std::string::npos) << "runner " << r.row + 1;
    EXPECT_EQ(past_race.find(Cp932(r.other)), std::string::npos) << "runner " << r.row + 1;
  }
  EXPECT_EQ(PageTables(*doc).size(), 2u) << "no runner table beside the grid";
}

TEST(Rn2RaceCard, FirstRunnersHorseMissingShowsTheTable) {
  RecordBuilder first = Runner(1, '0'), second = Runner(2, '1');
  first.Raw(25, "2019001");
  second.Raw(25, "2019002");
  const std::string runners = first.bytes() + second.bytes();
  const std::string horses = HorseWithAWin("2019002");
  const auto doc = BuildRaceCardPage(Race(2, '1').view(), RecordSpan(runners, kDenmaRunnerSize),
                                     RecordSpan(horses, 5166));
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(engine_test::FirstPageGrid(*doc), nullptr);
  ASSERT_EQ(PageTables(*doc).size(), 3u);
  EXPECT_EQ(PageTables(*doc).at(2)->cols, 10);
}

}  // namespace
}  // namespace ruv::rn2
