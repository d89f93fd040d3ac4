// The race card window: its list, its first page (the first race with its
// own runners), a page per chosen race, what an archive without runners or
// races shows, the horse button, and one page build per update.
#include "viewer/windows/race_windows/denma_frame.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>

#include "common/cp932.h"
#include "tests/windows/race_window_fixture.h"
#include "viewer/engine/pages/race_card/race_card_page.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/windows/shell/dialog_units.h"

namespace viewer::testing {
namespace {

// Record lengths in bytes of the race member and the runner member. RaceCount divides by kRaceSize
// with integer division, so a member of 848 * 36 + 10 bytes counts 36 races and its last 10 bytes
// are no race.
constexpr size_t kRaceSize = 848;
constexpr size_t kRunnerSize = 1000;

// Pick returns a copy of the shared static members, so a test may bend what it gets without
// touching other tests.
Members RaceCardMembers() {
  return Pick(RaceDayMembers(), {"ruv_den1.rn3", "ruv_den2.rn3", "ruv_uma.rn3"});
}

// The page the race card window should show for race `index` of `members`.
std::string RaceCardPageOf(const Members& members, size_t index) {
  // BytesOf needs non-const members, hence the copy. The expected page is the race record at
  // `index` with the runner records from the first one FindRaceRecord matches to that race onward.
  Members copy = members;
  const ruv::RecordSpan races(BytesOf(copy, "ruv_den1.rn3"), kRaceSize);
  const ruv::RecordSpan runners(BytesOf(copy, "ruv_den2.rn3"), kRunnerSize);
  const size_t first = ruv::FindRaceRecord(runners, races[index]);
  return ruv::DumpPageDoc(ruv::BuildRaceCardPage(races[index], runners.subspan(first)).get());
}

// Only whole records count: a member cut to kRaceSize - 1 bytes gives 0.
size_t RaceCount(const Members& members) {
  Members copy = members;
  return BytesOf(copy, "ruv_den1.rn3").size() / kRaceSize;
}

class DenmaWindowTest : public RaceWindowTest {};

TEST_F(DenmaWindowTest, OpensWithItsListFirstPageAndHorseButton) {
  Start();
  const QString path = OpenMembers("cards.lzh", RaceCardMembers());
  CDenmaFrame* frame = Window<CDenmaFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->m_nKind, FRAME_KIND_DENMA);
  // The title is the fixed prefix followed by the native-separator path that OpenMembers returned.
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("出馬表 : ") + path);
  EXPECT_EQ(Frame().ActiveChild(), frame);
  EXPECT_EQ(frame->RaceListView()->metaObject()->className(), std::string("viewer::CDenmaSelView"));

  QTreeWidget* list = List(frame);
  ASSERT_EQ(size_t(list->topLevelItemCount()), RaceCount(RaceCardMembers()));
  EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
  EXPECT_TRUE(list->topLevelItem(0)->isSelected());
  const QStringList headings = {"年月日", "場所", "R", "レース名", "頭", "距離"};
  // Each width goes through FontScaledWidth with the list's own font before it is compared with
  // the header section.
  const int widths[] = {50, 36, 24, 0, 0, 0};
  ASSERT_EQ(list->columnCount(), 6);
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(list->headerItem()->text(c), headings[c]);
    EXPECT_EQ(list->header()->sectionSize(c), FontScaledWidth(widths[c], list->font()))
        << "column " << c;
  }
  Members members = RaceCardMembers();
  // Row 7's expected texts come from the eighth race record through the list's own field table,
  // converted from CP932 so they compare with the item's UTF-8 text.
  const auto texts = RaceListRowTexts(
      ruv::RecordSpan(BytesOf(members, "ruv_den1.rn3"), kRaceSize)[7], kDenmaRaceListFields);
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(list->topLevelItem(7)->text(c).toStdString(), cp932::ToUtf8(texts[size_t(c)]));
  }
  // Keeps the loop above from passing on a row whose texts are all empty.
  EXPECT_FALSE(list->topLevelItem(7)->text(kColumnName).isEmpty());

  EXPECT_EQ(ShownPage(frame), RaceCardPageOf(RaceCardMembers(), 0));
  ASSERT_NE(frame->RaceListView()->HorseButton(), nullptr);
  EXPECT_EQ(frame->RaceListView()->HorseButton()->text(), QStringLiteral("競走馬情報表示"));
  // The archive carries ruv_uma.rn3; the horse-button test opens one without it and finds the
  // button disabled.
  EXPECT_TRUE(frame->RaceListView()->HorseButton()->isEnabled());
}

TEST_F(DenmaWindowTest, ChoosingARaceShowsItsPage) {
  Start();
  OpenMembers("cards.lzh", RaceCardMembers());
  CDenmaFrame* frame = Window<CDenmaFrame>();
  ASSERT_NE(frame, nullptr);
  // The rows jump back and forth and end on 0, so each page must follow the chosen row rather than
  // a step forward.
  for (int row : {5, 35, 12, 0}) {
    Select(frame, row);
    EXPECT_EQ(ShownPage(frame), RaceCardPageOf(RaceCardMembers(), size_t(row))) << "row " << row;
  }
}

TEST_F(DenmaWindowTest, TheFirstPageIsTheFirstRaceWithItsOwnRunners) {
  // The runner member begins with the second race's runners; the first
  // race's come last.
  Members members = RaceCardMembers();
  const ruv::RecordSpan races(BytesOf(members, "ruv_den1.rn3"), kRaceSize);
  std::string& runners = BytesOf(members, "ruv_den2.rn3");
  // The byte offset at which race 1's runners begin; if they start at runner record 14, this is 14
  // * 1000 = 14000.
  const size_t secondRace =
      ruv::FindRaceRecord(ruv::RecordSpan(runners, kRunnerSize), races[1]) * kRunnerSize;
  // Rotates the member so that race 0's runners sit at its end, which the window can only find by
  // searching for race 0's key.
  runners = runners.substr(secondRace) + runners.substr(0, secondRace);
  Start();
  OpenMembers("moved.lzh", members);
  CDenmaFrame* frame = Window<CDenmaFrame>();
  ASSERT_NE(frame, nullptr);
  const std::string first = RaceCardPageOf(members, 0);
  EXPECT_EQ(ShownPage(frame), first);
  // Without this the test would also pass on a window that showed race 1's page first.
  EXPECT_NE(first, RaceCardPageOf(members, 1));
  Select(frame, 1);
  Select(frame, 0);
  EXPECT_EQ(ShownPage(frame), first);
}

// The shown page is kept for a race that has no runners in the runner member.
TEST_F(DenmaWindowTest, ARaceWithoutRunnersKeepsTheShownPage) {
  // The fourth race's runners are taken out of the runner member.
  Members members = RaceCardMembers();
  const ruv::RecordSpan races(BytesOf(members, "ruv_den1.rn3"), kRaceSize);
  std::string& runners = BytesOf(members, "ruv_den2.rn3");
  const ruv::RecordSpan runnerRecords(runners, kRunnerSize);
  // Record indexes of the first runners of race 3 and of race 4; the records from one up to the
  // other are erased.
  const size_t from = ruv::FindRaceRecord(runnerRecords, races[3]);
  const size_t to = ruv::FindRaceRecord(runnerRecords, races[4]);
  runners.erase(from * kRunnerSize, (to - from) * kRunnerSize);
  Start();
  OpenMembers("gap.lzh", members);
  CDenmaFrame* frame = Window<CDenmaFrame>();
  ASSERT_NE(frame, nullptr);
  Select(frame, 2);
  const std::string third = ShownPage(frame);
  Select(frame, 3);
  EXPECT_EQ(ShownPage(frame), third);
  Select(frame, 4);
  // Race 4's runners are still found after the gap, now at lower record indexes.
  EXPECT_EQ(ShownPage(frame), RaceCardPageOf(members, 4));
}

TEST_F(DenmaWindowTest, WithoutRunnersTheFirstPageShowsTheRaceAlone) {
  Start();
  OpenMembers("races.lzh", Pick(RaceDayMembers(), {"ruv_den1.rn3"}));
  CDenmaFrame* frame = Window<CDenmaFrame>();
  ASSERT_NE(frame, nullptr);
  Members races = Pick(RaceDayMembers(), {"ruv_den1.rn3"});
  const ruv::RecordSpan records(BytesOf(races, "ruv_den1.rn3"), kRaceSize);
  // Race 0's page built with an empty runner span.
  EXPECT_EQ(ShownPage(frame), ruv::DumpPageDoc(ruv::BuildRaceCardPage(records[0], {}).get()));
  Select(frame, 1);
  EXPECT_EQ(ShownPage(frame), ruv::DumpPageDoc(ruv::BuildRaceCardPage(records[0], {}).get()))
      << "choosing a race without runners shows nothing new";
  // No horse member was picked, so the button is disabled.
  EXPECT_FALSE(frame->RaceListView()->HorseButton()->isEnabled());
}

TEST_F(DenmaWindowTest, ARaceMemberWithoutAWholeRecordShowsAnEmptyListAndNoPage) {
  // Zero bytes, one byte and one byte short of a record: none of these holds a whole race record.
  // Start and CloseAndExit bracket each pass.
  for (const int bytes : {0, 1, int(kRaceSize) - 1}) {
    SCOPED_TRACE(bytes);
    Members members = RaceCardMembers();
    BytesOf(members, "ruv_den1.rn3").resize(size_t(bytes));
    Start();
    OpenMembers("short.lzh", members);
    CDenmaFrame* frame = Window<CDenmaFrame>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(List(frame)->topLevelItemCount(), 0);
    // The page view holds no page at all, not an empty one.
    EXPECT_EQ(frame->m_pPageView->Page(), nullptr);
    CloseAndExit();
  }
}

// A Vistrel profile whose horse handler records what it is sent.
struct SentHorses {
  // The main frame's archive path as the handler read it, and the block pointer it was given.
  QString path;
  const void* block;
};
// RecordHorses is a free function, so what it records must live in a static; each test that reads
// it clears it first.
std::vector<SentHorses>& Sent() {
  static std::vector<SentHorses> sent;
  return sent;
}
int RecordHorses(CMainFrame& mainFrame, const void* horses) {
  Sent().push_back({mainFrame.m_strArchivePath, horses});
  return 0;
}
// Built once: the Vistrel profile with only showHorse replaced.
const ViewerProfile& HorseRecordingProfile() {
  static const ViewerProfile profile = [] {
    ViewerProfile p = VistrelProfile();
    p.showHorse = RecordHorses;
    return p;
  }();
  return profile;
}

TEST_F(DenmaWindowTest, TheHorseButtonSendsTheWindowsHorsesWithItsPath) {
  Sent().clear();
  // The profile is chosen before Start.
  profile_ = &HorseRecordingProfile();
  Start();
  const QString path = OpenMembers("cards.lzh", RaceCardMembers());
  CDenmaFrame* frame = Window<CDenmaFrame>();
  ASSERT_NE(frame, nullptr);
  frame->RaceListView()->HorseButton()->click();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].path, path);
  // The pointer sent is the window's own horse block.
  EXPECT_EQ(Sent()[0].block, frame->m_blocks.horses.get());
  EXPECT_TRUE(frame->m_blocks.horses) << "the window keeps its block";
  // The path the handler read was the window's, yet the main frame's path is empty again after the
  // click.
  EXPECT_TRUE(Frame().m_strArchivePath.isEmpty());

  // An archive without horses disables the button; a click then sends nothing.
  OpenMembers("nohorses.lzh", Pick(RaceDayMembers(), {"ruv_den1.rn3", "ruv_den2.rn3"}));
  // The open refreshed this same window, whose archive has no horse member now.
  EXPECT_FALSE(frame->RaceListView()->HorseButton()->isEnabled());
  frame->RaceListView()->HorseButton()->click();
  EXPECT_EQ(Sent().size(), 1u);
}

// A race card window that counts the pages it builds.
class CountingDenmaFrame : public CDenmaFrame {
 public:
  using CDenmaFrame::CDenmaFrame;
  int builds = 0;

 protected:
  // Counts every call, whether or not a page comes back.
  std::optional<ruv::PageDocPtr> BuildRacePage(size_t index, bool needCompanions) override {
    ++builds;
    return CDenmaFrame::BuildRacePage(index, needCompanions);
  }
};

TEST_F(DenmaWindowTest, AnUpdateFillsTheListOnceWithOnePage) {
  Start();
  // The archive path is set only around the constructor call and cleared before CreateFrame.
  Frame().m_strArchivePath = "/first.lzh";
  auto* frame = new CountingDenmaFrame(Frame());
  Frame().m_strArchivePath.clear();
  ASSERT_TRUE(frame->CreateFrame(&Frame(), Frame().GetNewChildStyle()));
  EXPECT_EQ(frame->builds, 0) << "a window without races builds no page";
  // The next race card archive goes to this window, as to any open one.
  OpenMembers("cards.lzh", RaceCardMembers());
  ASSERT_EQ(Windows().size(), 1u);
  // One build for the whole update, though filling the list also selects row 0.
  EXPECT_EQ(frame->builds, 1);
  EXPECT_EQ(size_t(List(frame)->topLevelItemCount()), RaceCount(RaceCardMembers()));
  OpenMembers("again.lzh", RaceCardMembers());
  EXPECT_EQ(frame->builds, 2);
  EXPECT_EQ(ShownPage(frame), RaceCardPageOf(RaceCardMembers(), 0));
  Select(frame, 3);
  // Choosing a race adds exactly one build.
  EXPECT_EQ(frame->builds, 3);
}

}  // namespace
}  // namespace viewer::testing
