// The odds windows: one per family (forecast, final) with its own kind,
// title and blocks, the list of races, the page of each race with its second
// and third records found by RaceKey (or without them), the other family's
// second and third records in an archive of one family, an update of the
// open window, and an update that leaves the window without a page.
#include "viewer/windows/race_windows/odds_frame.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <cstring>

#include "common/cp932.h"
#include "tests/windows/pixel_count.h"
#include "tests/windows/race_window_fixture.h"
#include "tests/windows/user_input.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/qt/qt_colour.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/windows/shell/dialog_units.h"

namespace viewer::testing {
namespace {

// Record lengths in bytes of the main, second and third odds members.
constexpr size_t kMainSize = 1504;
constexpr size_t kSecondSize = 9043;
constexpr size_t kThirdSize = 49123;

// One odds family: its name for test output, its mode, frame kind, title prefix and member names.
struct Family {
  const char* name;
  ruv::OddsMode mode;
  FrameKind kind;
  const char* prefix;
  const char* main;
  const char* second;
  const char* third;  // null for none
};

// The forecast family has no third member.
const Family kForecast{"forecast",
                       ruv::OddsMode::kForecast,
                       FRAME_KIND_ODDS_FORECAST,
                       "予想オッズ : ",
                       "ruv_ods.rn3",
                       "ruv_ods2.rn3",
                       nullptr};
const Family kFinal{"final",       ruv::OddsMode::kFinal, FRAME_KIND_ODDS_FINAL, "確定オッズ : ",
                    "ruv_kod.rn3", "ruv_kod2.rn3",        "ruv_kod3.rn3"};

// Lets gtest print the parameter as its name instead of its bytes.
void PrintTo(const Family& family, std::ostream* os) { *os << family.name; }

Members FamilyMembers(const Family& family) {
  return family.third ? Pick(RaceDayMembers(), {family.main, family.second, family.third})
                      : Pick(RaceDayMembers(), {family.main, family.second});
}

// An empty view when there is no member name or FindRaceRecord returns kNoRecord. The forecast
// family's third is always empty here, so BuildOddsPage gets an empty third record.
std::string_view RecordOfRace(Members& members, const char* name, size_t size,
                              std::string_view race) {
  if (!name) return {};
  const ruv::RecordSpan records(BytesOf(members, name), size);
  const size_t found = ruv::FindRaceRecord(records, race);
  return found == ruv::kNoRecord ? std::string_view() : records[found];
}

// The page the odds window of `family` should show for race `index`.
std::string OddsPageOf(const Family& family, const Members& members, size_t index) {
  // The second and third records are found by the race's key, not by its index, so a record taken
  // out of one member moves no other race's match.
  Members copy = members;
  const std::string_view race = ruv::RecordSpan(BytesOf(copy, family.main), kMainSize)[index];
  return ruv::DumpPageDoc(ruv::BuildOddsPage(family.mode, race,
                                             RecordOfRace(copy, family.second, kSecondSize, race),
                                             RecordOfRace(copy, family.third, kThirdSize, race))
                              .get());
}

// The block holds the bytes of member `name`.
bool Holds(const ruv::CountedBlock& block, Members& members, const char* name) {
  // A null block fails at once; otherwise the length must match and then every byte.
  const std::string& bytes = BytesOf(members, name);
  return block && block.count() == bytes.size() &&
         std::memcmp(block.bytes(), bytes.data(), bytes.size()) == 0;
}

size_t RaceCount(const Family& family, const Members& members) {
  Members copy = members;
  return BytesOf(copy, family.main).size() / kMainSize;
}

// Parametrized over Family; each instantiation below names its tests by the family.
class OddsWindowTest : public RaceWindowTest, public ::testing::WithParamInterface<Family> {};

TEST_P(OddsWindowTest, OpensWithItsKindListAndFirstPage) {
  const Family& family = GetParam();
  Start();
  const Members members = FamilyMembers(family);
  const QString path = OpenMembers("odds.lzh", members);
  COddsFrame* frame = Window<COddsFrame>();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(frame->m_nKind, family.kind);
  EXPECT_EQ(frame->m_blocks.mode, family.mode);
  EXPECT_EQ(frame->windowTitle(), QString::fromUtf8(family.prefix) + path);
  EXPECT_EQ(Frame().ActiveChild(), frame);
  // FindChildByKind reaches the window by its kind.
  EXPECT_EQ(Frame().FindChildByKind(family.kind), frame);

  QTreeWidget* list = List(frame);
  ASSERT_EQ(size_t(list->topLevelItemCount()), RaceCount(family, members));
  EXPECT_TRUE(list->topLevelItem(0)->isSelected());
  const QStringList headings = {"年月日", "場所", "R", "レース名", "頭"};
  const int widths[] = {50, 40, 24, 0, 0};
  // Five columns, one fewer than the race card list.
  ASSERT_EQ(list->columnCount(), 5) << "no distance column";
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(list->headerItem()->text(c), headings[c]);
    EXPECT_EQ(list->header()->sectionSize(c), FontScaledWidth(widths[c], list->font()))
        << "column " << c;
  }
  Members copy = members;
  // Row 9's texts come from the tenth main record through the odds field table.
  const auto texts = RaceListRowTexts(ruv::RecordSpan(BytesOf(copy, family.main), kMainSize)[9],
                                      kOddsRaceListFields);
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(list->topLevelItem(9)->text(c).toStdString(), cp932::ToUtf8(texts[size_t(c)]));
  }
  EXPECT_FALSE(list->topLevelItem(9)->text(kColumnRunners).isEmpty());

  EXPECT_EQ(ShownPage(frame), OddsPageOf(family, members, 0));
  // Rows 7 and 30, then back to 0, each checked against its own page.
  for (int row : {7, 30, 0}) {
    Select(frame, row);
    EXPECT_EQ(ShownPage(frame), OddsPageOf(family, members, size_t(row))) << "row " << row;
  }
}

TEST_P(OddsWindowTest, ARaceWithoutItsSecondRecordShowsOnlyTheMainTables) {
  const Family& family = GetParam();
  Members members = FamilyMembers(family);
  // The unaltered members, kept to build the pages as they were before the cut.
  const Members whole = members;
  // Race 4's second record is taken out; the races after it keep theirs.
  {
    const std::string_view race = ruv::RecordSpan(BytesOf(members, family.main), kMainSize)[4];
    std::string& second = BytesOf(members, family.second);
    // The assertion makes sure the sample has a second record for race 4 before one is erased.
    const size_t at = ruv::FindRaceRecord(ruv::RecordSpan(second, kSecondSize), race);
    ASSERT_NE(at, ruv::kNoRecord);
    // Exactly one record is erased, so every later second record moves down by one index.
    second.erase(at * kSecondSize, kSecondSize);
  }
  Start();
  OpenMembers("gap.lzh", members);
  COddsFrame* frame = Window<COddsFrame>();
  ASSERT_NE(frame, nullptr);
  Select(frame, 4);
  const std::string without = ShownPage(frame);
  EXPECT_EQ(without, OddsPageOf(family, members, 4));
  // Without the second record the page must differ, or the comparison above proves nothing.
  EXPECT_NE(without, OddsPageOf(family, whole, 4)) << "the second record's tables are gone";
  Select(frame, 5);
  // Race 5's page matches the page built from the unaltered members, though its record now sits
  // one index lower.
  EXPECT_EQ(ShownPage(frame), OddsPageOf(family, whole, 5)) << "the next race keeps them";
}

// The test name suffix is the parameter's name, which uses only letters and underscores as gtest
// requires.
INSTANTIATE_TEST_SUITE_P(Families, OddsWindowTest, ::testing::Values(kForecast, kFinal),
                         [](const ::testing::TestParamInfo<Family>& info) {
                           return info.param.name;
                         });

// An archive of one family whose second or third records come from the
// other family's members: the window takes them all the same.
const Family kForecastWithFinalRecords{"forecast_with_the_final_second_and_third",
                                       ruv::OddsMode::kForecast,
                                       FRAME_KIND_ODDS_FORECAST,
                                       "予想オッズ : ",
                                       "ruv_ods.rn3",
                                       "ruv_kod2.rn3",
                                       "ruv_kod3.rn3"};
// A final archive whose second member is the forecast family's.
const Family kFinalWithForecastSecond{"final_with_the_forecast_second",
                                      ruv::OddsMode::kFinal,
                                      FRAME_KIND_ODDS_FINAL,
                                      "確定オッズ : ",
                                      "ruv_kod.rn3",
                                      "ruv_ods2.rn3",
                                      "ruv_kod3.rn3"};

// A fixture of its own, so these two families get their own instantiation while reusing the
// parametrized tests' base.
class OddsLentRecordsTest : public OddsWindowTest {};

TEST_P(OddsLentRecordsTest, AnArchiveOfOneFamilyShowsTheOtherFamilysRecords) {
  const Family& family = GetParam();
  Start();
  // The frame is sized and shown so the later mouse clicks land on real rows.
  Frame().resize(1000, 700);
  Frame().show();
  Members members = FamilyMembers(family);
  // Both lent families pick three members.
  ASSERT_EQ(members.size(), 3u);
  const QString path = OpenMembers("lent.lzh", members);
  ASSERT_EQ(Windows().size(), 1u);
  COddsFrame* frame = Window<COddsFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->m_nKind, family.kind);
  EXPECT_EQ(frame->windowTitle(), QString::fromUtf8(family.prefix) + path);
  // Each block holds the bytes of the member the family names, even when that member belongs to
  // the other family.
  EXPECT_TRUE(Holds(frame->m_blocks.main, members, family.main));
  EXPECT_TRUE(Holds(frame->m_blocks.second, members, family.second));
  EXPECT_TRUE(Holds(frame->m_blocks.third, members, family.third));

  // With no second or third member, OddsPageOf builds the page from the main record alone; the
  // shown page must differ from it, which shows the lent tables were used.
  Family mainOnly = family;
  mainOnly.second = mainOnly.third = nullptr;
  EXPECT_EQ(ShownPage(frame), OddsPageOf(family, members, 0));
  EXPECT_NE(ShownPage(frame), OddsPageOf(mainOnly, members, 0)) << "with the lent tables";
  // Maximized so the rows clicked below are in view.
  frame->showMaximized();
  ProcessEvents();
  for (int row : {3, 1}) {
    // A mouse click on the row, where the tests above set the current item directly.
    ClickListRow(List(frame), row);
    EXPECT_EQ(ShownPage(frame), OddsPageOf(family, members, size_t(row))) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(OneFamily, OddsLentRecordsTest,
                         ::testing::Values(kForecastWithFinalRecords, kFinalWithForecastSecond),
                         [](const ::testing::TestParamInfo<Family>& info) {
                           return info.param.name;
                         });

class OddsFamiliesTest : public RaceWindowTest {};

TEST_F(OddsFamiliesTest, BothFamiliesInOneArchiveOpenTwoWindowsWithTheirOwnBlocks) {
  Start();
  // The block bytes in use before any archive, which must come back once every window is closed.
  const size_t before = ruv::BlockBytesInUse();
  // The members are listed out of family order, with ruv_kod3.rn3 first, yet the forecast window
  // still opens first.
  Members members = Pick(RaceDayMembers(), {"ruv_kod3.rn3", "ruv_ods.rn3", "ruv_kod.rn3",
                                            "ruv_ods2.rn3", "ruv_kod2.rn3"});
  OpenMembers("both.lzh", members);
  const std::vector<CChildFrame*> windows = Windows();
  ASSERT_EQ(windows.size(), 2u);
  auto* forecast = qobject_cast<COddsFrame*>(windows[0]);
  auto* final_ = qobject_cast<COddsFrame*>(windows[1]);
  ASSERT_NE(forecast, nullptr);
  ASSERT_NE(final_, nullptr);
  EXPECT_EQ(forecast->m_nKind, FRAME_KIND_ODDS_FORECAST);
  EXPECT_EQ(final_->m_nKind, FRAME_KIND_ODDS_FINAL);
  // The final window, opened last, is the active one.
  EXPECT_EQ(Frame().ActiveChild(), final_);

  EXPECT_TRUE(Holds(forecast->m_blocks.main, members, "ruv_ods.rn3"));
  EXPECT_TRUE(Holds(forecast->m_blocks.second, members, "ruv_ods2.rn3"));
  // The forecast window has no third block.
  EXPECT_FALSE(forecast->m_blocks.third);
  EXPECT_TRUE(Holds(final_->m_blocks.main, members, "ruv_kod.rn3"));
  EXPECT_TRUE(Holds(final_->m_blocks.second, members, "ruv_kod2.rn3"));
  EXPECT_TRUE(Holds(final_->m_blocks.third, members, "ruv_kod3.rn3"));

  EXPECT_EQ(ShownPage(forecast), OddsPageOf(kForecast, members, 0));
  EXPECT_EQ(ShownPage(final_), OddsPageOf(kFinal, members, 0));
  EXPECT_NE(ShownPage(forecast), ShownPage(final_));
  CloseAllWindows();
  // Closing both windows frees every block they held.
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

TEST_F(OddsFamiliesTest, AnArchiveOfAnOpenFamilyRefreshesOnlyItsWindow) {
  Start();
  const size_t before = ruv::BlockBytesInUse();
  OpenMembers("forecast.lzh", FamilyMembers(kForecast));
  COddsFrame* forecast = Window<COddsFrame>();
  ASSERT_NE(forecast, nullptr);
  // A final archive opens a window of its own beside the forecast one.
  OpenMembers("final.lzh", FamilyMembers(kFinal));
  ASSERT_EQ(Windows().size(), 2u);
  COddsFrame* final_ = qobject_cast<COddsFrame*>(Windows()[1]);
  ASSERT_NE(final_, nullptr);
  EXPECT_EQ(final_->m_nKind, FRAME_KIND_ODDS_FINAL);
  const std::string finalPage = ShownPage(final_);

  // The minimal preset with seed 1, forecast members only, so its pages differ from the raceday
  // ones.
  const Members minimal = Pick(samples::BuildSampleMembers(samples::Preset::kMinimal, 1),
                               {"ruv_ods.rn3", "ruv_ods2.rn3"});
  const QString second = OpenMembers("second.lzh", minimal);
  // Still two windows: the forecast archive refreshed the open forecast window instead of opening
  // another.
  ASSERT_EQ(Windows().size(), 2u);
  EXPECT_EQ(Frame().ActiveChild(), forecast) << "the refreshed window comes to the front";
  EXPECT_EQ(forecast->m_nKind, FRAME_KIND_ODDS_FORECAST);
  EXPECT_EQ(forecast->windowTitle(), QStringLiteral("予想オッズ : ") + second);
  EXPECT_EQ(List(forecast)->topLevelItemCount(), int(RaceCount(kForecast, minimal)));
  EXPECT_EQ(ShownPage(forecast), OddsPageOf(kForecast, minimal, 0));
  EXPECT_EQ(ShownPage(final_), finalPage) << "the final window is left alone";

  final_->close();
  ProcessEvents();
  // With two minimal members of a and b bytes, the count must be before + 2 * kBlockHeaderSize + a
  // + b: the final window's blocks and the first forecast archive's blocks are all freed.
  size_t minimalBytes = 0;
  for (const samples::MemberFile& member : minimal) {
    minimalBytes += ruv::kBlockHeaderSize + member.bytes.size();
  }
  EXPECT_EQ(ruv::BlockBytesInUse(), before + minimalBytes) << "the first archive's blocks are gone";
  CloseAllWindows();
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

TEST_F(OddsFamiliesTest, AnUpdateWithoutARecordLeavesTheViewBlank) {
  Start();
  // The frame is sized and shown so the viewport can be painted and grabbed.
  Frame().resize(1000, 700);
  Frame().show();
  OpenMembers("forecast.lzh", FamilyMembers(kForecast));
  COddsFrame* frame = Window<COddsFrame>();
  ASSERT_NE(frame, nullptr);
  // There is a page before the update, so a blank view afterwards shows that it was cleared.
  ASSERT_NE(frame->m_pPageView->Page(), nullptr);
  ProcessEvents();

  // A main member shorter than one record: no race, no page.
  Members cut = FamilyMembers(kForecast);
  BytesOf(cut, "ruv_ods.rn3").resize(kMainSize - 1);
  OpenMembers("cut.lzh", cut);
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(List(frame)->topLevelItemCount(), 0);
  EXPECT_EQ(frame->m_pPageView->Page(), nullptr);
  // Lets the view repaint before it is grabbed.
  ProcessEvents();
  const QImage shot = frame->m_pPageView->viewport()->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  // The paper colour of pages, which the blank view is expected to be filled with.
  const QColor background = ruv::ToQColor(ruv::PageColour(ruv::PageColourName::kPaper));
  // Every pixel of the viewport must be paper, so nothing of the previous page may stay drawn.
  EXPECT_EQ(CountPixelsNotOf(shot, background), 0) << "the previous page must not stay drawn";
}

}  // namespace
}  // namespace viewer::testing
