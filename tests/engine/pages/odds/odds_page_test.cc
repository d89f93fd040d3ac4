// The odds page built from hand-made records: the heading, the grid's shape,
// frames and bet rows, the axis tables, the sections an absent record
// leaves out, and records that lie about their runners or are cut short.
#include "viewer/engine/pages/odds/odds_page.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/record_builder.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/shared/frame_colours.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"

namespace ruv {
namespace {

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::ExactBuffer;
using engine_test::PageTables;
using engine_test::RecordBuilder;

// Full lengths of the main, second and third records; each RecordBuilder here starts at one of
// these sizes, and the junk second record in ShortAndJunkRecordsBuild fills exactly kOdds2Size
// bytes.
constexpr size_t kOddsSize = 1504, kOdds2Size = 9043, kOdds3Size = 49123;

// Builds a main record that holds only the heading fields and the runner count; every odds entry
// is left as the builder made it. With the default grade '1' the heading reads "(Ｇ２)", and
// Odds(12) writes "12" into the two-byte runner field, which the heading shows as "12頭".
RecordBuilder Odds(int runners, char grade = '1', const char* name = "有馬記念") {
  const RaceHeadingFields& f = kOddsRaceHeading;
  RecordBuilder odds(kOddsSize);
  odds.Raw(f.place, "05").Raw(f.year, "2024").Raw(f.meeting, "05").Raw(f.day, "08");
  odds.Raw(f.race_number, "11").Raw(f.date, "20241222").Raw(f.edition, "069");
  odds.Text(f.name, name).Raw(f.grade, std::string(1, grade));
  odds.Raw(f.age_row, "3").Raw(f.condition_kind, "0").Raw(f.class_code, "00004");
  odds.Number(f.runners, 2, runners);
  return odds;
}

// Entry offsets, written out here from the record layout.
size_t Win(int runner) { return 161 + 5 * size_t(runner - 1); }
// Entries are 0-based here, but Win and Place take 1-based runners: Win(1) is 161 and Win(16) is
// 161 + 5 * 15 = 236.
size_t BracketQuinella(int entry) { return 251 + 5 * size_t(entry); }
// Pairs are counted in order with the lower runner first, 17 partners for runner 1 and 16 for
// runner 2, so 3-5 is entry 17 + 16 + 1 = 34.
size_t Quinella(int entry) { return 431 + 7 * size_t(entry); }
size_t Place(int runner) { return 161 + 6 * size_t(runner - 1); }
size_t Wide(int entry) { return 269 + 10 * size_t(entry); }
// Each first runner has 17 second runners, skipping itself: 5 then 3 is 4 * 17 + 2, and 3 then 5
// is 2 * 17 + 3, because runner 3 is skipped from 3's list.
size_t Exacta(int entry) { return 1799 + 5 * size_t(entry); }
size_t Trio(int entry) { return 3329 + 7 * size_t(entry); }
// Each first runner owns 17 * 16 entries and each second runner 16 of them: the order 3, 2, 1 is 2
// * 272 + 1 * 16 + 0.
size_t Trifecta(int entry) { return 161 + 10 * size_t(entry); }

// Grid cell of runner r's (1-based) block, bet row 0..5, runner c's column.
std::string GridText(const PageTable& grid, int r, int bet, int c) {
  // Row 0 is the heading and each runner has six rows after it; columns 0 and 1 hold the frame and
  // the runner number. For example, runner 3's wide row in runner 5's column is row 6 * 2 + 1 + 4
  // = 17, column 7.
  return CellText(grid, 6 * (r - 1) + 1 + bet, c + 2);
}
// Same order as the bet rows in each block, so kWin..kExacta can be added to a block's first row.
enum { kWin, kPlace, kBracket, kQuinella, kWide, kExacta };

// Always builds in final mode; the second and third records default to empty views, which leaves
// out their bets.
PageDocPtr Build(const RecordBuilder& odds, std::string_view odds2 = {},
                 std::string_view odds3 = {}) {
  return BuildOddsPage(OddsMode::kFinal, odds.view(), odds2, odds3);
}

// The second record alone cannot make a page: without the main record the builder returns null.
TEST(OddsPage, NoMainRecordNoPage) {
  const RecordBuilder odds2(kOdds2Size);
  EXPECT_EQ(BuildOddsPage(OddsMode::kForecast, {}, odds2.view(), {}), nullptr);
}

TEST(OddsPage, HeadingCells) {
  const auto doc = Build(Odds(12));
  ASSERT_NE(doc, nullptr);
  const PageTable& heading = *PageTables(*doc).at(0);
  EXPECT_EQ(heading.rows, 2);
  // Two columns, 16 and 66 characters wide: the race's place and number on the left, the title on
  // the right.
  EXPECT_EQ(heading.col_chars, (std::vector<int32_t>{16, 66}));
  EXPECT_EQ(CellText(heading, 0, 0), Cp932("５回中山８日目11Ｒ"));
  EXPECT_EQ(CellText(heading, 0, 1), Cp932("第69回 有馬記念(Ｇ２)"));
  // No course part: the conditions and the runner count two blanks apart
  // beyond the conditions' own separators.
  EXPECT_EQ(CellText(heading, 1, 0), Cp932("2024年12月22日 サラ３歳以上オープン     12頭"));
  // The second heading row's first cell runs out to the right edge of the second column, so the
  // date, conditions and count fill the whole width.
  EXPECT_EQ(heading.Cell(1, 0).rect.right, heading.Cell(1, 1).rect.right);
  EXPECT_EQ(heading.Cell(0, 1).background, PageColour(0));
  EXPECT_EQ(heading.Cell(0, 1).align, int32_t(CellAlign::kLeft));
}

// Both a blank grade and an empty name drop the mark; with no name the edition and its trailing
// blank still show.
TEST(OddsPage, GradeMarkOnlyBesideARaceName) {
  const struct {
    char grade;
    const char* name;
    const char* title;
  } cases[] = {
      {'1', "有馬記念", "第69回 有馬記念(Ｇ２)"},
      {' ', "有馬記念", "第69回 有馬記念"},
      {'0', "", "第69回 "},
  };
  for (const auto& c : cases) {
    const auto doc = Build(Odds(8, c.grade, c.name));
    EXPECT_EQ(CellText(*PageTables(*doc).at(0), 0, 1), Cp932(c.title)) << c.grade;
  }
}

// Twelve runners give 6 * 12 + 1 = 73 rows and 12 + 3 = 15 columns: frame, runner, bet name and
// one column a runner.
TEST(OddsPage, GridOfTwelveRunners) {
  const auto doc = Build(Odds(12));
  const PageTable& grid = *PageTables(*doc).at(1);
  EXPECT_EQ(grid.rows, 73);
  EXPECT_EQ(grid.cols, 15);
  EXPECT_EQ(grid.col_chars[0], 2);
  EXPECT_EQ(grid.col_chars[2], 5);
  EXPECT_EQ(grid.col_chars[14], 11);
  EXPECT_EQ(CellText(grid, 0, 0), Cp932("枠"));
  EXPECT_EQ(CellText(grid, 0, 2), Cp932("式別"));
  EXPECT_EQ(CellText(grid, 0, 14), "12");
  // Runner 12's column heading takes the colour of runner 12's frame, 8.
  EXPECT_EQ(grid.Cell(0, 14).background, FrameColour(8));
  // Frames for a field of twelve as FrameOfHorse allots them.
  const int frames[] = {1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 8};
  const char* bets[] = {"単勝", "複勝", "枠連", "馬連", "WIDE", "馬単"};
  for (int r = 1; r <= 12; ++r) {
    const int32_t first = 6 * (r - 1) + 1;
    EXPECT_EQ(CellText(grid, first, 0), std::to_string(frames[r - 1])) << r;
    for (int bet = 0; bet < 6; ++bet) {
      if (bet > 0) {
        EXPECT_EQ(CellText(grid, first + bet, 0), "");
      }
      EXPECT_EQ(CellText(grid, first + bet, 1), std::to_string(r));
      EXPECT_EQ(CellText(grid, first + bet, 2), Cp932(bets[bet]));
      EXPECT_EQ(grid.Cell(first + bet, 2).background, FrameColour(frames[r - 1]));
      EXPECT_EQ(grid.Cell(first + bet, 2).align, int32_t(CellAlign::kCentre));
    }
  }
  // Runner 3's block: the pair rows are set in the other runners' columns;
  // runner 3's own column stays unset in them only.
  for (int bet = kWin; bet <= kExacta; ++bet) EXPECT_TRUE(grid.Cell(6 * 2 + 1 + bet, 4 + 2).used);
  // Column 5 is runner 3's own column: its win and place rows are set, while its pair rows are
  // not.
  EXPECT_TRUE(grid.Cell(6 * 2 + 1 + kWin, 5).used);
  EXPECT_TRUE(grid.Cell(6 * 2 + 1 + kPlace, 5).used);
  for (int bet : {kBracket, kQuinella, kWide, kExacta}) {
    EXPECT_FALSE(grid.Cell(6 * 2 + 1 + bet, 3 + 2).used) << bet;
  }
}

TEST(OddsPage, GridCellsShowTheirBets) {
  RecordBuilder odds = Odds(16);
  // "*****" shows a mark and "00000" shows nothing, so the cells of runners 2 and 3 differ even
  // though both are set.
  odds.Raw(Win(1), "00035").Raw(Win(2), "*****").Raw(Win(3), "00000").Raw(Win(16), "12345");
  // For sixteen runners FrameOfHorse puts runners 1 and 2 both in frame 1, so the 1-1 entry
  // appears between them.
  odds.Raw(BracketQuinella(0), "00071");       // frames 1-1: runners 1 and 2 of sixteen
  odds.Raw(BracketQuinella(9), "00123");       // frames 2-3
  odds.Raw(Quinella(0), "0000456");            // 1-2
  odds.Raw(Quinella(17 + 16 + 1), "0009876");  // 3-5
  RecordBuilder odds2(kOdds2Size);
  // Runner 2's low end is zero and runner 3's high end is blank; OddsRangeText gives nothing for
  // either, so only runner 1 shows a range.
  odds2.Raw(Place(1), "012018").Raw(Place(2), "000018").Raw(Place(3), "012   ");
  odds2.Raw(Wide(0), "0001500023");        // 1-2
  odds2.Raw(Exacta(4 * 17 + 2), "00777");  // 5 first, 3 second
  odds2.Raw(Exacta(2 * 17 + 3), "00333");  // 3 first, 5 second
  const auto doc = Build(odds, odds2.view());
  const PageTable& grid = *PageTables(*doc).at(1);
  // Win and place hold one value per runner and do not depend on the block's runner, so the same
  // texts appear in every block.
  for (int r : {1, 7, 16}) {  // every block repeats the win row
    EXPECT_EQ(GridText(grid, r, kWin, 1), "3.5");
    EXPECT_EQ(GridText(grid, r, kWin, 2), Cp932("※"));
    EXPECT_EQ(GridText(grid, r, kWin, 3), "");
    EXPECT_EQ(GridText(grid, r, kWin, 16), "1234.5");
    EXPECT_EQ(GridText(grid, r, kPlace, 1), "1.2-1.8");
    EXPECT_EQ(GridText(grid, r, kPlace, 2), "");
    EXPECT_EQ(GridText(grid, r, kPlace, 3), "");
  }
  // Row 1, column 3 is runner 1's win cell in the first block: right-aligned on the plain page
  // colour, unlike the frame-coloured bet names.
  EXPECT_EQ(grid.Cell(1, 3).align, int32_t(CellAlign::kRight));
  EXPECT_EQ(grid.Cell(1, 3).background, PageColour(0));
  EXPECT_EQ(GridText(grid, 1, kBracket, 2), "7.1");
  EXPECT_EQ(GridText(grid, 2, kBracket, 1), "7.1");
  EXPECT_EQ(GridText(grid, 3, kBracket, 5), "12.3");  // runners 3 and 5: frames 2 and 3
  EXPECT_EQ(GridText(grid, 5, kBracket, 3), "12.3");
  EXPECT_EQ(GridText(grid, 1, kQuinella, 2), "45.6");
  EXPECT_EQ(GridText(grid, 2, kQuinella, 1), "45.6");
  EXPECT_EQ(GridText(grid, 5, kQuinella, 3), "987.6");
  EXPECT_EQ(GridText(grid, 1, kWide, 2), "1.5-2.3");
  EXPECT_EQ(GridText(grid, 2, kWide, 1), "1.5-2.3");
  EXPECT_EQ(GridText(grid, 3, kExacta, 5), "77.7");  // 5 first, 3 second
  EXPECT_EQ(GridText(grid, 5, kExacta, 3), "33.3");
}

// Without a second record only the heading and the grid are built; the place, wide and exacta rows
// stay empty while the win row still shows.
TEST(OddsPage, WithoutSecondRecordTheSecondBetsAreEmpty) {
  RecordBuilder odds = Odds(8);
  odds.Raw(Win(1), "00035");
  const auto doc = Build(odds);
  const auto tables = PageTables(*doc);
  ASSERT_EQ(tables.size(), 2u) << "no axis tables";
  EXPECT_EQ(GridText(*tables[1], 2, kWin, 1), "3.5");
  EXPECT_EQ(GridText(*tables[1], 2, kPlace, 1), "");
  EXPECT_EQ(GridText(*tables[1], 2, kWide, 1), "");
  EXPECT_EQ(GridText(*tables[1], 2, kExacta, 1), "");
}

// Eight axis tables, one per runner: 2 heading rows plus 2 rows per runner give 18 rows, and 2
// label columns plus 8 runner columns give 10.
TEST(OddsPage, AxisTablesOfEightRunners) {
  RecordBuilder odds2(kOdds2Size);
  odds2.Raw(Trio(0), "0001234");  // 1-2-3
  RecordBuilder odds3(kOdds3Size);
  odds3.Raw(Trifecta(16), "0000005678");                // 1, 3, 2
  odds3.Raw(Trifecta(17 * 16 * 2 + 16), "0000009999");  // 3, 2, 1
  const auto doc = Build(Odds(8), odds2.view(), odds3.view());
  const auto tables = PageTables(*doc);
  ASSERT_EQ(tables.size(), 2u + 8u);
  for (int a = 0; a < 8; ++a) {
    const PageTable& axis = *tables[2 + size_t(a)];
    EXPECT_EQ(axis.rows, 18);
    EXPECT_EQ(axis.cols, 10);
    EXPECT_EQ(axis.col_chars, (std::vector<int32_t>{2, 4, 11, 11, 11, 11, 11, 11, 11, 11}));
    EXPECT_EQ(CellText(axis, 0, 0), Cp932("軸(1):") + std::to_string(a + 1));
    // The title cell spans to the last column's right edge and is coloured by the axis runner's
    // frame.
    EXPECT_EQ(axis.Cell(0, 0).rect.right, axis.Cell(0, 9).rect.right);
    EXPECT_EQ(axis.Cell(0, 0).background, FrameColour(a + 1));
    EXPECT_EQ(axis.Cell(0, 0).align, int32_t(CellAlign::kLeft));
  }
  const PageTable& first = *tables[2];
  EXPECT_EQ(CellText(first, 1, 0), Cp932("馬"));
  EXPECT_EQ(CellText(first, 1, 1), Cp932("式別"));
  EXPECT_EQ(CellText(first, 1, 2 + 7), "8");
  // Row 2 + 2 * (k - 1) is the trio row of runner k and the row after it is the trifecta row;
  // column 2 + (k - 1) is runner k.
  EXPECT_EQ(CellText(first, 2 + 2 * 2, 0), "3");
  EXPECT_EQ(CellText(first, 2 + 2 * 2, 1), Cp932("連複"));
  EXPECT_EQ(CellText(first, 3 + 2 * 2, 1), Cp932("連単"));
  // Axis 1, column runner 2, row runner 3: the trio 1-2-3, the trifecta 1, 2, 3.
  EXPECT_EQ(CellText(first, 2 + 2 * 2, 2 + 1), "123.4");
  // The trio ignores order, so swapping row and column shows the same odds.
  EXPECT_EQ(CellText(first, 2 + 2 * 1, 2 + 2), "123.4");  // column 3, row 2
  EXPECT_EQ(CellText(first, 3 + 2 * 1, 2 + 2), "567.8");  // 1, 3, 2
  EXPECT_EQ(CellText(first, 3 + 2 * 2, 2 + 1), "");       // 1, 2, 3 has none
  const PageTable& third = *tables[2 + 2];
  // Axis 3's table shows the same unordered trio from runner 3's side.
  EXPECT_EQ(CellText(third, 2 + 2 * 0, 2 + 1), "123.4");  // 3-2-1 is the trio 1-2-3
  EXPECT_EQ(CellText(third, 3 + 2 * 0, 2 + 1), "999.9");  // 3, 2, 1
  // Cells where two runners are the same stay unset.
  EXPECT_FALSE(first.Cell(2, 2).used);
  EXPECT_FALSE(first.Cell(2 + 2 * 3, 2 + 3).used);
  EXPECT_FALSE(first.Cell(3, 2 + 4).used);
}

// A third record without a second still gives one axis table per runner; only the trifecta rows
// are filled.
TEST(OddsPage, ThirdRecordAloneStillMakesTheAxisTables) {
  RecordBuilder odds3(kOdds3Size);
  odds3.Raw(Trifecta(0), "0000001000");
  const auto doc = Build(Odds(5), {}, odds3.view());
  const auto tables = PageTables(*doc);
  ASSERT_EQ(tables.size(), 2u + 5u);
  EXPECT_EQ(CellText(*tables[2], 2 + 2 * 2, 2 + 1), "");  // 連複
  EXPECT_EQ(CellText(*tables[2], 3 + 2 * 2, 2 + 1), "100.0");
}

// One set of matrices serves every page: a race without a second record
// shows none of the previous race's place odds.
TEST(OddsPage, NoOddsCarryOverFromThePreviousPage) {
  // The assert proves that the first build filled the place cell, so the empty cell in the next
  // build means the value was cleared and was never set.
  RecordBuilder odds2(kOdds2Size);
  odds2.Raw(Place(1), "012018");
  ASSERT_EQ(GridText(*PageTables(*Build(Odds(8), odds2.view())).at(1), 1, kPlace, 1), "1.2-1.8");
  EXPECT_EQ(GridText(*PageTables(*Build(Odds(8))).at(1), 1, kPlace, 1), "");
}

// A runner count beyond the eighteen the records cover is held to eighteen;
// a count that reads as nothing gives the heading row alone.
TEST(OddsPage, RunnerCountsHeldToTheRecords) {
  // Counts above eighteen build 109 rows, 21 columns and 18 axis tables. A blank, negative or zero
  // count gives only the heading row and the three label columns, and no axis tables even though a
  // second record is given.
  const struct {
    const char* count;
    int32_t grid_rows, grid_cols;
    size_t axis_tables;
  } cases[] = {
      {"99", 6 * 18 + 1, 18 + 3, 18},
      {"19", 6 * 18 + 1, 18 + 3, 18},
      {"  ", 1, 3, 0},
      {"-3", 1, 3, 0},
      {"00", 1, 3, 0},
  };
  const RecordBuilder odds2(kOdds2Size);
  for (const auto& c : cases) {
    RecordBuilder odds = Odds(1);
    // Writes over the count that Odds(1) wrote, so the raw text decides the field size.
    odds.Raw(kOddsRaceHeading.runners, c.count);
    const auto doc = Build(odds, odds2.view());
    ASSERT_NE(doc, nullptr) << c.count;
    const auto tables = PageTables(*doc);
    ASSERT_EQ(tables.size(), 2 + c.axis_tables) << c.count;
    EXPECT_EQ(tables[1]->rows, c.grid_rows) << c.count;
    EXPECT_EQ(tables[1]->cols, c.grid_cols) << c.count;
  }
}

// Records cut short or filled with junk, held in exactly sized buffers so a
// read past them is caught: the page is built from what they hold.
TEST(OddsPage, ShortAndJunkRecordsBuild) {
  const std::string full = Odds(18).Raw(Win(1), "00035").bytes();
  // 166 bytes reach to the end of Win(1) at 161..165 and stop where Win(2) starts, so runner 1
  // shows 3.5 and runner 2 shows nothing.
  const ExactBuffer heading_only(std::string_view(full).substr(0, 166));
  // 20 bytes end before the runner count, which then reads as nothing, so the grid keeps only its
  // heading row.
  const ExactBuffer key_only(std::string_view(full).substr(0, 20));
  const ExactBuffer junk2(std::string(kOdds2Size, '\xff'));
  const ExactBuffer short3(std::string(200, '9'));
  const ExactBuffer one_byte("*");

  // A second record, even one of junk, still gives the eighteen axis tables in forecast mode.
  const auto cut = BuildOddsPage(OddsMode::kForecast, heading_only.view(), junk2.view(), {});
  ASSERT_NE(cut, nullptr);
  const auto tables = PageTables(*cut);
  ASSERT_EQ(tables.size(), 2u + 18u);
  EXPECT_EQ(GridText(*tables[1], 1, kWin, 1), "3.5");
  EXPECT_EQ(GridText(*tables[1], 1, kWin, 2), "");
  EXPECT_EQ(GridText(*tables[1], 1, kPlace, 1), "");  // 0xFF bytes read as no number

  const auto bare =
      BuildOddsPage(OddsMode::kFinal, key_only.view(), one_byte.view(), short3.view());
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(PageTables(*bare).at(1)->rows, 1);

  // A one-byte main record still lays out a page of some height.
  const auto starred = BuildOddsPage(OddsMode::kFinal, one_byte.view(), {}, {});
  ASSERT_NE(starred, nullptr);
  EXPECT_GT(PageDocHeight(starred.get()), 0);
}

}  // namespace
}  // namespace ruv
