// The horse page built from hand-made horse records: the title, profile,
// connections, prizes and notes, the counter tables, the past-race table
// column by column, and the bounds of a short record.
#include "viewer/engine/pages/horse/horse_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/record_builder.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/horse/horse_fields.h"
#include "viewer/engine/pages/horse/horse_page_sections.h"

namespace ruv {
namespace {

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::ExactBuffer;
using engine_test::PageRuleCount;
using engine_test::PageTables;
using engine_test::PageTexts;
using engine_test::RecordBuilder;
using H = HorseFields;
using P = PastRaceFields;

// Where the tables are on the page: title, profile, aptitude, connections,
// pedigree, prizes, eight counter tables, then the past races.
enum TableIndex : size_t {
  kTitle,
  kProfile,
  kAptitude,
  kConnections,
  kPedigree,
  kPrizes,
  // The eight counter tables follow in this order: overall, straight, style, going, turf and dirt
  // distance, directions and local.
  kOverall,
  kStraight,
  kStyle,
  kGoing,
  kTurfDistance,
  kDirtDistance,
  kDirections,
  kLocal,
  kPastRaces,
  // The number of tables a built page must have; checked before TableOf indexes by these values.
  kTableCount
};

// Past-race entries sit back to back from H::kPastRace, each P::kSize bytes long, so k = 2 starts
// at H::kPastRace + 2 * P::kSize.
size_t PastRaceAt(size_t k) { return H::kPastRace + k * P::kSize; }

// A plain past race: Tokyo, 2024 meeting 3 day 5 race 11, 1st of 16 on turf.
void WritePastRace(RecordBuilder& horse, size_t k) {
  const size_t at = PastRaceAt(k);
  // The first 12 bytes are the race key that the meeting cell links by. The appended k ends the
  // date, so entry 0 shows as 2024/ 5/20 and later entries get other days.
  horse.Raw(at, "0420240305112024052" + std::to_string(k));
  horse.Raw(at + P::kSteeplechase, "0").Text(at + P::kShortName, "ダービー");
  horse.Raw(at + P::kGrade, "0").Raw(at + P::kClass, "00004");
  horse.Raw(at + P::kCourse, "1102").Raw(at + P::kDistance, "2400");
  horse.Raw(at + P::kRunners, "16").Raw(at + P::kWithdrawn, "00");
  horse.Raw(at + P::kPace, "1").Raw(at + P::kGoing, "0").Raw(at + P::kFrame, "3");
  horse.Raw(at + P::kNumber, "05").Raw(at + P::kBlinkers, "1").Raw(at + P::kWeight, "570");
  horse.Raw(at + P::kBodyWeight, "486").Raw(at + P::kWeightChange, "+04");
  horse.Raw(at + P::kSpeedIndex, "105").Text(at + P::kJockey, "武豊");
  horse.Raw(at + P::kJockeyMark, "1").Raw(at + P::kPopularity, "02");
  horse.Raw(at + P::kFinish, "01").Raw(at + P::kAccident, "00").Raw(at + P::kArrival, "01");
  horse.Raw(at + P::kTime, "2231").Raw(at + P::kMarginLengths, "00");
  horse.Raw(at + P::kMarginKind, "2").Raw(at + P::kTimeBehind, "002");
  horse.Raw(at + P::kFirst3F, "355").Raw(at + P::kLast3F, "338");
  horse.Raw(at + P::kCorner, "05060403").Raw(at + P::kFourthCornerPath, "2");
  // The workout text starts one byte past its flag; the hidden workout column renders it.
  horse.Raw(at + P::kWorkout, "1").Text(at + P::kWorkout + 1, "5/22");
  horse.Text(at + P::kOtherHorse, "タスティエーラ");
}

// Two past races by default. Each counter value is chosen to be distinct so a test can tell which
// row and column it reached.
RecordBuilder Horse(size_t past_races = 2) {
  RecordBuilder horse(H::kSize);
  horse.Raw(0, "2019104").Text(H::kName, "ドウデュース").Text(H::kSecondName, "Do Deuce");
  horse.Raw(H::kBirthYear, "2019").Raw(H::kBirthMonth, "05").Raw(H::kBirthDay, "07");
  horse.Raw(H::kCoat, "03").Raw(H::kBreed, "01").Raw(H::kBirthplace, "003");
  horse.Raw(H::kMark, "06").Raw(H::kSex, "0").Raw(H::kAge, "05");
  horse.Text(H::kSire, "ハーツクライ").Text(H::kDam, "ダストアンドダイヤモンズ");
  horse.Text(H::kDamSire, "Vindication").Text(H::kDam + H::kPedigreeStride * 2, "Majestically");
  horse.Text(H::kOwner, "キーファーズ").Text(H::kBreeder, "ノーザンファーム");
  horse.Text(H::kAffiliation, "栗東・友道康夫");
  // Prize fields are ten digits wide; the second one, 3000000000, is larger than a signed 32-bit
  // integer can hold.
  horse.Raw(H::kPrize, "0012345678").Raw(H::kPrize + 10, "3000000000");
  horse.Raw(H::kDistanceAptitude, "2").Raw(H::kAptitude, "12 9");
  horse.Raw(H::kUpdateDate, "20241222");
  // Overall counters are three digits each, so "006002001007" shows 6, 2, 1 and 7.
  horse.Raw(H::kOverall, "006002001007").Raw(H::kLocal, "001000000002");
  horse.Raw(H::kExchange, "01020304").Raw(H::kStyle, "00030201");
  horse.Raw(H::kTurfRight, "02010003").Raw(H::kSteeplechase, "00000000");
  // Counter rows are 8 bytes, four two-digit counters each. Offset 8 * 11 fills the twelfth going
  // row (table row 12) and 8 * 7 fills the eighth dirt-distance row (table row 8).
  horse.Raw(H::kGoing + 8 * 11, "09080706").Raw(H::kDirtDistance + 8 * 7, "01000001");
  for (size_t k = 0; k < past_races; ++k) WritePastRace(horse, k);
  return horse;
}

PageDocPtr Build(const RecordBuilder& horse) { return BuildHorsePage(horse.view()); }

const PageTable& TableOf(const PageDoc& doc, TableIndex index) {
  return *PageTables(doc).at(index);
}

// An empty record yields no page at all, not an empty one.
TEST(HorsePage, NoRecordNoPage) { EXPECT_EQ(BuildHorsePage({}), nullptr); }

TEST(HorsePage, TitleProfileAndAptitude) {
  const auto doc = Build(Horse());
  ASSERT_NE(doc, nullptr);
  // Every later lookup by TableIndex relies on this count matching.
  ASSERT_EQ(PageTables(*doc).size(), size_t(kTableCount));
  const PageTable& title = TableOf(*doc, kTitle);
  EXPECT_EQ(title.col_chars, std::vector<int32_t>{65});
  EXPECT_EQ(CellText(title, 0, 0), Cp932("ドウデュース [Do Deuce]"));
  EXPECT_EQ(title.Cell(0, 0).font, PageFont(1, 0, 0, 2));
  EXPECT_EQ(title.font, PageFont(1, 0, 0, 2));

  // The birth month "05" prints unpadded as 5, and the age "05" prints as " 5".
  EXPECT_EQ(CellText(TableOf(*doc, kProfile), 0, 0), Cp932("牡 5歳2019/5/7生 鹿 (外)(サラ)"));
  const PageTable& aptitude = TableOf(*doc, kAptitude);
  EXPECT_EQ(aptitude.col_chars, (std::vector<int32_t>{6, 2, 6, 2, 6, 2, 6, 2}));
  const char* cells[] = {"平地重", "◎", "平地ダ", "○", "障害重", "　", "障害ダ", "　"};
  for (int32_t col = 0; col < 8; ++col) {
    EXPECT_EQ(CellText(aptitude, 0, col), Cp932(cells[col])) << col;
    // The labels in even columns take background colour 3; the marks in odd columns take colour 0.
    EXPECT_EQ(aptitude.Cell(0, col).background, PageColour(col % 2 == 0 ? 3 : 0));
    EXPECT_EQ(aptitude.Cell(0, col).align, int32_t(CellAlign::kCentre));
  }
}

TEST(HorsePage, TitleWithoutSecondName) {
  RecordBuilder horse = Horse();
  // A second name of only spaces counts as absent, so the bracketed part is dropped entirely.
  horse.Raw(H::kSecondName, std::string(H::kSecondNameWidth, ' '));
  EXPECT_EQ(CellText(TableOf(*Build(horse), kTitle), 0, 0), Cp932("ドウデュース"));
}

TEST(HorsePage, ConnectionsPedigreeAndPrizes) {
  const auto doc = Build(Horse());
  const PageTable& connections = TableOf(*doc, kConnections);
  EXPECT_EQ(connections.col_chars, (std::vector<int32_t>{8, 20}));
  EXPECT_EQ(CellText(connections, 0, 1), Cp932("栗東・友道康夫"));
  EXPECT_EQ(CellText(connections, 1, 1), Cp932("キーファーズ"));
  EXPECT_EQ(CellText(connections, 2, 0), Cp932("生産地"));
  EXPECT_EQ(CellText(connections, 2, 1), Cp932("浦河"));
  EXPECT_EQ(CellText(connections, 3, 1), Cp932("ノーザンファーム"));
  EXPECT_EQ(connections.Cell(3, 0).background, PageColour(3));
  EXPECT_EQ(connections.Cell(3, 1).background, PageColour(0));

  const PageTable& pedigree = TableOf(*doc, kPedigree);
  EXPECT_EQ(pedigree.col_chars, (std::vector<int32_t>{6, 30}));
  EXPECT_EQ(CellText(pedigree, 0, 1), Cp932("ハーツクライ(中)"));
  EXPECT_EQ(CellText(pedigree, 3, 0), Cp932("母母"));
  EXPECT_EQ(CellText(pedigree, 3, 1), "Majestically");
  EXPECT_EQ(pedigree.Cell(0, 1).font, PageFont(0, 0, 0, 1));
  EXPECT_EQ(pedigree.Cell(0, 0).font, PageFont(1, 0, 0, 1));

  const PageTable& prizes = TableOf(*doc, kPrizes);
  EXPECT_EQ(prizes.col_chars, (std::vector<int32_t>{10, 18}));
  // Leading zeros of a prize are dropped: "0012345678" shows as 12345678円.
  EXPECT_EQ(CellText(prizes, 0, 1), Cp932("12345678円"));
  EXPECT_EQ(CellText(prizes, 1, 1), Cp932("3000000000円"));  // beyond 32 bits
  EXPECT_EQ(CellText(prizes, 4, 0), Cp932("付加賞"));
  // A prize field never written still shows 0円 rather than an empty cell.
  EXPECT_EQ(CellText(prizes, 4, 1), Cp932("0円"));
  EXPECT_EQ(prizes.Cell(0, 1).align, int32_t(CellAlign::kRight));
}

TEST(HorsePage, NotesOnlyWhenTheFlagIsOne) {
  RecordBuilder horse = Horse();
  horse.Text(H::kNote1, "外厩調整").Text(H::kNote2, "放牧").Text(H::kNote3, "10月入厩");
  const auto footer = [](const PageDoc& doc) { return PageTexts(doc).size(); };
  // The count taken with a blank flag is the baseline; a flag of "0" must match it.
  const size_t without = footer(*Build(horse));  // the flag is blank
  horse.Raw(H::kNoteFlag, "0");
  EXPECT_EQ(footer(*Build(horse)), without);
  horse.Raw(H::kNoteFlag, "1");
  const auto doc = Build(horse);
  const std::vector<std::string> texts = PageTexts(*doc);
  // The three notes are added ahead of the footer texts, in field order.
  ASSERT_EQ(texts.size(), without + 3);
  EXPECT_EQ(texts[0], Cp932("外厩調整"));
  EXPECT_EQ(texts[1], Cp932("放牧"));
  EXPECT_EQ(texts[2], Cp932("10月入厩"));
}

TEST(HorsePage, RulesAndFooter) {
  const auto doc = Build(Horse());
  EXPECT_EQ(PageRuleCount(*doc), 2);
  const std::vector<std::string> texts = PageTexts(*doc);
  // The footer texts are the results heading, a single-space spacer and the update date taken from
  // kUpdateDate.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], Cp932("成績"));
  EXPECT_EQ(texts[1], " ");
  EXPECT_EQ(texts[2], Cp932("Last Update：20241222"));
}

TEST(HorsePage, CounterTables) {
  const auto doc = Build(Horse());
  const struct {
    TableIndex table;
    int32_t rows;
    const char* corner;
    const char* first_label;
    int32_t row;
    std::vector<const char*> counters;
  } cases[] = {
      {kOverall, 2, "成績トータル", " ", 1, {"6", "2", "1", "7"}},
      {kStraight, 2, "直線トータル", " ", 1, {"0", "0", "0", "0"}},
      {kStyle, 2, "連対時脚質", " ", 1, {"0", "3", "2", "1"}},
      {kGoing, 13, "コース", "芝良", 12, {"9", "8", "7", "6"}},
      {kTurfDistance, 9, "コース", "芝～1000m", 1, {"0", "0", "0", "0"}},
      {kDirtDistance, 9, "コース", "ダ～1000m", 8, {"1", "0", "0", "1"}},
      {kDirections, 6, "コース", "芝右", 1, {"2", "1", "0", "3"}},
      {kLocal, 3, " ", "地方成績", 2, {"1", "2", "3", "4"}},
  };
  // Every counter table has a label column of 12 characters and four counter columns of 4. The
  // counters sit in columns 1 to 4 of the named row, right-aligned in colour 19.
  for (const auto& c : cases) {
    // Labels the failures with the table's corner text.
    SCOPED_TRACE(c.corner);
    const PageTable& table = TableOf(*doc, c.table);
    EXPECT_EQ(table.rows, c.rows);
    EXPECT_EQ(table.col_chars, (std::vector<int32_t>{12, 4, 4, 4, 4}));
    EXPECT_EQ(CellText(table, 0, 0), Cp932(c.corner));
    EXPECT_EQ(CellText(table, 1, 0), Cp932(c.first_label));
    for (int32_t i = 0; i < 4; ++i) {
      EXPECT_EQ(CellText(table, c.row, i + 1), c.counters[size_t(i)]) << i;
      EXPECT_EQ(table.Cell(c.row, i + 1).align, int32_t(CellAlign::kRight));
      EXPECT_EQ(table.Cell(c.row, i + 1).text_colour, PageColour(19));
    }
  }
  EXPECT_EQ(CellText(TableOf(*doc, kStyle), 0, 1), Cp932("逃"));
  EXPECT_EQ(CellText(TableOf(*doc, kOverall), 0, 4), Cp932("着外"));
  // Row labels in the overall table are centred, unlike the right-aligned counters.
  EXPECT_EQ(TableOf(*doc, kOverall).Cell(1, 0).align, int32_t(CellAlign::kCentre));
  EXPECT_EQ(CellText(TableOf(*doc, kGoing), 12, 0), Cp932("障不良"));
  EXPECT_EQ(CellText(TableOf(*doc, kDirections), 5, 0), Cp932("障害トータル"));
  EXPECT_EQ(TableOf(*doc, kLocal).Cell(1, 0).background, PageColour(0));
  // The going table is measured in the bold font; its cells use the normal one.
  EXPECT_EQ(TableOf(*doc, kGoing).font, PageFont(1, 0, 1, 1));
  // A cell font can differ from the font its table was measured with.
  EXPECT_EQ(TableOf(*doc, kGoing).Cell(3, 2).font, PageFont(1, 0, 0, 1));
}

// One past race gives a heading row plus one data row across 26 columns.
TEST(HorsePage, PastRaceRow) {
  const auto doc = Build(Horse(1));
  const PageTable& races = TableOf(*doc, kPastRaces);
  ASSERT_EQ(races.rows, 2);
  ASSERT_EQ(races.cols, 26);
  EXPECT_EQ(CellText(races, 0, 15), Cp932("２"));
  EXPECT_EQ(CellText(races, 0, 25), "SI");
  const char* cells[] = {"2024/ 5/20",
                         " 3回東京 5日 11Ｒ",
                         "ダービー ｵｰﾌﾟﾝG1",
                         "良",
                         "16",
                         "3",
                         "5",
                         "2",
                         " 1",
                         "☆武豊",
                         "570",
                         "B",
                         "T2400",
                         "2231",
                         "ｸﾋﾞ",
                         "5",
                         "6",
                         "4",
                         "3",
                         "M",
                         "355",
                         "338",
                         "中",
                         "タスティエーラ",
                         "486(+04)",
                         "105"};
  for (int32_t col = 0; col < 26; ++col) {
    EXPECT_EQ(CellText(races, 1, col), Cp932(cells[col])) << col;
    // Only the meeting cell (column 1) and the jockey cell (column 9) use colour 18; every other
    // cell uses 19.
    EXPECT_EQ(races.Cell(1, col).text_colour, PageColour(col == 1 || col == 9 ? 18 : 19)) << col;
    EXPECT_EQ(races.Cell(1, col).background, PageColour(0));
  }
  // The meeting cell links to the race by the entry's first 12 bytes.
  const PageLink* link = races.Cell(1, 1).link;
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->kind, 4);
  EXPECT_EQ(link->key1, "042024030511");
  // The date cell carries no link; only the meeting cell does.
  EXPECT_EQ(races.Cell(1, 0).link, nullptr);
}

// One past-race field written over the plain race, and the cell it shows in.
struct PastRaceCase {
  const char* name;
  std::vector<std::pair<size_t, const char*>> fields;  // entry offset, bytes
  int32_t column;
  const char* text;
};
// Makes gtest print a failing parameter by its name instead of its raw fields.
void PrintTo(const PastRaceCase& c, std::ostream* os) { *os << c.name; }

class PastRaceColumn : public ::testing::TestWithParam<PastRaceCase> {};

// The overrides are applied over the plain race 0 before building. For example, meeting "00" with
// a blank day drops both parts, leaving "東京 11Ｒ" in column 1.
TEST_P(PastRaceColumn, Shows) {
  RecordBuilder horse = Horse(1);
  for (const auto& [offset, bytes] : GetParam().fields) horse.Raw(PastRaceAt(0) + offset, bytes);
  const auto doc = Build(horse);
  EXPECT_EQ(CellText(TableOf(*doc, kPastRaces), 1, GetParam().column), Cp932(GetParam().text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, PastRaceColumn, ::testing::Values(
    PastRaceCase{"NoMeetingOrDay", {{P::kMeeting, "00"}, {P::kDay, "  "}}, 1, "東京 11Ｒ"},
    PastRaceCase{"RaceThirtyHasNoRacePart", {{P::kRaceNumber, "30"}}, 1, " 3回東京 5日 "},
    PastRaceCase{"LocalClass", {{P::kClass, "  -13"}, {P::kGrade, " "}}, 2, "ダービー -未出-"},
    PastRaceCase{"NoClass", {{P::kClass, "     "}, {P::kGrade, "7"}}, 2, "ダービー??"},
    PastRaceCase{"UnknownGoing", {{P::kGoing, "9"}}, 3, ""},
    PastRaceCase{"NoFrame", {{P::kFrame, "9"}}, 5, " "},
    PastRaceCase{"NoHorseNumber", {{P::kNumber, "30"}}, 6, "  "},
    PastRaceCase{"Withdrawn", {{P::kAccident, "34"}, {P::kFinish, "07"}}, 8, "取消"},
    PastRaceCase{"Fell", {{P::kAccident, "31"}}, 8, "落馬"},
    PastRaceCase{"Excluded", {{P::kAccident, "35"}}, 8, "除外"},
    PastRaceCase{"NotAnAccident", {{P::kAccident, "36"}}, 8, " 1"},
    PastRaceCase{"ArrivedThirdPlacedFifth", {{P::kArrival, "03"}, {P::kFinish, "05"}}, 8, "[ 3] 5"},
    PastRaceCase{"NoArrivalOrder", {{P::kArrival, "00"}, {P::kFinish, "12"}}, 8, "12"},
    PastRaceCase{"NoJockeyMark", {{P::kJockeyMark, " "}}, 9, "武豊"},
    PastRaceCase{"NoBlinkers", {{P::kBlinkers, "0"}}, 11, " "},
    PastRaceCase{"Steeplechase", {{P::kSteeplechase, "1"}}, 12, "S2400"},
    PastRaceCase{"NoSurface", {{P::kCourse, "    "}}, 12, "S2400"},
    PastRaceCase{"Dirt", {{P::kCourse, "0 0 "}}, 12, "D2400"},
    PastRaceCase{"Nose", {{P::kMarginKind, "0"}}, 14, "ﾊﾅ"},
    PastRaceCase{"Distance", {{P::kMarginKind, "7"}}, 14, "大差"},
    PastRaceCase{"DeadHeat", {{P::kMarginKind, "8"}}, 14, "同着"},
    PastRaceCase{"LengthsAndAQuarter", {{P::kMarginKind, "4"}, {P::kMarginLengths, "02"}}, 14, "2 1/4"},
    PastRaceCase{"HalfALength", {{P::kMarginKind, "3"}, {P::kMarginLengths, "00"}}, 14, "1/2"},
    PastRaceCase{"WholeLengths", {{P::kMarginKind, " "}, {P::kMarginLengths, "03"}}, 14, "3 "},
    PastRaceCase{"NoCornerPosition", {{P::kCorner, "00"}}, 15, "--"},
    PastRaceCase{"FellAtACorner", {{P::kCorner + 2, "31"}}, 16, "落"},
    PastRaceCase{"StoppedAtACorner", {{P::kCorner + 4, "32"}}, 17, "止"},
    PastRaceCase{"CornerAboveForty", {{P::kCorner + 6, "45"}}, 18, ">5"},
    PastRaceCase{"NoPace", {{P::kPace, " "}}, 19, ""},
    PastRaceCase{"SlowPace", {{P::kPace, "2"}}, 19, "S"},
    PastRaceCase{"WidestPath", {{P::kFourthCornerPath, "4"}}, 22, "大外"},
    PastRaceCase{"NoPath", {{P::kFourthCornerPath, "5"}}, 22, ""},
    PastRaceCase{"NoWeightChange", {{P::kWeightChange, "000"}}, 24, "486"},
    PastRaceCase{"BlankWeightChange", {{P::kWeightChange, "   "}}, 24, "486"},
    PastRaceCase{"ShortWeightChange", {{P::kWeightChange, "-2 "}}, 24, "486(-2)"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(HorsePage, PastRacesStopAtTheFirstAbsentOne) {
  // present is the number of races written, blanked lists the entries whose first byte is
  // overwritten, and rows counts the heading row too.
  const struct {
    size_t present;
    std::vector<size_t> blanked;
    int32_t rows;
  } cases[] = {{0, {}, 1}, {5, {}, 6}, {5, {1}, 2}, {5, {0}, 1}, {3, {}, 4}};
  for (const auto& c : cases) {
    RecordBuilder horse = Horse(c.present);
    // One blank leading byte is enough to mark an entry absent.
    for (size_t k : c.blanked) horse.Raw(PastRaceAt(k), " ");
    EXPECT_EQ(TableOf(*Build(horse), kPastRaces).rows, c.rows) << c.present;
  }
}

TEST(HorsePage, TheHiddenWorkoutColumnShowsTheWorkoutLine) {
  // The column list holds one column beyond those the page shows: the hidden workout column,
  // placed last.
  ASSERT_EQ(PastRaceColumns().size(), kShownPastRaceColumns + 1);
  const RunnerColumn& workout = PastRaceColumns().back();
  EXPECT_STREQ(workout.heading, "調教");
  EXPECT_EQ(workout.width, 120);
  RecordBuilder horse = Horse(1);
  // A bare document with a one-column table of width 120 is enough to host the column's render
  // call directly.
  auto doc = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
  NewPageRow(doc.get());
  const std::array<int32_t, 1> widths = {120};
  PageTable* table = NewPageTable(doc.get(), PageFont(1, 0, 0, 1), 1, widths);
  // The column renders from the entry's own P::kSize bytes, into row 0, column 0.
  workout.render(doc.get(), table, horse.view().substr(PastRaceAt(0), P::kSize), 0, 0);
  // The first 12 bytes are the date "5/22" (4 bytes), four spaces and 追切, which is two characters
  // and 4 bytes in CP932.
  EXPECT_EQ(CellText(*table, 0, 0).substr(0, 12), Cp932("5/22    追切"));
}

// Records cut anywhere build a page from what is there, never reading past it.
TEST(HorsePage, ShortRecordsReadAsBlank) {
  const RecordBuilder horse = Horse(5);
  // The cuts fall inside the fixed fields, one byte into the first past race, 300 bytes into the
  // third, and one byte short of the whole record.
  for (size_t size :
       {size_t(1), size_t(8), size_t(700), PastRaceAt(0) + 1, PastRaceAt(2) + 300, H::kSize - 1}) {
    // Each cut copy sits in an exactly sized buffer, so a read past its end is caught.
    const ExactBuffer cut(horse.view().substr(0, size));
    const auto doc = BuildHorsePage(cut.view());
    ASSERT_NE(doc, nullptr) << size;
    // A short record still produces every table; the missing bytes read as blank.
    EXPECT_EQ(PageTables(*doc).size(), size_t(kTableCount)) << size;
    EXPECT_GT(PageDocHeight(doc.get()), 0);
  }
  const ExactBuffer cut(horse.view().substr(0, PastRaceAt(2) + 300));
  // The heading plus three races: the third, cut 300 bytes in, still shows as a row because its
  // leading bytes are there, while the later entries are gone.
  EXPECT_EQ(TableOf(*BuildHorsePage(cut.view()), kPastRaces).rows, 4);
}

}  // namespace
}  // namespace ruv
