// The race card's per-horse grid from hand-made records: which horse each
// runner gets, how many cells a row has, the texts, colours and backgrounds
// of the runner and past-race cells, and horse blocks cut short.
#include "viewer/engine/pages/race_card/horse_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/record_builder.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/horse/horse_fields.h"
#include "viewer/engine/pages/race_card/race_card_fields.h"
#include "viewer/engine/pages/race_card/race_card_page.h"

namespace ruv {
namespace {

using engine_test::Cp932;
using engine_test::ExactBuffer;
using engine_test::RecordBuilder;
using H = HorseFields;
using P = PastRaceFields;

// The race record and each runner record are this many bytes; Build cuts the concatenated runner
// bytes into records of kRunnerSize.
constexpr size_t kRaceSize = 848, kRunnerSize = 1000;
// The same key bytes are written at offset 0 of the race record and of every runner record built
// here.
constexpr const char* kKey = "05202405081120241222";

// The two-digit number written at offset 337 is the runner count the page is told to expect; Build
// passes the number of runner records it is given.
RecordBuilder Race(int runners) {
  RecordBuilder race(kRaceSize);
  race.Raw(0, kKey).Text(28, "有馬記念").Raw(72, "1").Number(337, 2, runners);
  return race;
}

// The frame is derived from the number as (number + 1) / 2, so runners 1 and 2 share frame 1 and
// runner 3 gets frame 2. The id at offset 25 is matched against the id at offset 0 of each horse
// record.
RecordBuilder Runner(int number, const std::string& horse_id) {
  RecordBuilder runner(kRunnerSize);
  runner.Raw(0, kKey).Number(22, 1, (number + 1) / 2).Number(23, 2, number).Raw(25, horse_id);
  // The weight "570" at 148 shows in the jockey cell as " 57.0 ", and the trainer text at 211
  // becomes that cell's fourth text row.
  runner.Text(32, "ランナー").Raw(148, "570").Text(156, "武　豊").Text(211, "友道　康夫");
  // The three digits at 739 show in the marks cell as "  12.3", with one decimal place.
  runner.Raw(739, "123");
  return runner;
}

// A past race won by a length, with every field the cell shows set.
RecordBuilder PastRace() {
  RecordBuilder entry(P::kSize);
  // Traced in PastRaceCellOfAWinner: place 05, meeting 04 and day 08 give "4中山8", and month 11 and
  // day 24 give "11･24". The class 00004 at 100 with grade 0 at 73 gives Ｇ１.
  entry.Raw(0, "05").Raw(6, "04").Raw(8, "08").Raw(16, "11").Raw(18, "24").Raw(25, "0");
  entry.Text(59, "ＪＣ").Raw(73, "0").Raw(100, "00004").Raw(115, "1103");
  // Distance 2400 and course 1103 give "2400芝内Ｄ", with the byte at 25 set to 0. A field of 18 with
  // 00 withdrawn gives "1/18"; writing "02" at 125 makes it "1/16".
  entry.Raw(119, "2400").Raw(123, "18").Raw(125, "00").Raw(127, "1").Raw(129, "0");
  // Weight 580 reads 58.0, and body weight 480 with change +12 reads "480(+12)". The 105 at 251
  // opens the fifth text row.
  entry.Raw(152, "03").Raw(242, "580").Raw(245, "480").Raw(248, "+12").Raw(251, "105");
  // Finish 01 at 366 gives the first-place background and puts the time behind before the other
  // horse's name. The time 2237 at 374 shows as written.
  entry.Text(291, "武豊").Raw(358, "0").Raw(359, "02").Raw(366, "01").Raw(374, "2237");
  // Time behind 005 reads 0.5, and the splits 360 and 335 read 前36.0 and 後33.5. The corners
  // 03030201 read as four two-digit places, [ 3][ 3][ 2][ 1].
  entry.Raw(381, "005").Raw(384, "360").Raw(387, "335").Raw(390, "03030201");
  entry.Text(516, "イクイノックス");
  return entry;
}

// Past races are written back to back from H::kPastRace, the k-th at H::kPastRace + k * P::kSize.
// Slots left unwritten count as absent, so a horse built with none gets a row of the six runner
// cells only.
RecordBuilder Horse(const std::string& id, const std::string& name,
                    const std::vector<std::string>& past_races = {}) {
  RecordBuilder horse(H::kSize);
  horse.Raw(0, id).Text(H::kName, name).Raw(H::kSex, "0").Raw(H::kAge, "05");
  horse.Text(H::kSire, "ハーツクライ").Text(H::kDam, "ダストアンドダイヤモンズ");
  horse.Text(H::kOwner, "キーファーズ").Text(H::kBreederShort, "ノーザンＦ");
  // Each field holds four two-digit counts: "01020304" shows as " 芝右： 1- 2- 3- 4 " and "00051000"
  // as " 脚質： 0- 5-10- 0 ".
  horse.Raw(H::kTurfRight, "01020304").Raw(H::kStyle, "00051000");
  for (size_t k = 0; k < past_races.size(); ++k) {
    horse.Raw(H::kPastRace + k * P::kSize, past_races[k]);
  }
  return horse;
}

// The texts of a cell document, one string per row, blank rows left out.
std::vector<std::string> RowTexts(const PageDoc& doc) {
  // Items other than PageText are skipped. Because textless rows are dropped, an index such as
  // at(1) counts text rows only; a row of spaces is kept, since its text is not empty.
  std::vector<std::string> rows;
  for (const PageRow& row : doc.rows) {
    std::string text;
    for (const auto& item : row.items) {
      if (const auto* t = std::get_if<PageText>(item.get())) text += t->text;
    }
    if (!text.empty()) rows.push_back(text);
  }
  return rows;
}

// The first text item of a cell whose text is `text`.
const PageText* FindText(const PageDoc& doc, std::string_view text) {
  // Only a whole item matching exactly counts, so a text spread over several items is not found;
  // the result is null when nothing matches.
  for (const PageRow& row : doc.rows) {
    for (const auto& item : row.items) {
      const auto* t = std::get_if<PageText>(item.get());
      if (t != nullptr && t->text == text) return t;
    }
  }
  return nullptr;
}

// Each test builds one page through Build and reads its first grid. The records stay in runners_
// and horses_, and the page in doc_, so a test can also replace them and call BuildRaceCardPage
// itself.
class HorseGridTest : public ::testing::Test {
 protected:
  // A page of the given runners and the horse records back to back.
  const PageGrid& Build(const std::vector<RecordBuilder>& runners,
                        const std::vector<RecordBuilder>& horses) {
    // Both strings are emptied first, so a second Build in one test does not append to the first
    // page's records.
    runners_.clear();
    horses_.clear();
    for (const RecordBuilder& r : runners) runners_ += r.bytes();
    for (const RecordBuilder& h : horses) horses_ += h.bytes();
    doc_ = BuildRaceCardPage(Race(int(runners.size())).view(), RecordSpan(runners_, kRunnerSize),
                             RecordSpan(horses_, H::kSize));
    // EXPECT is used rather than ASSERT because a gtest ASSERT can only return from a void
    // function. A missing page or grid yields the empty kNone grid, and Cell's at() then throws on
    // its empty rows, which fails the test.
    EXPECT_NE(doc_, nullptr);
    const PageGrid* grid = doc_ ? engine_test::FirstPageGrid(*doc_) : nullptr;
    EXPECT_NE(grid, nullptr);
    static const PageGrid kNone;
    return grid ? *grid : kNone;
  }

  // The cell's document is dereferenced, so the cell must lie within the row's cell_count; the
  // places past it have no document, as PastRaceCountTest checks.
  static const PageDoc& Cell(const PageGrid& grid, int row, int cell) {
    return *grid.rows.at(size_t(row)).cells.at(size_t(cell)).doc;
  }

  std::string runners_, horses_;
  PageDocPtr doc_;
};

TEST_F(HorseGridTest, HorsesAreFoundByTheirIdNotByPosition) {
  // The horse records come in the reverse order of the runners, so matching by position would swap
  // the names. The second text row of the profile cell, cell 3, is the horse name.
  const PageGrid& grid =
      Build({Runner(1, "2019001"), Runner(2, "2019002")},
            {Horse("2019002", "ドウデュース"), Horse("2019001", "イクイノックス")});
  ASSERT_EQ(grid.row_count, 2);
  EXPECT_EQ(RowTexts(Cell(grid, 0, 3)).at(1), Cp932("  イクイノックス "));
  EXPECT_EQ(RowTexts(Cell(grid, 1, 3)).at(1), Cp932("  ドウデュース "));
}

TEST_F(HorseGridTest, ARunnerWhoseHorseIsMissingKeepsItsRunnerCellsOnly) {
  // Runner 2's id has no horse record, so its row keeps the six runner cells. Runners 1 and 3 each
  // add one past-race cell, reaching seven.
  const PageGrid& grid = Build({Runner(1, "2019001"), Runner(2, "2019999"), Runner(3, "2019003")},
                               {Horse("2019001", "イクイノックス", {PastRace().bytes()}),
                                Horse("2019003", "リバティアイランド", {PastRace().bytes()})});
  ASSERT_EQ(grid.row_count, 3);
  EXPECT_EQ(grid.rows[1].cell_count, 6);
  // The profile reads blank; the runner's own cells are still filled.
  EXPECT_EQ(RowTexts(Cell(grid, 1, 3)).at(1), Cp932("    "));
  // Cell 2's second text row is the runner number, filled from the runner record alone.
  EXPECT_EQ(RowTexts(Cell(grid, 1, 2)).at(1), "  2 ");
  EXPECT_EQ(RowTexts(Cell(grid, 2, 3)).at(1), Cp932("  リバティアイランド "));
  EXPECT_EQ(grid.rows[2].cell_count, 7);
}

TEST_F(HorseGridTest, TheFirstRunnersHorseDecidesBetweenGridAndTable) {
  // When the first runner's horse is found, the page has a grid and only the heading and prize
  // tables.
  Build({Runner(1, "2019001")}, {Horse("2019001", "イクイノックス")});
  EXPECT_TRUE(engine_test::PageTables(*doc_).size() == 2u) << "heading and prizes only";

  // The members are set directly and the page is built here, because Build would report the
  // missing grid as a failure. The first runner's id now matches no horse record.
  runners_ = Runner(1, "2019009").bytes();
  horses_ = Horse("2019001", "イクイノックス").bytes();
  doc_ = BuildRaceCardPage(Race(1).view(), RecordSpan(runners_, kRunnerSize),
                           RecordSpan(horses_, H::kSize));
  ASSERT_NE(doc_, nullptr);
  EXPECT_EQ(engine_test::FirstPageGrid(*doc_), nullptr);
  // Without a grid, the runners are shown as a third table instead.
  EXPECT_EQ(engine_test::PageTables(*doc_).size(), 3u) << "the runner table";
}

// Rows end at the first absent past race; the grid is as wide as its
// longest row, the shorter rows' places left without a document.
struct PastRaceCount {
  const char* name;
  // The number of past races the first horse gets, and the cell count its row should then have.
  size_t present;
  int cells;
};
// gtest prints a parameter through this PrintTo, so a failing case shows its name rather than raw
// bytes.
void PrintTo(const PastRaceCount& c, std::ostream* os) { *os << c.name; }

class PastRaceCountTest : public HorseGridTest,
                          public ::testing::WithParamInterface<PastRaceCount> {};

TEST_P(PastRaceCountTest, RowHasSixRunnerCellsAndOnePerPastRace) {
  // The second horse always has five past races, so the grid is 6 + 5 = 11 columns whatever the
  // first row holds.
  std::vector<std::string> races(GetParam().present, PastRace().bytes());
  const PageGrid& grid =
      Build({Runner(1, "2019001"), Runner(2, "2019002")},
            {Horse("2019001", "イクイノックス", races),
             Horse("2019002", "ドウデュース", std::vector<std::string>(5, PastRace().bytes()))});
  EXPECT_EQ(grid.rows[0].cell_count, GetParam().cells);
  EXPECT_EQ(grid.cols, 11);
  // Every place from the row's own cell count up to the grid width must have no document.
  for (int i = GetParam().cells; i < grid.cols; ++i) {
    EXPECT_EQ(grid.rows[0].cells.at(size_t(i)).doc, nullptr) << "cell " << i;
  }
}

// Each count is six runner cells plus one per past race: 0 gives 6, 2 gives 8 and 5 gives 11.
INSTANTIATE_TEST_SUITE_P(Rows, PastRaceCountTest,
                         ::testing::Values(PastRaceCount{"None", 0, 6}, PastRaceCount{"Two", 2, 8},
                                           PastRaceCount{"All", 5, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HorseGridTest, AGapEndsThePastRacesOfARow) {
  // The second slot is all spaces, so the row stops after the first past race at 6 + 1 = 7 cells,
  // and the third race is never shown.
  std::vector<std::string> races{PastRace().bytes(), std::string(P::kSize, ' '),
                                 PastRace().bytes()};
  const PageGrid& grid = Build({Runner(1, "2019001")}, {Horse("2019001", "イクイノックス", races)});
  EXPECT_EQ(grid.rows[0].cell_count, 7);
}

TEST_F(HorseGridTest, RunnerCellsShowRatingMarkFrameAndJockey) {
  // Runner 3 is in frame (3 + 1) / 2 = 2, which gives the marks cell its 0xD2D2D2 background.
  RecordBuilder runner = Runner(3, "2019001");
  runner.Raw(254, "9").Raw(204, "2").Raw(205, "1");
  const PageGrid& grid = Build({runner}, {Horse("2019001", "イクイノックス")});
  const PageDoc& marks = Cell(grid, 0, 0);
  // The rating 123 from offset 739 reads 12.3.
  EXPECT_EQ(RowTexts(marks).at(1), "  12.3");
  const PageText* cancelled = FindText(marks, Cp932("取消"));
  ASSERT_NE(cancelled, nullptr);
  // The cancelled mark's colour and font are checked apart from its text.
  EXPECT_EQ(cancelled->colour, PageColour(13));
  EXPECT_EQ(cancelled->font, PageFont(1, 0, 1, 1));
  EXPECT_EQ(marks.background, 0xD2D2D2u) << "frame 2 of runner 3";
  EXPECT_EQ(RowTexts(Cell(grid, 0, 1)).at(2), Cp932(" 黒"));
  const PageDoc& jockey = Cell(grid, 0, 5);
  const PageText* name = FindText(jockey, Cp932("△武　豊"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->font, PageFont(0, 0, 1, 1)) << "bold for the jockey flag";
  // The weight 570 from offset 148 reads 57.0 on the jockey cell's third text row.
  EXPECT_EQ(RowTexts(jockey).at(2), " 57.0 ");
  EXPECT_EQ(RowTexts(jockey).at(3), Cp932(" 友道　康夫 "));
}

TEST_F(HorseGridTest, ProfileAndAptitudeCells) {
  const PageGrid& grid = Build({Runner(1, "2019001")}, {Horse("2019001", "イクイノックス")});
  const std::vector<std::string> profile = RowTexts(Cell(grid, 0, 3));
  // A result of 1 from find means the sire name starts right after one leading space. Sex code 0
  // reads 牡, and age 05 reads "5歳".
  EXPECT_EQ(profile.at(0).find(Cp932("ハーツクライ　牡 5歳 ")), 1u);
  // The owner and the short breeder name share the fifth text row, joined by a full-width space.
  EXPECT_EQ(profile.at(4), Cp932(" キーファーズ　ノーザンＦ "));
  const std::vector<std::string> aptitude = RowTexts(Cell(grid, 0, 4));
  EXPECT_EQ(aptitude.at(0), Cp932(" 芝右： 1- 2- 3- 4 "));
  EXPECT_EQ(aptitude.at(4), Cp932(" 脚質： 0- 5-10- 0 "));
}

TEST_F(HorseGridTest, PastRaceCellOfAWinner) {
  const PageGrid& grid =
      Build({Runner(1, "2019001")}, {Horse("2019001", "イクイノックス", {PastRace().bytes()})});
  // Cell 6 is the first past race, right after the six runner cells.
  const PageDoc& cell = Cell(grid, 0, 6);
  const std::vector<std::string> rows = RowTexts(cell);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], Cp932(" 4中山8 11･24 ＪＣ      Ｇ１  1/18 "));
  EXPECT_EQ(rows[1], Cp932(" 2400芝内Ｄ 2237 武豊     58.0  ◎ "));
  EXPECT_EQ(rows[2], Cp932(" Ｍ 前36.0 後33.5 [ 3][ 3][ 2][ 1] "));
  // The winner's time behind, 005 read as 0.5, comes before the other horse's name;
  // BeatenHorseNamesTheWinnerFirst shows the reverse order.
  EXPECT_EQ(rows[3], Cp932(" 0.5イクイノックス   480(+12) 3G 2 "));
  EXPECT_EQ(rows[4].substr(0, 6), " 105  ");
  // Finish 01 gives this background; FinishBackgroundTest covers the other finishes.
  EXPECT_EQ(cell.background, 0xEEEEFFu);
  // Place 05 is a central race, so its class text takes colour 18.
  EXPECT_EQ(FindText(cell, Cp932("ＪＣ      Ｇ１"))->colour, PageColour(18));
}

// Variations of one past race, each changing a few fields.
struct PastRaceCase {
  const char* name;
  // Each pair is written over PastRace at its offset in the given order, so a later pair wins
  // where two overlap.
  std::vector<std::pair<size_t, std::string>> fields;  // offset, bytes
  // The index among text rows, counted as RowTexts counts them.
  size_t row;
  const char* expected;  // UTF-8, the whole row
};
void PrintTo(const PastRaceCase& c, std::ostream* os) { *os << c.name; }

class PastRaceCellTest : public HorseGridTest,
                         public ::testing::WithParamInterface<PastRaceCase> {};

TEST_P(PastRaceCellTest, RowText) {
  // Worked cases: 998 at 381 reads as no time behind, 0.0. Finish 02 puts the other horse's name
  // first, and 02 withdrawn turns 1/18 into 1/16. In the two cut cases, the character that would
  // cross a column edge is dropped whole and padded, keeping later columns aligned.
  RecordBuilder entry = PastRace();
  for (const auto& [offset, bytes] : GetParam().fields) entry.Raw(offset, bytes);
  const PageGrid& grid =
      Build({Runner(1, "2019001")}, {Horse("2019001", "イクイノックス", {entry.bytes()})});
  // at(row) throws when the cell has fewer text rows, which fails the case.
  EXPECT_EQ(RowTexts(Cell(grid, 0, 6)).at(GetParam().row), Cp932(GetParam().expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cells, PastRaceCellTest, ::testing::Values(
    PastRaceCase{"LocalPlaceHasNoMeetingNumber", {{0, "30"}, {59, "              "}, {100, "  -26"}}, 0,
                 "  三条8 11･24 Ａ    ２    下  1/18 "},
    PastRaceCase{"BeatenHorseNamesTheWinnerFirst", {{366, "02"}}, 3,
                 " イクイノックス0.5   480(+12) 3G 2 "},
    PastRaceCase{"TimeBehindOf998ReadsAsNothing", {{366, "02"}, {381, "998"}}, 3,
                 " イクイノックス0.0   480(+12) 3G 2 "},
    PastRaceCase{"UnchangedBodyWeightShowsTheWeightAlone", {{248, "000"}}, 3,
                 " 0.5イクイノックス   480      3G 2 "},
    PastRaceCase{"BlankBodyWeightChangeShowsTheWeightAlone", {{248, "   "}}, 3,
                 " 0.5イクイノックス   480      3G 2 "},
    PastRaceCase{"NoFinishNoTimeNoWeight", {{366, "00"}, {374, "    "}, {242, "   "}, {358, " "}}, 1,
                 " 2400芝内Ｄ **** 武豊     --.-  　 "},
    PastRaceCase{"WithdrawnHorsesLeaveTheField", {{125, "02"}}, 0,
                 " 4中山8 11･24 ＪＣ      Ｇ１  1/16 "},
    PastRaceCase{"SteeplechaseCourse", {{25, "1"}, {119, "3110"}}, 1,
                 " 3110障2237 武豊     58.0  ◎ "},
    PastRaceCase{"CornerAccidentsAndArrivals", {{390, "31324507"}}, 2,
                 " Ｍ 前36.0 後33.5 落馬中止( 5)[ 7] "},
    PastRaceCase{"BlankOrZeroCornersAreBlanks", {{390, "  000102"}}, 2,
                 " Ｍ 前36.0 後33.5         [ 1][ 2] "},
    // A double-byte character across the 6-byte jockey column and the
    // 16-byte name column is left out whole.
    PastRaceCase{"JockeyCutBetweenCharacters", {{291, "abc\x8a\xbf\x8e\x9a"}}, 1,
                 " 2400芝内Ｄ 2237 abc漢    58.0  ◎ "},
    PastRaceCase{"OtherHorseCutBetweenCharacters",
                 {{516, "abcdefghijklmno\x83\x41\x83\x43" + std::string(11, ' ')}}, 3,
                 " 0.5abcdefghijklmno  480(+12) 3G 2 "}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(HorseGridTest, CornerColoursSayWhatHappened) {
  // The corner codes are those of CornerAccidentsAndArrivals; each of the four texts they give
  // carries its own colour.
  RecordBuilder entry = PastRace();
  entry.Raw(390, "31324507");
  const PageGrid& grid =
      Build({Runner(1, "2019001")}, {Horse("2019001", "イクイノックス", {entry.bytes()})});
  const PageDoc& cell = Cell(grid, 0, 6);
  EXPECT_EQ(FindText(cell, Cp932("落馬"))->colour, PageColour(17));
  EXPECT_EQ(FindText(cell, Cp932("中止"))->colour, PageColour(13));
  EXPECT_EQ(FindText(cell, "( 5)")->colour, PageColour(15));
  EXPECT_EQ(FindText(cell, "[ 7]")->colour, PageColour(19));
}

struct FinishBackground {
  // The finish code written at offset 366, and the background its past-race cell should get.
  const char* finish;
  ColourRef background;
};
void PrintTo(const FinishBackground& c, std::ostream* os) { *os << "finish " << c.finish; }

class FinishBackgroundTest : public HorseGridTest,
                             public ::testing::WithParamInterface<FinishBackground> {};

TEST_P(FinishBackgroundTest, PastRaceCellSitsOnTheColourOfItsFinish) {
  RecordBuilder entry = PastRace();
  entry.Raw(366, GetParam().finish);
  const PageGrid& grid =
      Build({Runner(1, "2019001")}, {Horse("2019001", "イクイノックス", {entry.bytes()})});
  // Finishes 01, 02 and 03 each have a background of their own, while 04 and 00 both get white.
  EXPECT_EQ(Cell(grid, 0, 6).background, GetParam().background);
}

// Case names such as Finish01 come from the code bytes.
INSTANTIATE_TEST_SUITE_P(
    Finishes, FinishBackgroundTest,
    ::testing::Values(FinishBackground{"01", 0xEEEEFF}, FinishBackground{"02", 0xFFEEEE},
                      FinishBackground{"03", 0xEEFFEE}, FinishBackground{"04", 0xFFFFFF},
                      FinishBackground{"00", 0xFFFFFF}),
    [](const auto& info) { return "Finish" + std::string(info.param.finish); });

// The class of a central race is in the name colour, that of a local race
// (place code above 9) in the text colour.
TEST_F(HorseGridTest, ClassColourSaysWhetherTheRaceWasCentral) {
  // Place 30 is above 9, so the second past race counts as local while keeping the same class text
  // as the first.
  RecordBuilder local = PastRace();
  local.Raw(0, "30");
  const PageGrid& grid =
      Build({Runner(1, "2019001")},
            {Horse("2019001", "イクイノックス", {PastRace().bytes(), local.bytes()})});
  // Cell 6 holds the first past race and cell 7 the second; with the same text in both, only the
  // colour tells them apart.
  const PageText* central_class = FindText(Cell(grid, 0, 6), Cp932("ＪＣ      Ｇ１"));
  const PageText* local_class = FindText(Cell(grid, 0, 7), Cp932("ＪＣ      Ｇ１"));
  ASSERT_NE(central_class, nullptr);
  ASSERT_NE(local_class, nullptr);
  EXPECT_EQ(central_class->colour, PageColour(18));
  EXPECT_EQ(local_class->colour, PageColour(19));
  EXPECT_NE(local_class->colour, central_class->colour);
}

TEST_F(HorseGridTest, MeetingTextTakesTheColourOfTheGoing) {
  RecordBuilder entry = PastRace();
  // Going code 5 at offset 129 colours the meeting text 0x00FFFF, including the trailing space in
  // that item.
  entry.Raw(129, "5");
  const PageGrid& grid =
      Build({Runner(1, "2019001")}, {Horse("2019001", "イクイノックス", {entry.bytes()})});
  EXPECT_EQ(FindText(Cell(grid, 0, 6), Cp932("4中山8 "))->colour, 0x00FFFFu);
}

// A horse block whose last record is cut short holds no record there: the
// runner of that horse reads as one whose horse is missing.
TEST_F(HorseGridTest, AHorseCutShortByTheBlockIsMissing) {
  // Two horses are encoded, but the block keeps H::kSize + 1200 bytes: the whole first record and
  // only part of the second.
  runners_ = Runner(1, "2019001").bytes() + Runner(2, "2019002").bytes();
  const std::string horses = Horse("2019001", "イクイノックス", {PastRace().bytes()}).bytes() +
                             Horse("2019002", "ドウデュース", {PastRace().bytes()}).bytes();
  const ExactBuffer block(std::string_view(horses).substr(0, H::kSize + 1200));
  doc_ = BuildRaceCardPage(Race(2).view(), RecordSpan(runners_, kRunnerSize),
                           RecordSpan(block.view(), H::kSize));
  ASSERT_NE(doc_, nullptr);
  const PageGrid* grid = engine_test::FirstPageGrid(*doc_);
  ASSERT_NE(grid, nullptr);
  // Runner 1 finds its horse and gets a past-race cell. Runner 2's partial record is not matched,
  // so that row keeps the six runner cells.
  EXPECT_EQ(grid->rows[0].cell_count, 7);
  EXPECT_EQ(grid->rows[1].cell_count, 6);
}

// A horse record shorter than its size (a view handed over cut short) reads
// blank past its end: the past race cut short shows the fields before the cut.
TEST(HorseGridShortRecord, PastRaceCutShortReadsBlankPastTheEnd) {
  const std::string runner = Runner(1, "2019001").bytes();
  const std::string horse = Horse("2019001", "イクイノックス", {PastRace().bytes()}).bytes();
  // Only the first 300 bytes of the past race survive, and the horse record ends there.
  const ExactBuffer block(std::string_view(horse).substr(0, H::kPastRace + 300));
  PageDocPtr doc = NewPageDoc(0xFFFFFF, 0, 0);
  NewPageRow(doc.get());
  const std::vector<std::string_view> runners{runner};
  // The record size is the block's own length, so the span holds this one record, shorter than
  // H::kSize.
  AddHorseGrid(doc.get(), runners, RecordSpan(block.view(), block.view().size()),
               kRaceCardLayout.grid);
  const PageGrid* grid = engine_test::FirstPageGrid(*doc);
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->rows[0].cell_count, 7);
  const std::vector<std::string> rows = RowTexts(*grid->rows[0].cells[6].doc);
  // The weight (242) is inside, the time (374) and forecast (358) are not.
  EXPECT_EQ(rows.at(1), Cp932(" 2400芝内Ｄ **** 武豊     58.0  　 "));
  // The time behind and the other horse's name lie past the cut and read blank, as 0.0 and spaces.
  // The body weight at 245 and 248 is still shown.
  EXPECT_EQ(rows.at(3), " 0.0                 480(+12) 3G 0 ");
}

}  // namespace
}  // namespace ruv
