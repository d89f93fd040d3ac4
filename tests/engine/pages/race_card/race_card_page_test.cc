// The race card page built from hand-made records: the heading table and its
// G1 row, the race forecast, the prize table, the runner columns, the
// workout sections, and the bounds on the runner records it reads.
#include "viewer/engine/pages/race_card/race_card_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/record_builder.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_card/race_card_fields.h"
#include "viewer/engine/pages/race_card/race_card_sections.h"
#include "viewer/engine/pages/shared/frame_colours.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/records/record_span.h"

namespace ruv {
namespace {

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::ExactBuffer;
using engine_test::RecordBuilder;
using engine_test::RowIsEmpty;
using R = DenmaRaceFields;
using U = DenmaRunnerFields;

constexpr size_t kRaceSize = 848;
constexpr size_t kRunnerSize = 1000;

// The default grade '1' shows as (Ｇ２) in the heading; grade '0' makes a G1, which adds the
// race-record row.
RecordBuilder Race(int runners, char grade = '1') {
  const RaceHeadingFields& f = kDenmaRaceHeading;
  RecordBuilder race(kRaceSize);
  race.Raw(f.place, "05").Raw(f.year, "2024").Raw(f.meeting, "05").Raw(f.day, "08");
  race.Raw(f.race_number, "11").Raw(f.date, "20241222").Raw(f.edition, "069");
  race.Text(f.name, "有馬記念").Raw(f.grade, std::string(1, grade));
  race.Raw(f.age_row, "3").Raw(f.condition_kind, "0").Raw(f.class_code, "00004");
  // The runner count goes into f.runners as two digits; the heading's "１頭" for Race(1) comes from
  // it.
  race.Raw(*f.course_codes, "1 0 ").Raw(*f.distance, "2500").Number(f.runners, 2, runners);
  // Three record lines follow, each holding a date, a four-digit time, a horse, a three-digit
  // weight and a jockey. Time 2295 reads 2.29.5 and weight 575 reads 57.5, while 570 reads 57 with
  // no decimal.
  race.Raw(113, " ").Raw(114, "20041226").Raw(122, "2295").Text(126, "ゼンノロブロイ");
  race.Raw(156, "575").Text(159, "デザーモ");
  race.Raw(167, "20031228").Raw(175, "2290").Text(179, "シンボリクリスエス");
  // The "05" after the second and third lines is a place the heading shows as 中山; the first line
  // has none, so its place column reads " ".
  race.Raw(209, "570").Text(212, "ペリエ").Raw(220, "05");
  race.Raw(222, "20181223").Raw(230, "2305").Text(234, "ブラストワンピース");
  race.Raw(264, "550").Text(267, "池添").Raw(275, "05");
  // Prizes are nine-digit yen amounts shown in ten thousands, so 500000000 becomes 50000万円.
  race.Number(R::kPrize, 9, 500000000).Number(R::kPrize + 9, 9, 200000000);
  // The estimated times 2312 and 2335 read 良 2.31.2 and 重 2.33.5, and pace 1 reads Ｍ.
  race.Text(R::kPostTime, "15:40").Raw(R::kEstimatedGood, "2312").Raw(R::kEstimatedHeavy, "2335");
  race.Raw(R::kPace, "1").Text(R::kExtra, "晴");
  // Each forecast group is a four-byte label followed by four two-digit horse numbers. "0305  00"
  // gives (3)(5), and "30181900" gives (一団)(18), with 30 standing for the rest of the field.
  race.Text(R::kForecast, "先行").Raw(R::kForecast + 4, "0305  00");
  race.Text(R::kForecast + 12, "差し").Raw(R::kForecast + 16, "30181900");
  // The second forecaster's name appears in the note ※予想２の予想者は山田。 after the runner table.
  race.Text(R::kSecondForecaster, "山田");
  return race;
}

RecordBuilder Runner(int number) {
  RecordBuilder runner(kRunnerSize);
  // The frame is (number + 1) / 2, so Runner(5) is in frame 3 and its first nine cells take
  // FrameColour(3).
  runner.Number(U::kFrame, 1, (number + 1) / 2).Number(U::kNumber, 2, number);
  runner.Text(U::kName, "ドウデュース").Raw(U::kSex, "0").Raw(U::kAge, "05");
  runner.Raw(U::kBlinkers, "1").Raw(U::kWeight, "580").Text(U::kJockey, "武豊");
  runner.Raw(U::kAllowance, "1").Raw(U::kJockeyFlag, "1").Text(U::kTrainer, "友道");
  // Rating 000 leaves its column empty, forecast 0 shows ◎, and second forecast 9 shows 消.
  runner.Raw(U::kForecast, "0").Raw(U::kSecondForecast, "9").Raw(U::kRating, "000");
  // The speed index 01234 reads 123.4.
  runner.Raw(U::kSpeedIndex, "01234").Raw(U::kSpeedIndex + 5, "00000");
  runner.Raw(U::kRotation, "  ").Raw(U::kRotation + 2, "05").Raw(U::kRotation + 4, "00");
  runner.Raw(U::kPlaceCourse, "001").Raw(U::kPlaceCourse + 3, "012");
  runner.Text(U::kRestReason, "放牧");
  runner.Text(U::kWorkoutHeading, "好調キープ").Raw(U::kCourseWorkouts, "012");
  runner.Raw(U::kSlopeWorkouts, "003").Raw(U::kPoolWorkouts, "000");
  runner.Text(U::kComment, "動き軽快");
  // Workout lines are 117 bytes apart, and line j gets the date 12/1j, so the page shows 12/10,
  // 12/11 and 12/12.
  for (size_t j = 0; j < U::kWorkoutCount; ++j) {
    runner.Raw(U::kWorkout + j * 117, "1")
        .Text(U::kWorkout + j * 117 + 1, "12/1" + std::to_string(j));
  }
  return runner;
}

std::string Runners(std::initializer_list<RecordBuilder> runners) {
  std::string bytes;
  for (const RecordBuilder& runner : runners) bytes += runner.bytes();
  return bytes;
}

PageDocPtr Build(const RecordBuilder& race, std::string_view runners) {
  // No horse block is passed, so no grid is built and the runners form the third table, after the
  // heading and the prizes.
  return BuildRaceCardPage(race.view(), ruv::RecordSpan(runners, kRunnerSize));
}

// An empty race record gives no page at all.
TEST(RaceCardPage, NoRaceNoPage) { EXPECT_EQ(BuildRaceCardPage({}, ruv::RecordSpan()), nullptr); }

TEST(RaceCardPage, HeadingCells) {
  const auto doc = Build(Race(1), Runners({Runner(1)}));
  ASSERT_NE(doc, nullptr);
  const PageTable& heading = *engine_test::PageTables(*doc).at(0);
  // Row 6 stays empty for a race that is not a G1; G1RaceAddsTheRaceRecordRow shows it filled.
  EXPECT_EQ(heading.rows, 7);
  EXPECT_EQ(heading.col_chars, (std::vector<int32_t>{14, 4, 4, 12, 8, 8, 4, 8, 14, 4}));
  const struct {
    int32_t row, col;
    const char* text;
  } cells[] = {
      {0, 0, "５回中山８日目11Ｒ"},
      {0, 2, "第69回 有馬記念(Ｇ２)"},
      {0, 8, "発走 15:40"},
      {1, 0, "2024年12月22日 サラ３歳以上オープン    芝内2500ｍ １頭"},
      {1, 8, "晴      "},
      {2, 0, "ペース"},
      {2, 1, "Ｍ"},
      {2, 3, "推定タイム"},
      {2, 4, "良 2.31.2"},
      {2, 5, "重 2.33.5"},
      {2, 6, " "},
      {3, 0, "展開予想"},
      {3, 1, "【先行】(3)(5)【差し】(一団)(18)【    】【    】"},
      {4, 0, "レコード"},
      {4, 1, "2.29.5"},
      {4, 3, "ゼンノロブロイ"},
      {4, 6, "57.5"},
      {4, 7, "デザーモ"},
      {4, 8, "2004年12月26日"},
      {4, 9, " "},
      {5, 0, "ＪＲＡレコード"},
      {5, 1, "2.29.0"},
      {5, 3, "シンボリクリスエス"},
      {5, 6, "57"},
      {5, 7, "ペリエ"},
      {5, 8, "2003年12月28日"},
      {5, 9, "中山"},
  };
  // Every listed cell shares one text colour, left alignment, a flat border and one font.
  for (const auto& c : cells) {
    EXPECT_EQ(CellText(heading, c.row, c.col), Cp932(c.text)) << c.row << "," << c.col;
    const PageTableCell& cell = heading.Cell(c.row, c.col);
    EXPECT_EQ(cell.text_colour, PageColour(18));
    EXPECT_EQ(cell.align, int32_t(CellAlign::kLeft));
    EXPECT_EQ(cell.border, kBorderFlat);
    EXPECT_EQ(cell.font, PageFont(1, 0, 0, 1));
  }
  // Labels on grey, values on white; spans as laid out.
  EXPECT_EQ(heading.Cell(2, 0).background, PageColour(3));
  EXPECT_EQ(heading.Cell(2, 1).background, PageColour(0));
  // Cell (0, 2) spans to column 7, and so does row 1's first cell, which leaves (1, 7) unused.
  EXPECT_EQ(heading.Cell(0, 2).rect.right, heading.Cell(0, 7).rect.right);
  EXPECT_EQ(heading.Cell(1, 0).rect.right, heading.Cell(1, 7).rect.right);
  EXPECT_FALSE(heading.Cell(1, 7).used);
  EXPECT_TRUE(RowIsEmpty(heading, 6));
}

TEST(RaceCardPage, G1RaceAddsTheRaceRecordRow) {
  const auto doc = Build(Race(1, '0'), Runners({Runner(1)}));
  const PageTable& heading = *engine_test::PageTables(*doc).at(0);
  // The G1 race has one row more: the race-record line that Race writes from offset 222.
  EXPECT_EQ(heading.rows, 8);
  EXPECT_EQ(CellText(heading, 0, 2), Cp932("第69回 有馬記念(Ｇ１)"));
  EXPECT_EQ(CellText(heading, 6, 0), Cp932("レースレコード"));
  EXPECT_EQ(CellText(heading, 6, 1), Cp932("2.30.5"));
  EXPECT_EQ(CellText(heading, 6, 3), Cp932("ブラストワンピース"));
  EXPECT_EQ(CellText(heading, 6, 6), Cp932("55"));
  EXPECT_EQ(CellText(heading, 6, 9), Cp932("中山"));
  EXPECT_TRUE(RowIsEmpty(heading, 7));
}

struct LabelCase {
  char label;
  const char* text;
};
// A one-byte code as part of a test name.
std::string CodeByteName(char code) { return code == ' ' ? "blank" : std::string(1, code); }
void PrintTo(const LabelCase& c, std::ostream* os) { *os << "label " << CodeByteName(c.label); }

class CourseRecordLabelRow : public testing::TestWithParam<LabelCase> {};

TEST_P(CourseRecordLabelRow, NamesTheFirstRecord) {
  RecordBuilder race = Race(0);
  // The byte at 113 picks the label of the first record line. Blank or 1 gives レコード, 0 gives
  // 基準タイム, 2 gives 参考タイム, and 3 leaves the label empty.
  race.Raw(113, std::string(1, GetParam().label));
  const auto doc = Build(race, Runners({}));
  EXPECT_EQ(CellText(*engine_test::PageTables(*doc).at(0), 4, 0), Cp932(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Labels, CourseRecordLabelRow,
                         testing::Values(LabelCase{' ', "レコード"}, LabelCase{'1', "レコード"},
                                         LabelCase{'0', "基準タイム"}, LabelCase{'2', "参考タイム"},
                                         LabelCase{'3', ""}),
                         [](const auto& info) {
                           return "label_" + CodeByteName(info.param.label);
                         });

struct ForecastCase {
  const char* name;
  const char* numbers;  // the first group's four 2-digit numbers
  const char* expected;
};
void PrintTo(const ForecastCase& c, std::ostream* os) { *os << c.name; }

class RaceForecast : public testing::TestWithParam<ForecastCase> {};

TEST_P(RaceForecast, ShowsHorseNumbersAndTheRestOfTheField) {
  RecordBuilder race(kRaceSize);
  // Only the first group is set, so the other three read 【    】 whenever the forecast is shown.
  race.Text(R::kForecast, "逃げ").Raw(R::kForecast + 4, GetParam().numbers);
  // "30050   " gives (一団)(5), and all-zero or blank first groups give an empty string. In 18191701
  // the 19 does not appear.
  EXPECT_EQ(FormatRaceForecast(race.view()), Cp932(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaceForecast,
    testing::Values(
        ForecastCase{"group_number_blank", "30050   ", "【逃げ】(一団)(5)【    】【    】【    】"},
        ForecastCase{"all_unused", "0000    ", ""}, ForecastCase{"blank", "        ", ""},
        ForecastCase{"highest_horse", "18191701", "【逃げ】(18)(17)(1)【    】【    】【    】"},
        ForecastCase{"label_kept_as_stored", "01      ", "【逃げ】(1)【    】【    】【    】"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RaceCardPage, PrizeTableInTenThousandsOfYen) {
  RecordBuilder race = Race(0);
  // The third prize, 15000000, reads 1500万円, and the fifth, 9999, reads 0万円. The fourth, never
  // written, also reads 0万円.
  race.Number(R::kPrize + 2 * 9, 9, 15000000).Number(R::kPrize + 4 * 9, 9, 9999);
  const auto doc = Build(race, Runners({}));
  const PageTable& prizes = *engine_test::PageTables(*doc).at(1);
  EXPECT_EQ(prizes.rows, 5);
  EXPECT_EQ(prizes.col_chars, (std::vector<int32_t>{12, 14}));
  const char* labels[] = {"賞金　１着", "　　　２着", "　　　３着", "　　　４着", "　　　５着"};
  const char* values[] = {"50000万円", "20000万円", "1500万円", "0万円", "0万円"};
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(CellText(prizes, i, 0), Cp932(labels[i]));
    EXPECT_EQ(prizes.Cell(i, 0).align, int32_t(CellAlign::kCentre));
    EXPECT_EQ(prizes.Cell(i, 0).background, PageColour(3));
    EXPECT_EQ(CellText(prizes, i, 1), Cp932(values[i]));
    EXPECT_EQ(prizes.Cell(i, 1).align, int32_t(CellAlign::kRight));
    EXPECT_EQ(prizes.Cell(i, 1).background, PageColour(0));
  }
  // The prize table sits right of the heading, after a blank.
  EXPECT_EQ(doc->rows[0].items.size(), 3u);
  EXPECT_EQ(std::get<PageText>(*doc->rows[0].items[1]).text, " ");
}

TEST(RaceCardPage, RunnerRow) {
  // Runner 5 is in frame 3; its cells are in row 1, after the heading row.
  const auto doc = Build(Race(1), Runners({Runner(5)}));
  const PageTable& runners = *engine_test::PageTables(*doc).at(2);
  ASSERT_EQ(runners.rows, 2);
  ASSERT_EQ(runners.cols, 29);
  const char* texts[29] = {"3",        "5",    "ドウデュース(B)",
                           "牡",       "5",    "580",
                           "☆武豊(*)", "友道", "",
                           "◎",        "消",   "123.4",
                           "",         "",     "",
                           "",         "・",   "5",
                           "00",       "・",   "・",
                           "・",       "・",   "・",
                           "1",        "12",   "0",
                           "0",        "放牧"};
  for (int32_t col = 0; col < 29; ++col) {
    EXPECT_EQ(CellText(runners, 1, col), Cp932(texts[col])) << col;
    const PageTableCell& cell = runners.Cell(1, col);
    // The first nine columns, up to the rating, sit on the frame colour; the rest sit on white.
    EXPECT_EQ(cell.background, col < 9 ? FrameColour(3) : PageColour(0)) << col;
    // Only the two forecast columns, 9 and 10, are in colour 18.
    EXPECT_EQ(cell.text_colour, PageColour(col == 9 || col == 10 ? 18 : 19)) << col;
  }
  const int32_t left[] = {2, 6, 7, 28}, right[] = {8, 11, 15};
  for (int32_t col : left) EXPECT_EQ(runners.Cell(1, col).align, int32_t(CellAlign::kLeft)) << col;
  for (int32_t col : right)
    EXPECT_EQ(runners.Cell(1, col).align, int32_t(CellAlign::kRight)) << col;
  for (int32_t col : {0, 1, 3, 9, 16, 24}) {
    EXPECT_EQ(runners.Cell(1, col).align, int32_t(CellAlign::kCentre)) << col;
  }
  const char* headings[] = {"枠",   "馬",   "馬名",    "性",   "年",    "斤量",
                            "騎手", "厩舎", "ﾚｲﾃｨﾝｸﾞ", "予想", "予想２"};
  for (int32_t col = 0; col < 11; ++col) EXPECT_EQ(CellText(runners, 0, col), Cp932(headings[col]));
  EXPECT_EQ(CellText(runners, 0, 11), Cp932("スピード指数"));
  EXPECT_EQ(CellText(runners, 0, 16), Cp932("ローテーション"));
  EXPECT_EQ(CellText(runners, 0, 24), Cp932("場所コース成績"));
  EXPECT_EQ(CellText(runners, 0, 28), Cp932("休養理由"));
  // The speed index heading spans columns 11 to 15.
  EXPECT_EQ(runners.Cell(0, 11).rect.right, runners.Cell(0, 15).rect.right);
  EXPECT_EQ(runners.Cell(0, 0).text_colour, PageColour(19));
}

TEST(RaceCardPage, RatingAndUnknownCodes) {
  RecordBuilder runner = Runner(1);
  // Rating 655 reads 65.5. Frame 9 still shows its digit but on white, while the blank sex and
  // forecast 7 leave their cells empty.
  runner.Raw(U::kRating, "655").Raw(U::kFrame, "9").Raw(U::kSex, " ").Raw(U::kForecast, "7");
  const auto doc = Build(Race(1), Runners({runner}));
  const PageTable& runners = *engine_test::PageTables(*doc).at(2);
  EXPECT_EQ(CellText(runners, 1, 8), "65.5");
  EXPECT_EQ(CellText(runners, 1, 0), "9");
  EXPECT_EQ(runners.Cell(1, 0).background, 0xFFFFFFu);
  EXPECT_EQ(CellText(runners, 1, 3), "");
  EXPECT_EQ(CellText(runners, 1, 9), "");
}

TEST(RaceCardPage, ForecasterNoteAndWorkoutSection) {
  const auto doc = Build(Race(1), Runners({Runner(1)}));
  const std::vector<std::string> texts = engine_test::PageTexts(*doc);
  ASSERT_GE(texts.size(), 10u);
  // The workout section is the last nine texts: name, heading, three workout lines, 本数: and three
  // counts. The forecaster note comes just before it.
  const std::vector<std::string> tail(texts.end() - 9, texts.end());
  EXPECT_EQ(*(texts.end() - 10), Cp932("※予想２の予想者は山田。"));
  EXPECT_EQ(tail[0], Cp932("ドウデュース"));
  EXPECT_EQ(tail[1], Cp932("　　【好調キープ】"));
  EXPECT_EQ(tail[2].substr(0, 12), Cp932("12/10   追切"));
  EXPECT_EQ(tail[3].substr(0, 12), Cp932("12/11   追切"));
  EXPECT_EQ(tail[4].substr(0, 12), Cp932("12/12   追切"));
  EXPECT_EQ(tail[5], Cp932("本数:"));
  // The counts 012, 003 and 000 read 12, 3 and 0.
  EXPECT_EQ(tail[6], Cp932("コース(12) "));
  EXPECT_EQ(tail[7], Cp932("坂路(3) "));
  EXPECT_EQ(tail[8], Cp932("プール(0) "));
  // One rule per runner shown; RunnerCountIsBoundedByTheRecords counts two rules for two runners.
  EXPECT_EQ(engine_test::PageRuleCount(*doc), 1);
}

struct CommentCase {
  char position;
  int after_line;  // 0: no comment
};
void PrintTo(const CommentCase& c, std::ostream* os) {
  *os << "position " << CodeByteName(c.position);
}

class WorkoutComment : public testing::TestWithParam<CommentCase> {};

TEST_P(WorkoutComment, GoesAfterTheSecondOrThirdLine) {
  RecordBuilder runner = Runner(1);
  runner.Raw(U::kCommentPosition, std::string(1, GetParam().position));
  // The heading is blanked, so no heading text sits between the name and the workout lines.
  runner.Raw(U::kWorkoutHeading, std::string(24, ' '));
  const auto doc = Build(Race(1), Runners({runner}));
  std::vector<std::string> texts = engine_test::PageTexts(*doc);
  // From the horse name: name, three lines (and the comment), counts.
  const auto name = std::find(texts.begin(), texts.end(), Cp932("ドウデュース"));
  ASSERT_NE(name, texts.end());
  // The last four texts, 本数: and the three counts, are left out of the section.
  const std::vector<std::string> section(name + 1, texts.end() - 4);
  // Positions 2 and 3 put the comment after that workout line, while 1 and blank leave it out.
  const int lines = GetParam().after_line == 0 ? 3 : 4;
  ASSERT_EQ(section.size(), size_t(lines));
  if (GetParam().after_line > 0) {
    EXPECT_EQ(section[size_t(GetParam().after_line)], Cp932("動き軽快"));
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, WorkoutComment,
                         testing::Values(CommentCase{'1', 0}, CommentCase{' ', 0},
                                         CommentCase{'2', 2}, CommentCase{'3', 3}),
                         [](const auto& info) {
                           return "position_" + CodeByteName(info.param.position);
                         });

TEST(RaceCardPage, RunnerCountIsBoundedByTheRecords) {
  // Five runners announced, two records there, nothing after them.
  const ExactBuffer block(Runners({Runner(1), Runner(2)}));
  // Race(5), but the block ends after two records: the table has its heading and two rows, and the
  // page has two rules.
  const auto doc = BuildRaceCardPage(Race(5).view(), ruv::RecordSpan(block.view(), kRunnerSize));
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(engine_test::PageTables(*doc).at(2)->rows, 3);
  EXPECT_EQ(engine_test::PageRuleCount(*doc), 2);
}

TEST(RaceCardPage, NoRunnersOfTheRaceLeaveTheTableHeadingAlone) {
  // One record is present but the count is 0, so there are no runner rows and no rules.
  const auto doc = Build(Race(0), Runners({Runner(1)}));
  const auto tables = engine_test::PageTables(*doc);
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[2]->rows, 1);
  EXPECT_EQ(engine_test::PageRuleCount(*doc), 0);
}

TEST(RaceCardPage, MissingRunnerBlockKeepsTheTableHeadingAndTheNote) {
  // An empty runner block still gives a page. Its only texts are the blank between the tables and
  // the forecaster note, and the page has a height.
  const auto doc = Build(Race(3), "");
  ASSERT_NE(doc, nullptr);
  const auto tables = engine_test::PageTables(*doc);
  ASSERT_EQ(tables.size(), 3u);  // heading, prizes and the runner table's heading
  EXPECT_EQ(tables[2]->rows, 1);
  EXPECT_EQ(engine_test::PageTexts(*doc),
            (std::vector<std::string>{" ", Cp932("※予想２の予想者は山田。")}));
  EXPECT_EQ(engine_test::PageRuleCount(*doc), 0);
  EXPECT_GT(PageDocHeight(doc.get()), 0);
}

TEST(RaceCardPage, ShortRecordsReadAsBlank) {
  // The race record keeps 120 bytes, and the runner block keeps one and a half records.
  const ExactBuffer race(Race(2).view().substr(0, 120));
  const ExactBuffer runners(Runners({Runner(1)}).substr(0, 1500));
  const auto doc = BuildRaceCardPage(race.view(), ruv::RecordSpan(runners.view(), kRunnerSize));
  ASSERT_NE(doc, nullptr);
  // The runner count lies beyond the short race record: no runner rows.
  EXPECT_EQ(engine_test::PageTables(*doc).at(2)->rows, 1);
  // The heading's first cell is still built from the bytes kept.
  EXPECT_EQ(CellText(*engine_test::PageTables(*doc).at(0), 0, 0), Cp932("５回中山８日目11Ｒ"));
}

}  // namespace
}  // namespace ruv
