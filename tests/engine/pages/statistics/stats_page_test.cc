// The jockey, trainer and sire sheets built from hand-made records: where
// each counter is read from, the profile texts and affiliations, blank and
// short records.
#include "viewer/engine/pages/statistics/stats_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/record_builder.h"
#include "tests/support/param_names.h"
#include "viewer/engine/page/page_layout.h"

namespace ruv {
namespace {

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::ExactBuffer;
using engine_test::PageRuleCount;
using engine_test::PageTables;
using engine_test::PageTablesTitled;
using engine_test::PageTexts;
using engine_test::RecordBuilder;

// The byte size of a jockey, trainer (stable) and sire record.
constexpr size_t kJockeySize = 1729, kStableSize = 1248, kSireSize = 2010;

using Builder = std::function<PageDocPtr(std::string_view)>;

// One statistics sheet: its name for messages, its page builder and its record size.
struct Sheet {
  const char* name;
  Builder build;
  size_t size;
};
const Sheet kJockey{"jockey", BuildJockeyPage, kJockeySize};
const Sheet kTrainer{"trainer", BuildTrainerPage, kStableSize};
const Sheet kSire{"sire", BuildSirePage, kSireSize};

// Every counter and money cell of the page, that is every right-aligned cell.
std::vector<std::string> CounterCells(const PageDoc& doc) {
  std::vector<std::string> cells;
  for (const PageTable* table : PageTables(doc)) {
    for (const PageTableCell& cell : table->cells) {
      // A cell counts only if it is used and right-aligned, so heading and label cells with other
      // alignments are left out.
      if (cell.used && cell.align == int32_t(CellAlign::kRight)) cells.push_back(cell.text);
    }
  }
  return cells;
}

// One field of a record, the table it must show in and the cell.
struct CounterCase {
  // The field under test starts at offset, is digits bytes long, and is written as a zero-padded
  // 7.
  const Sheet* sheet;
  size_t offset;
  size_t digits;
  const char* title;  // of the table
  // The index among the tables that share the title: for the jockey, a field in the second period
  // block at 987 has occurrence 1.
  size_t occurrence;  // 0 this year (or the career table), 1 last year
  int32_t row, col;
};

void PrintTo(const CounterCase& c, std::ostream* os) {
  *os << c.sheet->name << " @" << c.offset << " " << c.title << "#" << c.occurrence;
}

class CounterPlacement : public ::testing::TestWithParam<CounterCase> {};

// A 7 written into one field (with leading zeros) shows in exactly one cell,
// the one the field belongs to; every other counter stays 0.
TEST_P(CounterPlacement, ShowsInItsCellAlone) {
  // The rest of the record is blank, so every other counter reads 0 and any stray 7 points to a
  // field read from the wrong place.
  const CounterCase& c = GetParam();
  RecordBuilder record(c.sheet->size);
  // With five digits the field holds "00007", so the cell shows the number without its leading
  // zeros.
  record.Number(c.offset, c.digits, 7);
  const auto doc = c.sheet->build(record.view());
  ASSERT_NE(doc, nullptr);
  const auto tables = PageTablesTitled(*doc, Cp932(c.title));
  // Checks that a table exists at that occurrence before it is indexed.
  ASSERT_GT(tables.size(), c.occurrence);
  EXPECT_EQ(CellText(*tables[c.occurrence], c.row, c.col), "7");
  int sevens = 0;
  // Every counter cell must be "0" or "7", and exactly one may be "7", so a field shown in two
  // cells also fails.
  for (const std::string& cell : CounterCells(*doc)) {
    EXPECT_TRUE(cell == "0" || cell == "7") << cell;
    sevens += cell == "7";
  }
  EXPECT_EQ(sevens, 1);
}

// Offset 1058 lies 71 bytes into the jockey's second period block (987 = 247 + 740), so it belongs
// to the second 脚質別連対数 table, occurrence 1; the trainer blocks are 524 apart and the sire blocks
// 760 apart.
INSTANTIATE_TEST_SUITE_P(Fields, CounterPlacement,
                         ::testing::Values(
                             // Jockey: career at 207 (5 digits); period blocks at 247 and 987.
                             CounterCase{&kJockey, 242, 5, "累計通算成績", 0, 2, 4},
                             CounterCase{&kJockey, 271, 3, "地方交流成績", 0, 1, 1},
                             CounterCase{&kJockey, 290, 6, "賞金累計(千円)", 0, 1, 2},
                             CounterCase{&kJockey, 372, 3, "コース別", 0, 5, 2},
                             CounterCase{&kJockey, 522, 3, "馬場状態別", 0, 12, 4},
                             CounterCase{&kJockey, 1058, 3, "脚質別連対数", 1, 1, 4},
                             CounterCase{&kJockey, 1565, 3, "競馬場別", 1, 10, 1},
                             CounterCase{&kJockey, 1265, 3, "芝距離別", 1, 1, 1},
                             // Trainer: career at 158; period blocks at 198 and 722.
                             CounterCase{&kTrainer, 163, 5, "累計通算成績", 0, 1, 2},
                             CounterCase{&kTrainer, 254, 6, "賞金累計(千円)", 0, 1, 4},
                             CounterCase{&kTrainer, 452, 3, "競馬場別", 0, 1, 1},
                             CounterCase{&kTrainer, 734, 3, "通算成績", 1, 2, 1},
                             CounterCase{&kTrainer, 973, 3, "ダ距離別", 1, 8, 4},
                             // Sire: period blocks of 4-digit counters at 488 and 1248.
                             CounterCase{&kSire, 532, 4, "年齢別", 0, 3, 4},
                             CounterCase{&kSire, 588, 4, "コース別", 0, 3, 2},
                             CounterCase{&kSire, 600, 4, "馬場状態別", 0, 1, 1},
                             CounterCase{&kSire, 1300, 4, "脚質別連対数", 1, 1, 2},
                             CounterCase{&kSire, 1792, 4, "ダ距離別", 1, 8, 1}),
                         [](const auto& info) {
                           // The test name combines sheet and offset, for example "jockey_at242".
                           return std::string(info.param.sheet->name) + "_at" +
                                  std::to_string(info.param.offset);
                         });

// The bytes after the tables of each period block are never shown.
TEST(StatsPage, UnreadTailsOfThePeriodBlocksChangeNothing) {
  struct Tail {
    const Sheet* sheet;
    // Inclusive offsets of the unshown tail in the first period block; the second block's tail
    // lies block_size further on.
    size_t first, last;  // of each period block, inclusive
    size_t block_size;
  };
  // For the jockey, bytes 837 to 986 are the last 150 bytes of a 740-byte block; the trainer tail
  // is also 150 bytes, and the sire tail is 200.
  for (const Tail& tail :
       {Tail{&kJockey, 247 + 590, 247 + 739, 740}, Tail{&kTrainer, 198 + 374, 198 + 523, 524},
        Tail{&kSire, 488 + 560, 488 + 759, 760}}) {
    RecordBuilder record(tail.sheet->size);
    for (size_t period = 0; period < 2; ++period) {
      // The second period's tail begins one block later: for the jockey 837 + 740 = 1577.
      const size_t from = tail.first + period * tail.block_size;
      // The tail is filled with '9's, so reading any of it would show as a nonzero counter.
      record.Raw(from, std::string(tail.last - tail.first + 1, '9'));
    }
    const auto doc = tail.sheet->build(record.view());
    ASSERT_NE(doc, nullptr);
    for (const std::string& cell : CounterCells(*doc)) EXPECT_EQ(cell, "0") << tail.sheet->name;
  }
}

TEST(StatsPage, BlankRecordsShowZerosEverywhere) {
  for (const Sheet* sheet : {&kJockey, &kTrainer, &kSire}) {
    // The blank record is passed as a plain string, not through ExactBuffer, because only the
    // values are checked here.
    const auto doc = sheet->build(std::string(sheet->size, ' '));
    ASSERT_NE(doc, nullptr);
    const std::vector<std::string> cells = CounterCells(*doc);
    // Checks that some counter cells exist, so an empty page cannot pass the all-zero loop.
    EXPECT_FALSE(cells.empty());
    for (const std::string& cell : cells) EXPECT_EQ(cell, "0") << sheet->name;
    // Each sheet, however blank, has two rules.
    EXPECT_EQ(PageRuleCount(*doc), 2) << sheet->name;
  }
}

TEST(StatsPage, EmptyRecordGivesNoPage) {
  // An empty view gives no page at all, whereas the short records below still build one.
  EXPECT_EQ(BuildJockeyPage({}), nullptr);
  EXPECT_EQ(BuildTrainerPage({}), nullptr);
  EXPECT_EQ(BuildSirePage({}), nullptr);
}

// Records cut short, or full of bytes no field expects, still build; the
// exact buffers let the sanitizer catch a read past their end.
TEST(StatsPage, ShortAndHostileRecordsBuild) {
  for (const Sheet* sheet : {&kJockey, &kTrainer, &kSire}) {
    // Lengths cover one byte, part of the profile, and one byte short of a full record; each
    // record is all '9's and must still give a page with some height.
    for (size_t length : {size_t(1), size_t(100), size_t(250), sheet->size - 1}) {
      const ExactBuffer record(std::string(length, '9'));
      const auto doc = sheet->build(record.view());
      ASSERT_NE(doc, nullptr) << sheet->name << " " << length;
      EXPECT_GT(PageDocHeight(doc.get()), 0);
    }
    // Every byte is 0x81, a double-byte lead byte, so no text field ends on a character boundary;
    // only a non-null page is required.
    const ExactBuffer hostile(std::string(sheet->size, '\x81'));
    EXPECT_NE(sheet->build(hostile.view()), nullptr) << sheet->name;
  }
}

// A baseline jockey record that the profile and affiliation tests change one field at a time:
// names at 5 and 45, birth date at 93, licence year at 101, region at 105, codes at 108 and 109,
// stable code at 110, trainer name at 147, place at 155 and centre at 157.
RecordBuilder Jockey() {
  RecordBuilder record(kJockeySize);
  record.Text(5, "武　豊").Text(45, "タケ　ユタカ").Raw(93, "19690315");
  record.Raw(101, "1987").Raw(105, "1").Raw(108, "2").Raw(109, "0");
  record.Raw(110, "01234").Text(147, "友道").Raw(155, "  ").Raw(157, "1").Raw(158, "1");
  record.Raw(159, "20241020");
  return record;
}

TEST(StatsPage, JockeyProfileAndFooter) {
  const auto doc = BuildJockeyPage(Jockey().view());
  ASSERT_NE(doc, nullptr);
  const auto tables = PageTables(*doc);
  ASSERT_GE(tables.size(), 2u);
  // With this record the name cell ends in an asterisk.
  EXPECT_EQ(CellText(*tables[0], 0, 0), Cp932("武　豊*"));
  EXPECT_EQ(CellText(*tables[0], 0, 1), Cp932("タケ　ユタカ"));
  // The month is padded with a blank, not a zero: "03" shows as " 3".
  EXPECT_EQ(CellText(*tables[1], 0, 0), Cp932("1969/ 3/15生"));
  // Region '1' gives 西, centre '1' gives [栗東], and the trainer name at 147 gives 友道厩舎.
  EXPECT_EQ(CellText(*tables[1], 0, 1), Cp932("西 [栗東]友道厩舎"));
  EXPECT_EQ(CellText(*tables[1], 0, 2), Cp932("平"));
  EXPECT_EQ(CellText(*tables[1], 0, 3), Cp932("初免許年 1987年"));
  EXPECT_EQ(CellText(*tables[1], 0, 4), "");
  const std::vector<std::string> texts = PageTexts(*doc);
  // The footer is the page's last text and holds the date stored at 159.
  EXPECT_EQ(texts.back(), Cp932("Last Update：20241020"));
  EXPECT_NE(std::find(texts.begin(), texts.end(), Cp932("本年成績")), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), Cp932("昨年成績")), texts.end());
}

// One stored field of the baseline jockey and the text it gives in one cell of the second profile
// table.
struct ProfileCase {
  size_t offset;
  const char* bytes;
  int32_t col;           // of the jockey's second profile table
  const char* expected;  // UTF-8
};
void PrintTo(const ProfileCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.bytes) << " at " << c.offset;
}

class JockeyProfileCell : public ::testing::TestWithParam<ProfileCase> {};

// Only the one field changes, so any difference in the cell comes from its bytes.
TEST_P(JockeyProfileCell, ShowsTheCodeText) {
  RecordBuilder record = Jockey();
  record.Raw(GetParam().offset, GetParam().bytes);
  const auto doc = BuildJockeyPage(record.view());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(CellText(*PageTables(*doc).at(1), 0, GetParam().col), Cp932(GetParam().expected));
}

// Byte 108 picks the text in column 2, where a blank stays blank and '7' gives nothing; at 109,
// '1' and '3' give a full-width kg text and a blank gives none; a blank licence year shows one
// blank, while "0000" still gives "初免許年 0年".
INSTANTIATE_TEST_SUITE_P(
    Codes, JockeyProfileCell,
    ::testing::Values(ProfileCase{108, " ", 2, " "}, ProfileCase{108, "0", 2, "無"},
                      ProfileCase{108, "1", 2, "平障"}, ProfileCase{108, "3", 2, "障"},
                      ProfileCase{108, "7", 2, ""}, ProfileCase{109, "1", 4, "１kg"},
                      ProfileCase{109, "3", 4, "３kg"}, ProfileCase{109, " ", 4, ""},
                      ProfileCase{101, "    ", 3, " "},
                      ProfileCase{101, "0000", 3, "初免許年 0年"}),
    [](const auto& info) {
      return "at" + std::to_string(info.param.offset) + "_" +
             test_support::NameForTest(info.param.bytes);
    });

struct AffiliationCase {
  char region;
  const char* stable_code;
  char centre;
  const char* place;
  const char* expected;
};
// Builds a parameter name from all four fields through NameForTest, because the raw bytes may not
// be valid in a test name; PrintTo reuses it.
std::string AffiliationName(const testing::TestParamInfo<AffiliationCase>& info) {
  const AffiliationCase& c = info.param;
  return std::string("region") + c.region + "_stable" + test_support::NameForTest(c.stable_code) +
         "_centre" + test_support::NameForTest(std::string(1, c.centre)) + "_place" +
         test_support::NameForTest(c.place);
}
void PrintTo(const AffiliationCase& c, std::ostream* os) {
  *os << AffiliationName(testing::TestParamInfo<AffiliationCase>(c, 0));
}

class JockeyAffiliation : public ::testing::TestWithParam<AffiliationCase> {};

// Jockey offsets: region at 105, stable code at 110, centre at 157 and place at 155.
TEST_P(JockeyAffiliation, Text) {
  const AffiliationCase& c = GetParam();
  RecordBuilder record = Jockey();
  record.Raw(105, std::string(1, c.region)).Raw(110, c.stable_code);
  record.Raw(157, std::string(1, c.centre)).Raw(155, c.place);
  EXPECT_EQ(JockeyAffiliationText(record.view()), Cp932(c.expected));
}

// A blank stable code gives the region alone and "00000" gives フリー; centres '2' and '3' give a
// bracketed 美浦 name, a blank centre with place 05 gives [中山], a blank place gives no bracket, and
// centre '0' with place 48 gives no bracket and no blank after the region.
INSTANTIATE_TEST_SUITE_P(
    Stables, JockeyAffiliation,
    ::testing::Values(AffiliationCase{'1', "     ", '1', "05", "西"},
                      AffiliationCase{'2', "00000", '1', "05", "東 フリー"},
                      AffiliationCase{'9', "00000", '1', "05", "招 フリー"},
                      AffiliationCase{'2', "01234", '2', "  ", "東 [美浦南]友道厩舎"},
                      AffiliationCase{'2', "01234", '3', "  ", "東 [美浦北]友道厩舎"},
                      AffiliationCase{'1', "01234", ' ', "  ", "西 友道厩舎"},
                      AffiliationCase{'1', "01234", ' ', "05", "西 [中山]友道厩舎"},
                      AffiliationCase{'1', "01234", '0', "48", "西友道厩舎"}),
    AffiliationName);

class TrainerAffiliation : public ::testing::TestWithParam<AffiliationCase> {};

// Trainer offsets differ from the jockey's: region at 105, place at 106 and centre at 108;
// stable_code is unused.
TEST_P(TrainerAffiliation, Text) {
  const AffiliationCase& c = GetParam();
  RecordBuilder record(kStableSize);
  record.Raw(105, std::string(1, c.region)).Raw(108, std::string(1, c.centre)).Raw(106, c.place);
  EXPECT_EQ(TrainerAffiliationText(record.view()), Cp932(c.expected));
}

// For trainers, region '0' gives 招 alone, and place 48 with a blank centre gives only the region.
INSTANTIATE_TEST_SUITE_P(Centres, TrainerAffiliation,
                         ::testing::Values(AffiliationCase{'2', "", '1', "  ", "東 栗東"},
                                           AffiliationCase{'1', "", '2', "05", "西 美浦南"},
                                           AffiliationCase{'1', "", '3', "  ", "西 美浦北"},
                                           AffiliationCase{'1', "", ' ', "05", "西 中山"},
                                           AffiliationCase{'0', "", ' ', "  ", "招"},
                                           AffiliationCase{'1', "", ' ', "48", "西"}),
                         AffiliationName);

// The trainer record holds the update date at 110, where the jockey record holds its stable code.
TEST(StatsPage, TrainerProfile) {
  RecordBuilder record(kStableSize);
  record.Text(5, "友道　康夫").Text(45, "トモミチ　ヤスオ").Raw(93, "19631120");
  record.Raw(101, "    ").Raw(105, "1").Raw(108, "1").Raw(109, "0").Raw(110, "20241018");
  const auto doc = BuildTrainerPage(record.view());
  ASSERT_NE(doc, nullptr);
  const auto tables = PageTables(*doc);
  EXPECT_EQ(CellText(*tables.at(0), 0, 0), Cp932("友道　康夫"));
  EXPECT_EQ(CellText(*tables.at(1), 0, 0), Cp932("1963/11/20生"));
  // A blank licence year at 101 shows as a single blank.
  EXPECT_EQ(CellText(*tables.at(1), 0, 1), " ");
  EXPECT_EQ(CellText(*tables.at(1), 0, 2), Cp932("西 栗東"));
  EXPECT_EQ(PageTexts(*doc).back(), Cp932("Last Update：20241018"));
  // No running-style or course tables on the trainer's sheet.
  EXPECT_TRUE(PageTablesTitled(*doc, Cp932("脚質別連対数")).empty());
  // One 競馬場別 table for each period, while the trainer sheet has no 脚質別連対数 table.
  EXPECT_EQ(PageTablesTitled(*doc, Cp932("競馬場別")).size(), 2u);
}

// A baseline sire record: name at 7, byte 50 = '5', parents at 58 and 99, aptitude codes at 133 to
// 135, death year at 136 and update date at 480.
RecordBuilder Sire() {
  RecordBuilder record(kSireSize);
  record.Text(7, "サンデーサイレンス").Raw(41, "1986").Raw(45, "05").Raw(47, "073").Raw(50, "5");
  record.Text(58, "ヘイロー").Text(99, "ウィッシングウェル").Raw(133, "2").Raw(134, "1");
  record.Raw(135, "9").Raw(136, "2002").Raw(480, "20241020");
  return record;
}

TEST(StatsPage, SireHeaderParentsAndAptitudes) {
  const auto doc = BuildSirePage(Sire().view());
  ASSERT_NE(doc, nullptr);
  const auto tables = PageTables(*doc);
  ASSERT_GE(tables.size(), 3u);
  const PageTable& header = *tables[0];
  // With byte 50 = '5' the name ends in an asterisk; the header name cell uses its own font.
  EXPECT_EQ(CellText(header, 0, 0), Cp932("サンデーサイレンス*"));
  EXPECT_EQ(CellText(header, 0, 1), Cp932("青鹿"));
  EXPECT_EQ(CellText(header, 0, 2), Cp932("1986年生"));
  EXPECT_EQ(CellText(header, 0, 3), Cp932("2002年死亡"));
  EXPECT_EQ(header.Cell(0, 0).font, PageFont(1, 0, 0, 2));
  const PageTable& parents = *tables[1];
  EXPECT_EQ(CellText(parents, 0, 1), Cp932("ヘイロー"));
  EXPECT_EQ(CellText(parents, 1, 1), Cp932("ウィッシングウェル"));
  EXPECT_EQ(CellText(parents, 2, 0), Cp932("産地"));
  EXPECT_EQ(CellText(parents, 2, 1), Cp932("米国"));
  // Aptitude texts are centred, and a blank code shows as a full-width blank.
  const PageTable& aptitude = *tables[2];
  EXPECT_EQ(CellText(aptitude, 0, 1), Cp932("中"));
  EXPECT_EQ(CellText(aptitude, 1, 1), Cp932("◎"));
  EXPECT_EQ(CellText(aptitude, 2, 1), Cp932("　"));
  EXPECT_EQ(aptitude.Cell(0, 1).align, int32_t(CellAlign::kCentre));
  EXPECT_EQ(PageTexts(*doc).back(), Cp932("20241020現在"));
  // The compact running-style table leaves its label cell unset.
  const auto styles = PageTablesTitled(*doc, Cp932("脚質別連対数"));
  // One 脚質別連対数 table for each period; the first leaves its label cell (1,0) unused.
  ASSERT_EQ(styles.size(), 2u);
  EXPECT_FALSE(styles[0]->Cell(1, 0).used);
  EXPECT_EQ(CellText(*styles[0], 0, 1), Cp932("逃"));
}

TEST(StatsPage, LivingSireHasNoDeathCell) {
  // Both a blank death year and "0000" count as living and leave the death cell unused; with byte
  // 50 set to '1' the name also shows no asterisk.
  for (const char* death : {"    ", "0000"}) {
    RecordBuilder record = Sire();
    record.Raw(136, death).Raw(50, "1");
    const auto doc = BuildSirePage(record.view());
    ASSERT_NE(doc, nullptr);
    const PageTable& header = *PageTables(*doc).at(0);
    EXPECT_FALSE(header.Cell(0, 3).used) << death;
    EXPECT_EQ(CellText(header, 0, 0), Cp932("サンデーサイレンス"));
  }
}

}  // namespace
}  // namespace ruv
