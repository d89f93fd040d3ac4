// Vistrok's odds page from hand-made RN2 odds records: the heading read one
// byte earlier from the condition text on, the title's grade only with a
// race name, the three tables and their texts, entries read at fixed
// positions (a blank entry is an empty cell that moves nothing), long odds
// shown whole, and records cut short.
#include "viewer/second/rn2_odds_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/record_builder.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/testing/page_dump.h"

namespace ruv::rn2 {
namespace {

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::ExactBuffer;
using engine_test::PageTables;
using engine_test::PageTexts;
using engine_test::RecordBuilder;
using ::testing::HasSubstr;

constexpr const char* kKey = "05202405081120241222";
constexpr size_t kWin = 161, kBracket = 251, kQuinella = 431;

RecordBuilder Odds(int runners, char grade = '0', const char* name = "有馬記念") {
  RecordBuilder odds(kOddsRecordSize);
  odds.Raw(0, kKey).Raw(25, "069").Text(28, name).Raw(72, std::string(1, grade));
  odds.Text(75, "定量").Raw(97, "3").Raw(98, "0").Raw(99, "00004").Number(109, 2, runners);
  for (int i = 0; i < runners; ++i) odds.Number(kWin + 5 * size_t(i), 5, 10 * (i + 2));
  return odds;
}

// The entry number of the frame pair f-g (f <= g) and the runner pair i-j.
size_t FramePairEntry(int f, int g) {
  size_t e = 0;
  for (int a = 1; a <= 8; ++a) {
    for (int b = a; b <= 8; ++b, ++e) {
      if (a == f && b == g) return e;
    }
  }
  return e;
}
size_t RunnerPairEntry(int i, int j) {
  size_t e = 0;
  for (int a = 1; a < 18; ++a) {
    for (int b = a + 1; b <= 18; ++b, ++e) {
      if (a == i && b == j) return e;
    }
  }
  return e;
}

struct PairEntry {
  int first, second;
  const char* digits;
};

// The forecast page of a 12-runner race with one bracket quinella and one
// quinella entry besides its win odds.
PageDocPtr TwelveRunnerPage(PairEntry bracket, PairEntry quinella) {
  RecordBuilder odds = Odds(12);
  odds.Raw(kBracket + 5 * FramePairEntry(bracket.first, bracket.second), bracket.digits);
  odds.Raw(kQuinella + 7 * RunnerPairEntry(quinella.first, quinella.second), quinella.digits);
  return BuildOddsPage(OddsMode::kForecast, odds.view());
}

struct Tables {
  const PageTable* heading;
  const PageTable* win;
  const PageTable* bracket;
  const PageTable* quinella;
};

Tables TablesOf(const PageDoc& doc) {
  const auto tables = PageTables(doc);
  EXPECT_EQ(tables.size(), 4u);
  if (tables.size() != 4u) {
    static const PageTable kNone;
    return {&kNone, &kNone, &kNone, &kNone};
  }
  return {tables[0], tables[1], tables[2], tables[3]};
}

TEST(Rn2OddsPage, NoRecordNoPage) { EXPECT_EQ(BuildOddsPage(OddsMode::kForecast, {}), nullptr); }

TEST(Rn2OddsPage, HeadingAndTitlesOfTheThreeTables) {
  const auto doc = BuildOddsPage(OddsMode::kFinal, Odds(12).view());
  ASSERT_NE(doc, nullptr);
  const Tables t = TablesOf(*doc);
  EXPECT_EQ(t.heading->rows, 2);
  EXPECT_EQ(CellText(*t.heading, 0, 1), Cp932("第69回 有馬記念(ＧⅠ)"));
  EXPECT_NE(CellText(*t.heading, 1, 0).find(Cp932("定量")), std::string::npos);
  EXPECT_NE(CellText(*t.heading, 1, 0).find(Cp932("12頭")), std::string::npos);
  const auto texts = PageTexts(*doc);
  EXPECT_EQ(texts, (std::vector<std::string>{Cp932("単勝オッズ"), Cp932("枠連オッズ"),
                                             Cp932("馬連オッズ")}));
}

TEST(Rn2OddsPage, GradeOnlyWithARaceName) {
  const auto doc = BuildOddsPage(OddsMode::kForecast, Odds(12, '2', "").view());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(CellText(*TablesOf(*doc).heading, 0, 1), Cp932("第69回 "));
  const auto blank_grade = BuildOddsPage(OddsMode::kForecast, Odds(12, ' ').view());
  ASSERT_NE(blank_grade, nullptr);
  EXPECT_EQ(CellText(*TablesOf(*blank_grade).heading, 0, 1), Cp932("第69回 有馬記念"));
}

TEST(Rn2OddsPage, TwelveRunners) {
  const auto doc = TwelveRunnerPage({5, 5, "00150"}, {9, 10, "0001234"});
  ASSERT_NE(doc, nullptr);
  const Tables t = TablesOf(*doc);
  ASSERT_EQ(t.win->rows, 13);
  EXPECT_EQ(CellText(*t.win, 0, 0), Cp932("馬番"));
  EXPECT_EQ(CellText(*t.win, 0, 1), Cp932("オッズ"));
  EXPECT_EQ(CellText(*t.win, 12, 0), "12");
  EXPECT_EQ(t.win->Cell(12, 0).background, 0xD3D3FFu) << "runner 12 in frame 8";
  EXPECT_EQ(CellText(*t.win, 1, 1), " 2.0");
  EXPECT_EQ(CellText(*t.win, 12, 1), "13.0");
  // Frame 5 heads row 6, folded back; its own pair sits below it.
  EXPECT_EQ(CellText(*t.bracket, 6, 6), " 5");
  EXPECT_EQ(CellText(*t.bracket, 7, 7), "15.0");
  // Runner 9 heads row 11 over columns 14-15; 9-10 is the row below.
  EXPECT_EQ(CellText(*t.quinella, 11, 14), " 9");
  EXPECT_EQ(CellText(*t.quinella, 12, 15), " 123.4");
}

struct EntryText {
  const char* name;
  const char* entry;
  size_t width;
  const char* expected;  // UTF-8
};
void PrintTo(const EntryText& c, std::ostream* os) { *os << c.name; }

class Rn2OddsTextTest : public ::testing::TestWithParam<EntryText> {};

TEST_P(Rn2OddsTextTest, Text) {
  EXPECT_EQ(Rn2OddsText(GetParam().entry, GetParam().width), Cp932(GetParam().expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Entries, Rn2OddsTextTest, ::testing::Values(
    EntryText{"Star", "*0012", 4, "☆"},
    EntryText{"Void", "/    ", 4, "消"},
    EntryText{"Dash", "-----", 4, " "},
    EntryText{"Blank", "     ", 4, ""},
    EntryText{"Empty", "", 4, ""},
    EntryText{"Tens", "00123", 4, "12.3"},
    EntryText{"Units", "00023", 4, " 2.3"},
    EntryText{"Zero", "00000", 4, " 0.0"},
    EntryText{"Wide", "99999", 4, "9999.9"},
    EntryText{"Quinella", "0001234", 6, " 123.4"},
    EntryText{"QuinellaUnits", "0000012", 6, "   1.2"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A blank entry is an empty cell: the entries after it keep their pairs, in
// the frame where the field has a frame of one runner as everywhere else.
TEST(Rn2OddsPage, BlankEntriesShiftNothing) {
  RecordBuilder odds = Odds(9);  // frames 1..7 one runner each, frame 8 two
  for (int f = 1; f <= 8; ++f) {
    for (int g = f; g <= 8; ++g) {
      const bool single = f == g && f < 8;  // no pair within a one-runner frame
      if (!single) odds.Number(kBracket + 5 * FramePairEntry(f, g), 5, 10 * f + g);
    }
  }
  for (int i = 1; i < 9; ++i) {
    for (int j = i + 1; j <= 9; ++j) {
      if (!(i == 2 && j == 3)) odds.Number(kQuinella + 7 * RunnerPairEntry(i, j), 7, 100 * i + j);
    }
  }
  const auto doc = BuildOddsPage(OddsMode::kForecast, odds.view());
  ASSERT_NE(doc, nullptr);
  const Tables t = TablesOf(*doc);
  // Frame 1's column pair: 1-1 empty, 1-2 and 1-8 in their own rows.
  EXPECT_FALSE(t.bracket->Cell(1, 1).used);
  EXPECT_EQ(CellText(*t.bracket, 2, 1), " 1.2");
  EXPECT_EQ(CellText(*t.bracket, 8, 1), " 1.8");
  EXPECT_FALSE(t.bracket->Cell(1, 3).used);  // 2-2 blank too
  EXPECT_EQ(CellText(*t.bracket, 2, 3), " 2.3");
  // Runner 2's column pair: 2-3 blank, 2-4 still in row 2.
  EXPECT_FALSE(t.quinella->Cell(1, 3).used);
  EXPECT_EQ(CellText(*t.quinella, 2, 3), "  20.4");
  EXPECT_EQ(CellText(*t.quinella, 1, 1), "  10.2");
}

// Quinella odds of 10,000 or more are seven characters long ("%6.1f") and
// bracket quinella odds of 1,000 or more six ("%4.1f"), more than the 5
// table characters (35 pixels) of their columns: those columns widen to 6
// (42 pixels), so that every text shows whole, as the page dump's column
// widths and cells say; the columns without long odds keep their width.
TEST(Rn2OddsPage, LongOddsShowWhole) {
  const auto doc = TwelveRunnerPage({1, 2, "12345"}, {1, 2, "0104179"});
  ASSERT_NE(doc, nullptr);
  const std::string dump = DumpPageDoc(doc.get());
  EXPECT_THAT(dump, HasSubstr("rows 11 chars [2,6,2,5,2,5,2,5]\n"));
  EXPECT_THAT(dump, HasSubstr("    [2,1] right border 2 000000 on FFFFFF \"1234.5\"\n"));
  EXPECT_THAT(dump, HasSubstr("rows 23 chars [2,6,2,5,2,5,2,5,2,5,2,5,2,5,2,5]\n"));
  EXPECT_THAT(dump, HasSubstr("    [1,1] right border 2 000000 on FFFFFF \"10417.9\"\n"));

  const Tables t = TablesOf(*doc);
  for (const PageTable* table : {t.win, t.bracket, t.quinella}) {
    for (const PageTableCell& cell : table->cells) {
      if (!cell.used) continue;
      EXPECT_LE(MeasureText(doc.get(), cell.font, cell.text).width, cell.rect.Width())
          << "\"" << cell.text << "\" is cut short";
    }
  }
}

// Quinella odds are padded to six characters ("%6.1f"), one more than the
// five table characters of their columns, and bracket quinella odds to four.
// The padding counts for nothing: a race whose odds are all small keeps the
// tables' widths, and quinella odds of 10,000 or more widen their own column
// alone.
struct WidthCase {
  const char* name;
  int first, second;  // the runner pair with odds of 10,000 or more; 0 for none
  std::vector<int32_t> quinellaChars;
};
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class Rn2OddsColumnWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(Rn2OddsColumnWidthTest, OnlyOddsThatNeedItWidenTheirColumn) {
  const WidthCase& c = GetParam();
  RecordBuilder odds = Odds(18);
  for (int f = 1; f <= 8; ++f) {
    for (int g = f; g <= 8; ++g) odds.Number(kBracket + 5 * FramePairEntry(f, g), 5, 15 * f + g);
  }
  for (int i = 1; i < 18; ++i) {
    for (int j = i + 1; j <= 18; ++j) {
      // Odds under 1,000: padded to six characters with one blank or more.
      odds.Number(kQuinella + 7 * RunnerPairEntry(i, j), 7, (97 * i * j) % 9000 + 12);
    }
  }
  if (c.first != 0) odds.Raw(kQuinella + 7 * RunnerPairEntry(c.first, c.second), "0104179");
  const auto doc = BuildOddsPage(OddsMode::kForecast, odds.view());
  ASSERT_NE(doc, nullptr);
  const Tables t = TablesOf(*doc);
  EXPECT_EQ(t.bracket->col_chars, (std::vector<int32_t>{2, 5, 2, 5, 2, 5, 2, 5}));
  EXPECT_EQ(t.quinella->col_chars, c.quinellaChars);
  EXPECT_EQ(CellText(*t.quinella, 1, 1), "  20.6") << "a padded text as the record gives it";
  for (const PageTable* table : {t.bracket, t.quinella}) {
    for (const PageTableCell& cell : table->cells) {
      if (!cell.used) continue;
      EXPECT_LE(MeasureText(doc.get(), cell.font, TrimLeft(cell.text)).width, cell.rect.Width())
          << "\"" << cell.text << "\" needs a wider column";
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Odds, Rn2OddsColumnWidthTest, ::testing::Values(
    WidthCase{"SmallOddsOnly", 0, 0, {2, 5, 2, 5, 2, 5, 2, 5, 2, 5, 2, 5, 2, 5, 2, 5}},
    // Runner 3's partners, in columns 4-5.
    WidthCase{"TenThousandOrMore", 3, 4, {2, 5, 2, 5, 2, 6, 2, 5, 2, 5, 2, 5, 2, 5, 2, 5}},
    // Runner 12's partners, folded back into columns 8-9.
    WidthCase{"TenThousandOrMoreFolded", 12, 15,
              {2, 5, 2, 5, 2, 5, 2, 5, 2, 6, 2, 5, 2, 5, 2, 5}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A record cut short reads blank past its end: the entries it lacks are
// empty cells, and nothing is read beyond it.
TEST(Rn2OddsPage, RecordCutShortShowsWhatItHolds) {
  const std::string whole = Odds(18).bytes();
  const ExactBuffer cut(std::string_view(whole).substr(0, kWin + 5 * 3 + 2));
  const auto doc = BuildOddsPage(OddsMode::kForecast, cut.view());
  ASSERT_NE(doc, nullptr);
  const Tables t = TablesOf(*doc);
  ASSERT_EQ(t.win->rows, 19);
  EXPECT_EQ(CellText(*t.win, 3, 1), " 4.0");
  EXPECT_EQ(CellText(*t.win, 4, 1), " 0.0") << "the entry's first two digits only";
  EXPECT_EQ(CellText(*t.win, 5, 1), "");
}

}  // namespace
}  // namespace ruv::rn2
