// The race result's runner table: the finishing order and its bounds in the
// caller's block, the texts of positions, margins and corners, and every
// column of a runner row.
#include "viewer/engine/pages/race_result/result_runner_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/result_records.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/shared/frame_colours.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"

namespace ruv {
namespace {

using engine_test::Cp932;
using engine_test::RecordBuilder;
using engine_test::Records;
using engine_test::ResultRace;
using engine_test::ResultRunner;
using U = ResultRunnerFields;

// The stride every span in this file uses: a block is read as whole records of this size, and any
// shorter remainder is left out of the span.
constexpr size_t kRunnerSize = U::kSize;

// The span points into the string's own bytes, so sorting through it rearranges `block` in place;
// the string must outlive every span made from it.
MutableRecordSpan Span(std::string& bytes) {
  return MutableRecordSpan(bytes.data(), bytes.size(), kRunnerSize);
}

// Reads the two-digit number of each record in span order, so an order after sorting can be
// compared as a plain list of numbers.
std::vector<int> HorseNumbers(RecordSpan runners) {
  std::vector<int> numbers;
  for (size_t i = 0; i < runners.size(); ++i) {
    numbers.push_back(FieldToInt(runners[i], U::kNumber, 2));
  }
  return numbers;
}

// The finish field is written raw, so a test can store blanks, a minus sign or "99" exactly as
// they would sit in a record.
RecordBuilder WithFinish(int number, const char* finish) {
  RecordBuilder runner = ResultRunner(number, 0);
  runner.Raw(U::kFinish, finish);
  return runner;
}

// Trace: 8 and 5 lead with positions 1 and 2. Number 1 (position 0) comes after them, not ahead of
// them. Number 3 (blank) comes last.
TEST(ResultRunnerOrder, FinishersFirstThenTheRestByNumber) {
  // Positions 2, blank, 1 and 0 for numbers 5, 3, 8 and 1.
  std::string block =
      Records({WithFinish(5, "02"), WithFinish(3, "  "), WithFinish(8, "01"), WithFinish(1, "00")});
  SortResultRunners(Span(block));
  EXPECT_EQ(HorseNumbers(Span(block)), (std::vector<int>{8, 5, 1, 3}));
}

// Trace: 2 and 6 share position 1 and go by number; the two 4s share position 3; 7 (position 99)
// and 9 (position -1) both count as no position and go by number, giving 2, 6, 4, 4, 7, 9.
TEST(ResultRunnerOrder, DeadHeatsGoByNumberAndEqualKeysKeepTheirOrder) {
  RecordBuilder twin = WithFinish(4, "03");
  // The name field is blanked to its full width first, so the default name from ResultRunner
  // leaves no bytes behind the shorter text.
  twin.Raw(U::kName, std::string(U::kNameWidth, ' ')).Text(U::kName, "ツイン");
  std::string block = Records({WithFinish(6, "01"), WithFinish(4, "03"), WithFinish(2, "01"), twin,
                               WithFinish(9, "-1"), WithFinish(7, "99")});
  SortResultRunners(Span(block));
  // A negative or non-digit position reads as none; 99 ties with none, by number.
  EXPECT_EQ(HorseNumbers(Span(block)), (std::vector<int>{2, 6, 4, 4, 7, 9}));
  // Index 3 is the second of the two number-4 runners; finding the twin there shows the sort kept
  // the input order of equal keys.
  EXPECT_EQ(DisplayField(Span(block)[3], U::kName, U::kNameWidth), Cp932("ツイン"));
}

TEST(ResultRunnerOrder, CompareGivesTheSignOfTheKeyDifference) {
  // Number 9 at position 1 against number 1 at position 2, so a smaller position wins over a
  // smaller number.
  const RecordBuilder first = WithFinish(9, "01"), second = WithFinish(1, "02");
  EXPECT_LT(CompareResultRunners(first.view(), second.view()), 0);
  EXPECT_GT(CompareResultRunners(second.view(), first.view()), 0);
  EXPECT_EQ(CompareResultRunners(first.view(), first.view()), 0);
  // A record cut short reads as blank: no position, number 0.
  EXPECT_GT(CompareResultRunners("", first.view()), 0);
}

// Sums every byte with its position, so a moved byte shows as well as a changed one.
uint64_t Checksum(std::string_view bytes) {
  uint64_t sum = 0;
  for (size_t i = 0; i < bytes.size(); ++i) sum += (i + 1) * uint64_t(uint8_t(bytes[i]));
  return sum;
}

// The race states five runners, but only the first three records share its key, so the span covers
// just those three.
TEST(ResultRunnerOrder, OnlyTheRaceOwnRunnersAreTouched) {
  // The race states five runners; three are its own, then another race begins.
  RecordBuilder other_race_runner = WithFinish(1, "02");
  // Rewriting these bytes makes the record stop matching the race record, which is what ends the
  // race's run here.
  other_race_runner.Raw(10, "12");  // race 12 of the same day
  RecordBuilder other_race_winner = WithFinish(2, "01");
  other_race_winner.Raw(10, "12");
  std::string block = Records({WithFinish(3, "03"), WithFinish(1, "01"), WithFinish(2, "02"),
                               other_race_runner, other_race_winner});
  // Taken before sorting: the last two records are out of position order, so they would move if
  // the sort reached them.
  const uint64_t others = Checksum(std::string_view(block).substr(3 * kRunnerSize));

  const MutableRecordSpan race_runners =
      ResultRunnersOfRace(ResultRace(5).view(), kResultRaceHeading, Span(block));
  ASSERT_EQ(race_runners.size(), 3u);
  SortResultRunners(race_runners);
  // The first three are sorted; the trailing 1, 2 keep their stored order, and the checksum check
  // below shows none of their bytes moved.
  EXPECT_EQ(HorseNumbers(Span(block)), (std::vector<int>{1, 2, 3, 1, 2}));
  EXPECT_EQ(Checksum(std::string_view(block).substr(3 * kRunnerSize)), others);
}

// The span is capped by both limits. A count of 2 gives 2 of 3 records, a count of 18 stops at the
// 3 in the block, and 0 gives none. An empty block gives none whatever the count.
TEST(ResultRunnerOrder, RaceRunnersStopAtTheCountAndTheBlockEnd) {
  std::string block = Records({WithFinish(1, "02"), WithFinish(2, "01"), WithFinish(3, "03")});
  EXPECT_EQ(ResultRunnersOfRace(ResultRace(2).view(), kResultRaceHeading, Span(block)).size(), 2u);
  EXPECT_EQ(ResultRunnersOfRace(ResultRace(18).view(), kResultRaceHeading, Span(block)).size(), 3u);
  EXPECT_EQ(ResultRunnersOfRace(ResultRace(0).view(), kResultRaceHeading, Span(block)).size(), 0u);
  EXPECT_TRUE(
      ResultRunnersOfRace(ResultRace(3).view(), kResultRaceHeading, MutableRecordSpan()).empty());
  // A first record of another race: none of the race's runners are there.
  RecordBuilder stranger = WithFinish(1, "01");
  // Rewriting the first bytes breaks the match on the only record, so the run ends before it
  // starts even though the race states three.
  stranger.Raw(0, "06");
  std::string strangers = stranger.bytes();
  EXPECT_TRUE(
      ResultRunnersOfRace(ResultRace(3).view(), kResultRaceHeading, Span(strangers)).empty());
}

// Keys are compared past a NUL byte: the NUL at 16 matches in all records, and the byte after it
// decides the third one.
TEST(ResultRunnerOrder, ARunnerWhoseKeyDiffersAfterANulIsOfAnotherRace) {
  // Race and runners carry a NUL in the key; the third runner's key goes on
  // differently after it, so it is not the race's though the race states three.
  const std::string nul(1, '\0');
  RecordBuilder race = ResultRace(3);
  // The race gets the same NUL as the first two runners, so those two still match it.
  race.Raw(16, nul);
  RecordBuilder first = WithFinish(1, "02"), second = WithFinish(2, "01"),
                stranger = WithFinish(3, "03");
  first.Raw(16, nul);
  second.Raw(16, nul);
  stranger.Raw(16, nul).Raw(17, "9");
  std::string block = Records({first, second, stranger});
  EXPECT_EQ(ResultRunnersOfRace(race.view(), kResultRaceHeading, Span(block)).size(), 2u);
}

// "tail" is shorter than a record, so the span holds only the two whole records. A null document
// still leaves them sorted, as the numbers afterwards show.
TEST(ResultRunnerOrder, ThePartialRecordAtTheBlockEndStaysAsItIs) {
  std::string block = Records({WithFinish(2, "02"), WithFinish(1, "01")}) + "tail";
  AddResultRunnerTable(nullptr,
                       ResultRunnersOfRace(ResultRace(3).view(), kResultRaceHeading, Span(block)));
  EXPECT_EQ(HorseNumbers(Span(block)), (std::vector<int>{1, 2}));
  EXPECT_EQ(block.substr(2 * kRunnerSize), "tail");
}

struct FinishCase {
  int position, result_code;
  const char* text;
};

TEST(ResultRunnerTexts, FinishText) {
  // Result codes 31 to 35 each replace the position with their own character whatever the position
  // is. Codes 0, 30 and 36 show the position as digits, and position 0 shows as "0".
  const FinishCase cases[] = {{1, 0, "1"},   {12, 0, "12"}, {0, 0, "0"},   {3, 31, "落"},
                              {0, 32, "失"}, {5, 33, "止"}, {0, 34, "消"}, {0, 35, "除"},
                              {4, 30, "4"},  {4, 36, "4"}};
  for (const FinishCase& c : cases) {
    EXPECT_EQ(FinishText(c.position, c.result_code), Cp932(c.text))
        << c.position << " " << c.result_code;
  }
}

struct CornerCase {
  int position;
  const char* text;
  bool red;
};

TEST(ResultRunnerTexts, CornerPositions) {
  // Trace: 0 gives two spaces. 1 to 40 give their digits in black, except 31 and 32, which give
  // characters in red. 41 and 45 give 1 and 5 in red, the value less 40.
  const CornerCase cases[] = {{0, "  ", false},  {1, "1", false},  {18, "18", false},
                              {31, "落", true},  {32, "止", true}, {33, "33", false},
                              {40, "40", false}, {41, "1", true},  {45, "5", true}};
  for (const CornerCase& c : cases) {
    const CornerPosition corner = CornerPositionText(c.position);
    EXPECT_EQ(corner.text, Cp932(c.text)) << c.position;
    EXPECT_EQ(corner.red, c.red) << c.position;
  }
}

// The table of one runner, built through the page.
class ResultRunnerRow : public testing::Test {
 protected:
  // Each call rebuilds the document and keeps the runner's bytes in `block_`, so the returned
  // table stays valid only until the next call.
  const PageTable& Table(const RecordBuilder& runner) {
    block_ = runner.bytes();
    doc_ = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
    NewPageRow(doc_.get());
    // The table is added into the row opened just before it, as NoRunnersGiveTheHeadingRowAlone
    // also does.
    const PageTable* table = AddResultRunnerTable(doc_.get(), Span(block_));
    EXPECT_NE(table, nullptr);
    return *table;
  }
  std::string Text(const RecordBuilder& runner, int32_t col) {
    // Row 0 holds the headings, so row 1 is the single runner's row.
    return Table(runner).Cell(1, col).text;
  }

  // Owns the record bytes that the table's span points into, for as long as the fixture lives.
  std::string block_;
  PageDocPtr doc_;
};

// A full row of ResultRunner(5, 2). All headings share one colour pair and centring. The first
// seven cells take FrameColour(3) as background and the rest PageColour(0). Only column 10 differs
// in text colour.
TEST_F(ResultRunnerRow, EveryColumn) {
  const PageTable& table = Table(ResultRunner(5, 2));
  ASSERT_EQ(table.rows, 2);
  ASSERT_EQ(table.cols, 25);
  EXPECT_EQ(table.col_chars, (std::vector<int32_t>{2, 2, 2, 6, 2, 2, 20, 2, 2, 4, 10, 4, 4,
                                                   6, 4, 4, 4, 4, 4, 4,  4, 4, 4, 10, 4}));
  const char* headings[25] = {"本",   "出",   "枠",   "馬番", "確",   "入",     "馬名", "性", "年",
                              "斤量", "騎手", "ﾀｲﾑ",  "SI",   "着差", "２",     "向",   "３", "４",
                              "前3F", "後3F", "４角", "人気", "ｵｯｽﾞ", "馬体重", "調教"};
  const char* texts[25] = {"消", "◎",  "3",        "5",     "2",    "2",   "ドウデュース(B)",
                           "牡", "5",  "580",      "△武豊", "2312", "105", "1 1/2",
                           "3",  "4",  "5",        "2",     "360",  "339", "外",
                           "1",  "35", "480(+12)", "良化"};
  // One letter per column for 25 columns, plus the terminating NUL.
  const char aligns[26] = "CCCCCCLCCCLCRCRRRRRRLRRRL";
  for (int32_t col = 0; col < 25; ++col) {
    const PageTableCell& heading = table.Cell(0, col);
    EXPECT_EQ(heading.text, Cp932(headings[col])) << col;
    EXPECT_EQ(heading.text_colour, PageColour(18)) << col;
    EXPECT_EQ(heading.background, PageColour(3)) << col;
    EXPECT_EQ(heading.align, int32_t(CellAlign::kCentre)) << col;
    const PageTableCell& cell = table.Cell(1, col);
    EXPECT_EQ(cell.text, Cp932(texts[col])) << col;
    EXPECT_EQ(cell.background, col <= 6 ? FrameColour(3) : PageColour(0)) << col;
    EXPECT_EQ(cell.text_colour, PageColour(col == 10 ? 18 : 19)) << col;
    const int32_t align = aligns[col] == 'L'   ? int32_t(CellAlign::kLeft)
                          : aligns[col] == 'C' ? int32_t(CellAlign::kCentre)
                                               : int32_t(CellAlign::kRight);
    EXPECT_EQ(cell.align, align) << col;
    EXPECT_EQ(cell.border, kBorderFlat) << col;
    EXPECT_EQ(cell.font, PageFont(1, 0, 0, 1)) << col;
  }
}

// Each case edits the default runner with `change`, then checks the text of column `col` in row 1;
// `name` names the instance.
struct ColumnCase {
  const char* name;
  std::function<void(RecordBuilder&)> change;
  int32_t col;
  const char* text;
};
// Lets gtest print a case by its name rather than its raw bytes.
void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

class ResultRunnerColumn : public ResultRunnerRow,
                           public testing::WithParamInterface<ColumnCase> {};

TEST_P(ResultRunnerColumn, ShowsTheField) {
  // Number 7 is fixed here so that the second-number cases can compare against it.
  RecordBuilder runner = ResultRunner(7, 3);
  GetParam().change(runner);
  EXPECT_EQ(Text(runner, GetParam().col), Cp932(GetParam().text));
}

// Keeps each case's lambda to one call.
void Set(RecordBuilder& r, size_t offset, const char* bytes) { r.Raw(offset, bytes); }

// Traced cases: a second number equal to 7 or blank shows "7", and 8 shows "7(8)". A weight change
// of blank shows "***", "000" shows "+-0", and "-4 " shows " -4". A blank margin code leaves "1 ".
// Path and trend codes outside their tables give no text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultRunnerColumn,
    testing::Values(
        ColumnCase{"second_number_same", [](auto& r) { Set(r, U::kSecondNumber, "07"); }, 3, "7"},
        ColumnCase{"second_number_differs", [](auto& r) { Set(r, U::kSecondNumber, "08"); }, 3,
                   "7(8)"},
        ColumnCase{"second_number_blank", [](auto& r) { Set(r, U::kSecondNumber, "  "); }, 3, "7"},
        ColumnCase{"fell_finish", [](auto& r) { Set(r, U::kResultCode, "31"); }, 4, "落"},
        ColumnCase{"fell_arrival", [](auto& r) { Set(r, U::kResultCode, "31"); }, 5, "落"},
        ColumnCase{"position_zero", [](auto& r) { Set(r, U::kFinish, "00"); }, 4, "0"},
        ColumnCase{"no_blinkers", [](auto& r) { Set(r, U::kBlinkers, " "); }, 6, "ドウデュース"},
        ColumnCase{"sex_unknown", [](auto& r) { Set(r, U::kSex, "3"); }, 7, ""},
        ColumnCase{"birth_year_blank", [](auto& r) { Set(r, U::kBirthYear, "    "); }, 8, ""},
        ColumnCase{"no_allowance", [](auto& r) { Set(r, U::kAllowance, " "); }, 10, "武豊"},
        ColumnCase{"si_zero", [](auto& r) { Set(r, U::kSpeedIndex, "000"); }, 12, "-"},
        ColumnCase{"si_blank", [](auto& r) { Set(r, U::kSpeedIndex, "   "); }, 12, "-"},
        ColumnCase{"margin_blank", [](auto& r) { Set(r, U::kMarginCode, " "); }, 13, "1 "},
        ColumnCase{"corner_lost_ground", [](auto& r) { Set(r, U::kCorner + 2, "45"); }, 15, "5"},
        ColumnCase{"corner_none", [](auto& r) { Set(r, U::kCorner + 4, "00"); }, 16, "  "},
        ColumnCase{"path_innermost", [](auto& r) { Set(r, U::kFourthCornerPath, "0"); }, 20,
                   "最内"},
        ColumnCase{"path_widest", [](auto& r) { Set(r, U::kFourthCornerPath, "4"); }, 20, "大外"},
        ColumnCase{"path_unknown", [](auto& r) { Set(r, U::kFourthCornerPath, "5"); }, 20, ""},
        ColumnCase{"weight_change_blank", [](auto& r) { Set(r, U::kWeightChange, "   "); }, 23,
                   "480(***)"},
        ColumnCase{"weight_no_change", [](auto& r) { Set(r, U::kWeightChange, "000"); }, 23,
                   "480(+-0)"},
        ColumnCase{"weight_short_change", [](auto& r) { Set(r, U::kWeightChange, "-4 "); }, 23,
                   "480( -4)"},
        ColumnCase{"trend_none", [](auto& r) { Set(r, U::kWorkoutTrend, "0"); }, 24, ""},
        ColumnCase{"trend_first", [](auto& r) { Set(r, U::kWorkoutTrend, "1"); }, 24, "一変"},
        ColumnCase{"trend_last", [](auto& r) { Set(r, U::kWorkoutTrend, "5"); }, 24, "下気"},
        ColumnCase{"trend_unknown", [](auto& r) { Set(r, U::kWorkoutTrend, "6"); }, 24, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultRunnerRow, CornerColours) {
  RecordBuilder runner = ResultRunner(1, 1);
  // Four two-digit corners, 45, 00, 32 and 31, land in columns 14 to 17.
  runner.Raw(U::kCorner, "45003231");
  const PageTable& table = Table(runner);
  const ColourRef red = FrameColour(3), black = PageColour(19);
  // Red is FrameColour(3). Only the blank corner stays black.
  const ColourRef colours[] = {red, black, red, red};
  const char* texts[] = {"5", "  ", "止", "落"};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(table.Cell(1, 14 + i).text, Cp932(texts[i])) << i;
    EXPECT_EQ(table.Cell(1, 14 + i).text_colour, colours[i]) << i;
  }
}

TEST_F(ResultRunnerRow, UnknownFrameIsWhite) {
  RecordBuilder runner = ResultRunner(1, 1);
  runner.Raw(U::kFrame, "9");
  // Frame "9" has no colour of its own here and falls back to white.
  EXPECT_EQ(Table(runner).Cell(1, 0).background, 0xFFFFFFu);
}

// An empty span still gives a table, with its heading row and all 25 columns.
TEST(ResultRunnerTable, NoRunnersGiveTheHeadingRowAlone) {
  const PageDocPtr doc = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
  NewPageRow(doc.get());
  const PageTable* table = AddResultRunnerTable(doc.get(), MutableRecordSpan());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows, 1);
  EXPECT_EQ(table->cols, 25);
}

}  // namespace
}  // namespace ruv
