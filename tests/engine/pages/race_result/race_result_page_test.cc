// The race result page built from hand-made records: the heading table with
// its G1 row, laps and corner lines, the payout and prize tables, the notes,
// workouts, note text and update line, and the page with records missing.
#include "viewer/engine/pages/race_result/race_result_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/result_records.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_result/race_result_sections.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"

namespace ruv {
namespace {

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::ExactBuffer;
using engine_test::RecordBuilder;
using engine_test::Records;
using engine_test::ResultRace;
using engine_test::ResultRunner;
using engine_test::RowIsEmpty;
using R = ResultRaceFields;
using U = ResultRunnerFields;

// The page of `race` with `runners` (held here, sorted by the page) and `note`.
class ResultPage : public testing::Test {
 protected:
  // Moves the runner block into runners_ so the page gets a mutable span over bytes that outlive
  // the call. The page puts them into finishing order in place, which TextsBelowTheTables reads
  // back after building. Each Build replaces the block held by the one before it.
  PageDocPtr Build(const RecordBuilder& race, std::string runners = {},
                   std::string_view note = {}) {
    runners_ = std::move(runners);
    return BuildRaceResultPage(race.view(),
                               MutableRecordSpan(runners_.data(), runners_.size(), U::kSize), note);
  }
  std::string runners_;
};

// An empty race view gives no page at all, even before the runners or note are looked at.
TEST_F(ResultPage, NoRaceNoPage) {
  EXPECT_EQ(BuildRaceResultPage({}, MutableRecordSpan(), {}), nullptr);
}

TEST_F(ResultPage, HeadingCells) {
  // ResultRace(1) with one runner record: the base case whose fixed cells are listed below.
  const auto doc = Build(ResultRace(1), Records({ResultRunner(1, 1)}));
  ASSERT_NE(doc, nullptr);
  const PageTable& heading = *engine_test::PageTables(*doc).at(0);
  EXPECT_EQ(heading.rows, 8);  // 7 and one corner line
  // Thirteen columns, widths in characters. Cells further right in a row are reached by spans
  // rather than by more columns.
  EXPECT_EQ(heading.col_chars, (std::vector<int32_t>{14, 8, 14, 8, 6, 2, 2, 6, 2, 4, 8, 2, 4}));
  // Label cells are the ones with background colour 3 and the rest have 0. Every listed cell,
  // label or not, is left-aligned with text colour 18 and a flat border.
  const struct {
    int32_t row, col;
    const char* text;
    bool label;
  } cells[] = {
      {0, 0, "５回中山８日目11Ｒ", false},
      {0, 2, "第69回 有馬記念(Ｇ２)", false},
      {1, 0, "2024年12月22日 サラ３歳以上オープン    芝内2500ｍ １頭", false},
      {2, 0, "ペース", true},
      {2, 1, "Ｍ", false},
      {2, 2, "推定タイム", true},
      {2, 3, "良 2.31.2", false},
      {2, 4, "重 59.8", false},
      {2, 6, "馬場状態", true},
      {2, 8, "稍重", false},
      {2, 10, "天気", true},
      {2, 11, "晴", false},
      {3, 0, "レコード", true},
      {3, 1, "2.29.5", false},
      {3, 2, "ゼンノロブロイ", false},
      {3, 5, "57.5", false},
      {3, 7, "デザーモ", false},
      {3, 9, "2004年12月26日", false},
      {3, 12, " ", false},
      {4, 0, "ＪＲＡレコード", true},
      {4, 1, "2.29.0", false},
      {4, 5, "57", false},
      {4, 12, "中山", false},
      {5, 0, "ラップタイム", true},
      {5, 1, "12.3-11.0- 9.8", false},
      {6, 0, "逆１周２角", true},
      {6, 1, "(1,2)3-4", false},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(CellText(heading, c.row, c.col), Cp932(c.text)) << c.row << "," << c.col;
    const PageTableCell& cell = heading.Cell(c.row, c.col);
    EXPECT_EQ(cell.background, PageColour(c.label ? 3 : 0)) << c.row << "," << c.col;
    EXPECT_EQ(cell.text_colour, PageColour(18));
    EXPECT_EQ(cell.align, int32_t(CellAlign::kLeft));
    EXPECT_EQ(cell.border, kBorderFlat);
  }
  // Spans as laid out: the title and the laps reach the last column.
  EXPECT_EQ(heading.Cell(0, 2).rect.right, heading.Cell(0, 12).rect.right);
  EXPECT_EQ(heading.Cell(5, 1).rect.right, heading.Cell(5, 12).rect.right);
  // The going weight cell at column 4 spans column 5 as well, so the going label sits at column 6.
  EXPECT_EQ(heading.Cell(2, 4).rect.right, heading.Cell(2, 5).rect.right);
  // The heading's last row is left blank; ResultHeadingRows checks the same for every row count.
  EXPECT_TRUE(RowIsEmpty(heading, 7));
}

// The grade byte written into the race, how many corner lines are filled in, the heading rows
// expected, and the row where the lap label falls.
struct HeadingRowsCase {
  const char* name;
  char grade;
  int corner_lines;
  int rows;
  int32_t lap_row;
};
// Lets test output name each case instead of dumping its bytes.
void PrintTo(const HeadingRowsCase& c, std::ostream* os) { *os << c.name; }

class ResultHeadingRows : public ResultPage, public testing::WithParamInterface<HeadingRowsCase> {};

TEST_P(ResultHeadingRows, GrowWithTheRaceRecordAndCornerLines) {
  RecordBuilder race = ResultRace(0, GetParam().grade);
  // Blanks 110 bytes from the first line's text on, so only the corner lines written below count
  // as present.
  race.Raw(R::kCornerLine + 3, std::string(110, ' '));
  for (int k = 0; k < GetParam().corner_lines; ++k) {
    // A head of " 04" gives the label ４角, which the loop further down expects on each corner row.
    race.Raw(R::kCornerLine + size_t(k) * R::kCornerLineSize, " 04")
        .Text(R::kCornerLine + size_t(k) * R::kCornerLineSize + 3, "1-2-3");
  }
  const auto doc = Build(race);
  const PageTable& heading = *engine_test::PageTables(*doc).at(0);
  EXPECT_EQ(heading.rows, GetParam().rows);
  EXPECT_EQ(CellText(heading, GetParam().lap_row, 0), Cp932("ラップタイム"));
  for (int k = 0; k < GetParam().corner_lines; ++k) {
    EXPECT_EQ(CellText(heading, GetParam().lap_row + 1 + k, 0), Cp932("４角"));
  }
  EXPECT_TRUE(RowIsEmpty(heading, heading.rows - 1));
  // Only a G1 race gets the race record row at 5, which pushes the laps from row 5 to row 6.
  if (GetParam().grade == '0') {
    EXPECT_EQ(CellText(heading, 5, 0), Cp932("レースレコード"));
    EXPECT_EQ(CellText(heading, 5, 2), Cp932("ブラストワンピース"));
    EXPECT_EQ(CellText(heading, 5, 12), Cp932("中山"));
  }
}

// The rows come to 7, plus 1 for G1, plus one per corner line. For example, g1_three_corners gives
// 7 + 1 + 3 = 11, and all_nine_corners (grade blank) gives 7 + 9 = 16 with laps at row 5.
INSTANTIATE_TEST_SUITE_P(Cases, ResultHeadingRows,
                         testing::Values(HeadingRowsCase{"g1_three_corners", '0', 3, 11, 6},
                                         HeadingRowsCase{"g2_no_corners", '1', 0, 7, 5},
                                         HeadingRowsCase{"g1_no_corners", '0', 0, 8, 6},
                                         HeadingRowsCase{"all_nine_corners", ' ', 9, 16, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// A line counts as present when the byte right after its three-byte head is not blank.
TEST(ResultHeading, TenthCornerLineIsNotRead) {
  RecordBuilder race = ResultRace(0);
  for (size_t k = 0; k < R::kCornerLineCount; ++k) {
    race.Raw(R::kCornerLine + k * R::kCornerLineSize + 3, "1");
  }
  // Even with all kCornerLineCount lines filled, the count stops at 9.
  EXPECT_EQ(CountCornerLines(race.view(), kResultRaceLayout), 9);
  race.Raw(R::kCornerLine + 3 * R::kCornerLineSize + 3, " ");  // the 4th absent ends the list
  EXPECT_EQ(CountCornerLines(race.view(), kResultRaceLayout), 3);
}

struct GradeCase {
  char grade, selector;
  const char* title;
};

TEST_F(ResultPage, GradeMarksOfTheResultPage) {
  // The grade byte and the selector byte pick the title mark together. '0' gives (Ｇ１) with a blank
  // selector and (Jpn1) with '1'. '3' gives (JG１) when blank but a blank mark with '1'. A blank
  // grade or '6' adds nothing after the title.
  const GradeCase cases[] = {{'0', ' ', "(Ｇ１)"}, {'0', '1', "(Jpn1)"}, {'2', '1', "(Jpn3)"},
                             {'3', ' ', "(JG１)"}, {'3', '1', "(    )"}, {'5', '1', "(    )"},
                             {' ', '1', ""},       {'6', ' ', ""}};
  for (const GradeCase& c : cases) {
    RecordBuilder race = ResultRace(0, c.grade);
    // The selector is written at the offset the shared heading layout gives for it, not at a
    // ResultRaceFields constant.
    race.Raw(kResultRaceHeading.grade_selector.value(), std::string(1, c.selector));
    const auto doc = Build(race);
    EXPECT_EQ(CellText(*engine_test::PageTables(*doc).at(0), 0, 2),
              Cp932("第69回 有馬記念") + Cp932(c.title))
        << c.grade << c.selector;
  }
}

struct CornerLabelCase {
  const char* line_head;  // lap prefix and position code
  const char* label;
};

TEST_F(ResultPage, CornerLabels) {
  // Each head is a lap prefix digit followed by a two-digit position code, and the two label parts
  // are joined. For example, "103" gives 逆 + ３角 and "213" gives １周 + 大いけ垣. Prefix 5 ("514") blanks
  // the whole label rather than just its prefix.
  const CornerLabelCase cases[] = {
      {"000", "Ｓ前"},     {" 01", "向正面"}, {"103", "逆３角"},          {"213", "１周大いけ垣"},
      {"411", "２周発馬"}, {"514", ""},       {"306", "逆１周バンケット"}};
  for (const CornerLabelCase& c : cases) {
    RecordBuilder race = ResultRace(0);
    race.Raw(R::kCornerLine, c.line_head);
    const auto doc = Build(race);
    // Row 6 is this race's first corner line, one row below the laps.
    EXPECT_EQ(CellText(*engine_test::PageTables(*doc).at(0), 6, 0), Cp932(c.label)) << c.line_head;
  }
}

struct LapCase {
  const char* name;
  const char* laps;
  const char* text;
};
void PrintTo(const LapCase& c, std::ostream* os) { *os << c.name; }

class LapText : public testing::TestWithParam<LapCase> {};

// Each lap is three digits in tenths of a second, printed as a four-wide seconds figure. So "098"
// becomes " 9.8", and the laps are joined by '-'. A "000" or blank lap ends the text: in "125
// 130" the 130 is never shown, and "000123" shows nothing.
TEST_P(LapText, StopsAtTheFirstZero) {
  RecordBuilder race = ResultRace(0);
  // All kLapCount lap slots are blanked first, so only the case's digits can be read.
  race.Raw(R::kLap, std::string(R::kLapCount * 3, ' ')).Raw(R::kLap, GetParam().laps);
  EXPECT_EQ(FormatLapText(race.view(), kResultRaceLayout), GetParam().text);
}

// all_eighteen fills 54 digits, eighteen laps, and every one of them is printed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LapText,
    testing::Values(LapCase{"three", "123110098", "12.3-11.0- 9.8"}, LapCase{"none", "", ""},
                    LapCase{"first_zero", "000123", ""}, LapCase{"blank_ends", "125   130", "12.5"},
                    LapCase{"one_second", "010999", " 1.0-99.9"},
                    LapCase{"all_eighteen",
                            "120120120120120120120120120120120120120120120120120121",
                            "12.0-12.0-12.0-12.0-12.0-12.0-12.0-12.0-12.0-12.0-12.0-12.0-12.0-"
                            "12.0-12.0-12.0-12.0-12.1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultPage, WeatherAndGoingOutsideTheirTables) {
  RecordBuilder race = ResultRace(0);
  // Weather 9 leaves the weather cell blank, while going 0 reads as 良. The second build shows
  // weather 6 as 小雪 and going 4 as blank.
  race.Raw(R::kWeather, "9").Raw(R::kGoing, "0");
  const auto doc = Build(race);
  EXPECT_EQ(CellText(*engine_test::PageTables(*doc).at(0), 2, 11), "");
  EXPECT_EQ(CellText(*engine_test::PageTables(*doc).at(0), 2, 8), Cp932("良"));
  race.Raw(R::kWeather, "6").Raw(R::kGoing, "4");
  const auto other = Build(race);
  EXPECT_EQ(CellText(*engine_test::PageTables(*other).at(0), 2, 11), Cp932("小雪"));
  EXPECT_EQ(CellText(*engine_test::PageTables(*other).at(0), 2, 8), "");
}

struct CombinationCase {
  std::string_view digits;
  size_t number_width;
  const char* text;
  // When field_width exceeds the digits given, the field stands for a longer one cut short by a
  // NUL.
  size_t field_width = digits.size();
};

TEST(PayoutCombination, Formats) {
  // As the cases show, the digits read as one number up to the first non-digit. It is widened to
  // field_width and cut into groups of number_width. So "0312" gives 3 and 12, while "0 12" reads
  // as 0 and both parts are 0. A single group prints unpadded ("05" gives "5"); several groups
  // each take two places, joined by '-'.
  const CombinationCase cases[] = {{"05", 2, "5"},
                                   {"12", 2, "12"},
                                   {"36", 1, " 3- 6"},
                                   {"0312", 2, " 3-12"},
                                   {"1018", 2, "10-18"},
                                   {"010203", 2, " 1- 2- 3"},
                                   {"161718", 2, "16-17-18"},
                                   {"  ", 2, "0"},
                                   {"0 12", 2, " 0- 0"},
                                   // A NUL cuts the text, not the count of numbers.
                                   {"03", 2, " 0- 3", 4},
                                   {"", 2, " 0- 0- 0", 6},
                                   {"3", 1, " 0- 3", 2}};
  for (const CombinationCase& c : cases) {
    EXPECT_EQ(FormatCombination(c.digits, c.field_width, c.number_width), c.text) << c.digits;
  }
}

// The lists follow each other from 2100. Win and place entries take 8 bytes: a horse and a 6-digit
// payout. Bracket entries take 10, with 2 digits of popularity. The two-horse bets take 14: 4
// digits, a 7-digit payout and 3 digits of popularity. Trio takes 16, and trifecta 19 with a
// 9-digit payout and 4-digit popularity.
TEST_F(ResultPage, PayoutTableListsEveryBetInOrder) {
  RecordBuilder race = ResultRace(0);
  // Blanking all 480 bytes first means a list shows only the entries written here; a blank entry
  // gives no row.
  race.Raw(2100, std::string(480, ' '));
  race.Raw(2100, "0100012001000130");  // two win entries, the third blank
  race.Raw(2124, "010001100200012005000140");
  race.Raw(2164, "3600123405");
  race.Raw(2194, "03120012345012");
  race.Raw(2236, "01030000045010");
  race.Raw(2334, "12030123456123");
  race.Raw(2418, "0102030012345123");
  race.Raw(2466, "0102030123456789099");
  race.Raw(2466 + 19, "1");  // a damaged second entry: its digits read as 1
  const auto doc = Build(race);
  const PageTable& payouts = *engine_test::PageTables(*doc).at(1);
  // Twelve rows: 2 win, 3 place, one each of the next five bets, and 2 trifecta. The bet name
  // appears only on a list's first row, with " " on the rows after it.
  ASSERT_EQ(payouts.rows, 12);
  EXPECT_EQ(payouts.col_chars, (std::vector<int32_t>{8, 8, 10, 8}));
  const char* rows[12][4] = {{"単勝", "1", "120円", " "},
                             {" ", "1", "130円", " "},
                             {"複勝", "1", "110円", " "},
                             {" ", "2", "120円", " "},
                             {" ", "5", "140円", " "},
                             {"枠連", " 3- 6", "1234円", "5人気"},
                             {"馬連", " 3-12", "12345円", "12人気"},
                             {"ワイド", " 1- 3", "45円", "10人気"},
                             {"馬連単", "12- 3", "123456円", "123人気"},
                             {"３連複", " 1- 2- 3", "12345円", "123人気"},
                             {"３連単", " 1- 2- 3", "12345678円", "9099人気"},
                             {" ", " 0- 0- 1", "0円", "0人気"}};
  for (int32_t r = 0; r < 12; ++r) {
    for (int32_t c = 0; c < 4; ++c) {
      EXPECT_EQ(CellText(payouts, r, c), Cp932(rows[r][c])) << r << "," << c;
      EXPECT_EQ(payouts.Cell(r, c).background, PageColour(c == 0 ? 3 : 0));
      EXPECT_EQ(payouts.Cell(r, c).align, int32_t(c == 0 ? CellAlign::kLeft : CellAlign::kRight));
      EXPECT_EQ(payouts.Cell(r, c).text_colour, PageColour(18));
    }
  }
}

TEST_F(ResultPage, PayoutTableOfTwoWinsAndThreePlaces) {
  RecordBuilder race = ResultRace(0);
  race.Raw(2100, std::string(480, ' '));
  // Three win slots with the third blank, and all three place slots filled.
  race.Raw(2100, "0300042004000380").Raw(2124, "030001500400016007000210");
  const auto doc = Build(race);
  const PageTable& payouts = *engine_test::PageTables(*doc).at(1);
  ASSERT_EQ(payouts.rows, 5);
  const char* labels[] = {"単勝", " ", "複勝", " ", " "};
  for (int32_t r = 0; r < 5; ++r) EXPECT_EQ(CellText(payouts, r, 0), Cp932(labels[r]));
}

TEST_F(ResultPage, NoPayoutsGiveAnEmptyTable) {
  RecordBuilder race = ResultRace(0);
  race.Raw(2100, std::string(480, ' '));
  const auto doc = Build(race);
  // A table with no rows still takes its place, so the prize table stays third.
  EXPECT_EQ(engine_test::PageTables(*doc).at(1)->rows, 0);
  EXPECT_EQ(engine_test::PageTables(*doc).at(2)->cols, 2);  // the prizes follow
}

TEST_F(ResultPage, FullListsStopAtTheirMaximum) {
  RecordBuilder race = ResultRace(0);
  race.Raw(2100, std::string(480, '1'));  // every entry of every list present
  const auto doc = Build(race);
  // With every byte '1', each slot reads as an entry, so the rows equal the list maxima: 3 win, 5
  // place, 3 bracket, 3 quinella, 7 wide, 6 exacta, 3 trio and 6 trifecta, 36 in all.
  EXPECT_EQ(engine_test::PageTables(*doc).at(1)->rows, 3 + 5 + 3 + 3 + 7 + 6 + 3 + 6);
}

TEST_F(ResultPage, PrizeTableShowsTheLeadingPrizesAndTheAddedMoney) {
  RecordBuilder race = ResultRace(0);
  // Prizes are 9-digit fields in order; the list ends at the first zero.
  race.Number(R::kPrize, 9, 1000).Number(R::kPrize + 9, 9, 400).Number(R::kPrize + 18, 9, 0);
  race.Number(R::kPrize + 27, 9, 300);  // after a 0: not shown
  const auto doc = Build(race);
  const PageTable& prizes = *engine_test::PageTables(*doc).at(2);
  ASSERT_EQ(prizes.rows, 3);
  EXPECT_EQ(prizes.col_chars, (std::vector<int32_t>{10, 14}));
  const char* rows[3][2] = {
      {"賞金　１着", "1000円"}, {"　　　２着", "400円"}, {"付加賞", "1230000円"}};
  for (int32_t r = 0; r < 3; ++r) {
    EXPECT_EQ(CellText(prizes, r, 0), Cp932(rows[r][0]));
    EXPECT_EQ(prizes.Cell(r, 0).background, PageColour(3));
    EXPECT_EQ(prizes.Cell(r, 0).align, int32_t(CellAlign::kLeft));
    EXPECT_EQ(CellText(prizes, r, 1), Cp932(rows[r][1]));
    EXPECT_EQ(prizes.Cell(r, 1).align, int32_t(CellAlign::kRight));
  }
}

TEST_F(ResultPage, SevenPrizesAndNoAddedMoney) {
  RecordBuilder race = ResultRace(0);
  // Seven prizes, 700 down to 100, all non-zero, so every one gets a row.
  for (size_t i = 0; i < 7; ++i) race.Number(R::kPrize + 9 * i, 9, long(7 - i) * 100);
  race.Raw(R::kAddedMoney, std::string(9, ' '));
  const auto doc = Build(race);
  const PageTable& prizes = *engine_test::PageTables(*doc).at(2);
  // Eight rows: seven prizes and the added money row, whose blank field reads as 0円.
  ASSERT_EQ(prizes.rows, 8);
  // The sixth prize row's label is all blanks.
  EXPECT_EQ(CellText(prizes, 5, 0), Cp932("　　　　　"));
  EXPECT_EQ(CellText(prizes, 6, 1), Cp932("100円"));
  EXPECT_EQ(CellText(prizes, 7, 1), Cp932("0円"));
}

TEST_F(ResultPage, TheTablesShareTheFirstRow) {
  const auto doc = Build(ResultRace(1), Records({ResultRunner(1, 1)}));
  // The heading, payout and prize tables are the first row's three items, side by side.
  ASSERT_EQ(doc->rows[0].items.size(), 3u);  // heading, payouts, prizes
}

TEST_F(ResultPage, TextsBelowTheTables) {
  RecordBuilder note(ResultNoteFields::kSize);
  // The note record starts with the race key, which the page itself never compares.
  note.Raw(0, engine_test::kResultRaceKey).Text(ResultNoteFields::kText, "ABC【D】EF【G】");
  note.Raw(ResultNoteFields::kUpdateTime, "20241223");
  RecordBuilder winner = ResultRunner(2, 1);
  winner.Raw(U::kName, std::string(30, ' ')).Text(U::kName, "イクイノックス");
  // The finishers are given second-placed first, so the order on the page shows the page's own
  // sort.
  const auto doc = Build(ResultRace(2), Records({ResultRunner(1, 2), winner}), note.view());
  const std::vector<std::string> texts = engine_test::PageTexts(*doc);
  // Two notes lines and a blank, then two lines per runner's workout, a blank, three note pieces,
  // and the update line.
  ASSERT_EQ(texts.size(), 2u + 1 + 4 + 1 + 3 + 1);
  EXPECT_EQ(texts[0], Cp932("発走時刻の変更"));
  EXPECT_EQ(texts[1], Cp932("進路妨害あり"));
  EXPECT_EQ(texts[2], " ");
  // The workouts in finishing order: the name padded to 34 bytes, then the line.
  EXPECT_EQ(texts[3], Cp932("イクイノックス") + std::string(34 - 14, ' '));
  EXPECT_EQ(texts[4].substr(0, 12), Cp932("12/18   追切"));
  EXPECT_EQ(texts[5], Cp932("ドウデュース") + std::string(34 - 12, ' '));
  EXPECT_EQ(texts[7], " ");
  EXPECT_EQ(texts[8], Cp932("ABC"));
  EXPECT_EQ(texts[9], Cp932("【D】EF"));
  EXPECT_EQ(texts[10], Cp932("【G】"));
  // The second runner record is the winner's once sorted.
  EXPECT_EQ(texts[11], "Lastupdate: 20241222:20241222:20241223");
  // After building, the caller's block starts with the winner: the sort happened in place.
  EXPECT_EQ(DisplayField(runners_, U::kName, U::kNameWidth), Cp932("イクイノックス"));
}

TEST_F(ResultPage, WithoutANoteTheUpdateLineEndsWithAColon) {
  const auto doc = Build(ResultRace(1), Records({ResultRunner(3, 1)}));
  const std::vector<std::string> texts = engine_test::PageTexts(*doc);
  EXPECT_EQ(texts.back(), "Lastupdate: 20241222:20241223:");
  // The single " " is the one after the workouts; without a note, neither the note blank nor the
  // pieces appear.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), " "), 1);  // no note text, no blank for it
}

TEST_F(ResultPage, MissingRunnerBlockShowsTheRest) {
  RecordBuilder note(ResultNoteFields::kSize);
  note.Text(ResultNoteFields::kText, "【注】異状なし");
  // With no runner block, the tables, note and update line are still built.
  const auto doc = Build(ResultRace(5), {}, note.view());
  ASSERT_NE(doc, nullptr);
  const auto tables = engine_test::PageTables(*doc);
  // The heading, payout, prize and runner tables are all still built.
  ASSERT_EQ(tables.size(), 4u);
  EXPECT_EQ(tables[3]->rows, 1);  // the runner table's heading
  const std::vector<std::string> texts = engine_test::PageTexts(*doc);
  EXPECT_EQ(texts.at(texts.size() - 2), Cp932("【注】異状なし"));
  EXPECT_EQ(texts.back(), "Lastupdate: 20241222::");
  EXPECT_GT(PageDocHeight(doc.get()), 0);
}

TEST_F(ResultPage, RunnerCountIsBoundedByTheRecords) {
  const ExactBuffer block(Records({ResultRunner(2, 2), ResultRunner(1, 1)}));
  std::string copy(block.view());
  const auto doc = Build(ResultRace(6), copy);
  // ResultRace(6) states six runners, but only two records exist, so the runner table has a
  // heading and two rows.
  EXPECT_EQ(engine_test::PageTables(*doc).at(3)->rows, 3);
}

TEST_F(ResultPage, ShortRecordsReadAsBlank) {
  // The race is cut to 120 bytes and the note to 23, both ending where the buffer ends. Fields
  // past the end read as blank, so the update dates come out empty.
  const ExactBuffer race(ResultRace(2).view().substr(0, 120));
  const ExactBuffer note(std::string_view("05202405081120241222ABC"));
  std::string runners = Records({ResultRunner(1, 1)}).substr(0, 500);
  const auto doc = BuildRaceResultPage(
      race.view(), MutableRecordSpan(runners.data(), runners.size(), U::kSize), note.view());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(CellText(*engine_test::PageTables(*doc).at(0), 0, 0), Cp932("５回中山８日目11Ｒ"));
  // 500 bytes hold no whole runner record, so only the heading row is shown.
  EXPECT_EQ(engine_test::PageTables(*doc).at(3)->rows, 1);
  EXPECT_EQ(engine_test::PageTexts(*doc).back(), "Lastupdate: ::");
}

struct SplitCase {
  const char* name;
  // The pieces are compared byte for byte, so they are kept in CP932 too.
  std::string text;  // CP932
  std::vector<std::string> pieces;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class NoteSplit : public testing::TestWithParam<SplitCase> {};

// The text is scanned by character and cut before each 【, with trailing blanks dropped. An
// all-blank or empty text gives one empty piece.
TEST_P(NoteSplit, CutsBeforeEachMark) {
  EXPECT_EQ(SplitNoteText(GetParam().text), GetParam().pieces);
}

// Pieces of 【n】 with n cycling through 0 to 9; each begins with the mark, so a split of their join
// must give them back unchanged.
std::vector<std::string> ManyPieces(int count) {
  std::vector<std::string> pieces;
  for (int i = 0; i < count; ++i)
    pieces.push_back(Cp932("【") + std::to_string(i % 10) + Cp932("】"));
  return pieces;
}

std::string Joined(const std::vector<std::string>& pieces) {
  std::string text;
  for (const std::string& piece : pieces) text += piece;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoteSplit,
    testing::Values(
        SplitCase{
            "three", Cp932("ABC【D】EF【G】"), {Cp932("ABC"), Cp932("【D】EF"), Cp932("【G】")}},
        SplitCase{"starts_with_mark", Cp932("【A】B【C】"), {Cp932("【A】B"), Cp932("【C】")}},
        SplitCase{"blank", std::string(960, ' '), {""}}, SplitCase{"empty", "", {""}},
        SplitCase{"trailing_blanks", Cp932("AB【C】  ") + "   ", {"AB", Cp932("【C】")}},
        // メ is 0x83 0x81: its trail byte and the "y" after it are no "【".
        SplitCase{"trail_byte_81", Cp932("アメy【z】"), {Cp932("アメy"), Cp932("【z】")}},
        SplitCase{"lone_lead_byte_at_end", "AB\x81", {"AB"}},
        SplitCase{"many", Joined(ManyPieces(200)), ManyPieces(200)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ruv
