// The special-registration page built from hand-made records: the two-row
// race heading read at the registration record's own offsets, the horse
// table's cells, and the bounds on the horse records it reads.
#include "viewer/engine/pages/registration/tok_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/record_builder.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"

namespace ruv {
namespace {

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::ExactBuffer;
using engine_test::PageTables;
using engine_test::RecordBuilder;

constexpr size_t kRaceSize = 2002;
constexpr size_t kHorseSize = 743;

// Offsets written from the record layout, not taken from the page's code.
RecordBuilder Race(int runners) {
  RecordBuilder race(kRaceSize);
  race.Raw(0, "05202405081120241222").Raw(25, "069").Text(28, "有馬記念").Raw(72, "0");
  race.Raw(360, "1");                                              // the second grade table
  race.Text(75, "定量").Raw(93, "  ").Raw(95, "02");               // condition text, (特指)
  race.Raw(97, "3").Raw(98, "0").Raw(99, "00004");                 // サラ３歳以上オープン
  race.Raw(104, "1 0 ").Raw(108, "2500").Number(336, 2, runners);  // 芝内2500ｍ
  return race;
}

RecordBuilder Horse(const char* name) {
  RecordBuilder horse(kHorseSize);
  horse.Raw(0, "05202405081120241222").Raw(22, "718");  // frame and number: not shown
  horse.Text(32, name).Raw(64, "1").Raw(65, "04").Raw(147, "1").Raw(148, "570");
  horse.Text(188, "武豊").Raw(204, "3").Raw(205, "1").Text(243, "友道");
  return horse;
}

std::string Bytes(std::initializer_list<RecordBuilder> records) {
  std::string bytes;
  for (const RecordBuilder& record : records) bytes += record.bytes();
  return bytes;
}

PageDocPtr Build(const RecordBuilder& race, std::string_view horses) {
  return BuildTokPage(race.view(), ruv::RecordSpan(horses, kHorseSize));
}

TEST(TokPage, NoRaceNoPage) { EXPECT_EQ(BuildTokPage({}, ruv::RecordSpan()), nullptr); }

TEST(TokPage, HeadingReadsTheRegistrationOffsets) {
  const auto doc = Build(Race(1), Bytes({Horse("ドウデュース")}));
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(PageTables(*doc).size(), 2u);
  const PageTable& heading = *PageTables(*doc)[0];
  EXPECT_EQ(heading.rows, 2);
  EXPECT_EQ(heading.col_chars, (std::vector<int32_t>{18, 66}));
  EXPECT_EQ(CellText(heading, 0, 0), Cp932("５回中山８日目11Ｒ"));
  EXPECT_EQ(CellText(heading, 0, 1), Cp932("第69回 有馬記念(Jpn1)"));
  EXPECT_EQ(CellText(heading, 1, 0),
            Cp932("2024年12月22日 サラ３歳以上オープン (特指)  定量 芝内2500ｍ １頭"));
  EXPECT_FALSE(heading.Cell(1, 1).used) << "the summary spans both columns";
  EXPECT_EQ(heading.Cell(0, 0).text_colour, PageColour(18));
  EXPECT_EQ(heading.Cell(0, 0).background, PageColour(0));
}

TEST(TokPage, HorseRowCells) {
  RecordBuilder plain = Horse("イクイノックス");
  plain.Raw(147, " ").Raw(204, " ").Raw(205, "1");  // no blinkers; no mark, flag
  const auto doc = Build(Race(2), Bytes({Horse("ドウデュース"), plain}));
  ASSERT_NE(doc, nullptr);
  const PageTable& horses = *PageTables(*doc).at(1);
  ASSERT_EQ(horses.rows, 3);
  EXPECT_EQ(horses.col_chars, (std::vector<int32_t>{2, 24, 2, 2, 4, 8, 8}));
  const struct {
    int32_t row, col;
    const char* text;
    CellAlign align;
    int text_colour;
  } cells[] = {
      {0, 0, "No", CellAlign::kCentre, 18},
      {0, 1, "馬名", CellAlign::kCentre, 18},
      {0, 6, "厩舎", CellAlign::kCentre, 18},
      {1, 0, "1", CellAlign::kCentre, 19},  // the row, not the horse number 18
      {1, 1, "ドウデュース(B)", CellAlign::kLeft, 18},
      {1, 2, "牝", CellAlign::kCentre, 19},
      {1, 3, "4", CellAlign::kCentre, 19},
      {1, 4, "570", CellAlign::kCentre, 19},
      {1, 5, "▲武豊(*)", CellAlign::kLeft, 18},
      {1, 6, "友道", CellAlign::kLeft, 18},
      {2, 0, "2", CellAlign::kCentre, 19},
      {2, 1, "イクイノックス", CellAlign::kLeft, 18},
      {2, 5, "武豊(*)", CellAlign::kLeft, 18},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(CellText(horses, c.row, c.col), Cp932(c.text)) << c.row << "," << c.col;
    const PageTableCell& cell = horses.Cell(c.row, c.col);
    EXPECT_EQ(cell.align, int32_t(c.align)) << c.row << "," << c.col;
    EXPECT_EQ(cell.text_colour, PageColour(c.text_colour)) << c.row << "," << c.col;
    EXPECT_EQ(cell.background, PageColour(c.row == 0 ? 3 : 0)) << c.row << "," << c.col;
    EXPECT_EQ(cell.border, kBorderFlat);
  }
}

TEST(TokPage, NoRunnersGivesTheHeadingRowOnly) {
  const auto doc = Build(Race(0), Bytes({Horse("ドウデュース")}));
  ASSERT_NE(doc, nullptr);
  const PageTable& horses = *PageTables(*doc).at(1);
  EXPECT_EQ(horses.rows, 1);
  EXPECT_EQ(CellText(horses, 0, 4), Cp932("斤量"));
}

// The runner count comes from the data: it never leads past the horse
// records there are, and a cut last record is not read at all.
TEST(TokPage, RowsStopAtTheLastWholeHorseRecord) {
  const std::string two = Bytes({Horse("ドウデュース"), Horse("イクイノックス")});
  const struct {
    int runners;
    std::string horses;
    int32_t rows;
  } cases[] = {
      {5, two, 3},
      {18, two + std::string(100, ' '), 3},  // a partial record after the last
      {1, two, 2},
      {5, "", 1},
      {5, two.substr(0, kHorseSize - 1), 1},
  };
  for (const auto& c : cases) {
    const ExactBuffer horses(c.horses);
    const auto doc = Build(Race(c.runners), horses.view());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(PageTables(*doc).at(1)->rows, c.rows) << c.runners << " " << c.horses.size();
  }
}

// Every prefix of a race record builds a page without reading past it.
TEST(TokPage, ShortRaceRecordsReadAsBlank) {
  const RecordBuilder race = Race(1);
  const std::string horse = Horse("ドウデュース").bytes();
  for (size_t size : {size_t(1), size_t(20), size_t(100), size_t(337), size_t(361)}) {
    const ExactBuffer cut(race.view().substr(0, size));
    const auto doc = BuildTokPage(cut.view(), ruv::RecordSpan(horse, kHorseSize));
    ASSERT_NE(doc, nullptr) << size;
    EXPECT_EQ(PageTables(*doc).at(1)->rows, size > 337 ? 2 : 1) << size;
  }
}

}  // namespace
}  // namespace ruv
