// The dispatch of archives to the race windows through the main frame: which
// windows open for which members and in which order, which one ends up
// active, an archive of an open kind refreshing its window instead of opening
// another, and every block freed once the windows are closed.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QPushButton>
#include <cstring>

#include "tests/windows/race_window_fixture.h"
#include "viewer/windows/race_windows/denma_frame.h"
#include "viewer/windows/race_windows/race_frame.h"

namespace viewer::testing {
namespace {

struct DispatchCase {
  const char* name;
  std::vector<const char*> members;
  std::vector<FrameKind> opened;  // in order; the last one is active
};
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class RaceDispatchTest : public RaceWindowTest,
                         public ::testing::WithParamInterface<DispatchCase> {};

// Opens one archive built from the case's members, then checks the kinds of the windows in
// Windows() order against the case, each window's title against FrameTitle for its kind and the
// archive path, which window is active, and that closing every window returns the block count to
// its value before opening.
TEST_P(RaceDispatchTest, OpensTheWindowsOfTheLeadMembersInTypeOrder) {
  const DispatchCase& c = GetParam();
  Start();
  // Taken after Start so that only blocks made for this archive are counted; both the empty case
  // and the close at the end compare against it.
  const size_t before = ruv::BlockBytesInUse();
  Members members;
  // Members are picked one name at a time, so the archive holds them in the case's order, e.g.
  // ruv_uma.rn3 before ruv_den2.rn3 in race_cards.
  for (const char* name : c.members) {
    for (const samples::MemberFile& member : Pick(RaceDayMembers(), {name})) {
      members.push_back(member);
    }
  }
  const QString path = OpenMembers("archive.lzh", members);
  std::vector<FrameKind> opened;
  // The order of Windows() is compared as a whole with c.opened, so windows opened in another
  // order fail even when the kinds match.
  for (CChildFrame* window : Windows()) {
    opened.push_back(FrameKind(window->m_nKind));
    EXPECT_EQ(window->windowTitle(), FrameTitle(window->m_nKind, path));
  }
  EXPECT_EQ(opened, c.opened);
  // Cases that open no window, such as horses_alone or runners_without_races, read members that no
  // window takes, and none of their blocks may stay allocated.
  if (c.opened.empty()) {
    EXPECT_EQ(ruv::BlockBytesInUse(), before) << "nothing is kept";
  } else {
    // The last kind opened must be active, e.g. in cards_and_results DENMA opens first and RACE
    // last, so the result window is active.
    EXPECT_EQ(Frame().ActiveChild(), Windows().back());
  }
  CloseAllWindows();
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

// Members are written in archive order; the loader sorts them by type.
INSTANTIATE_TEST_SUITE_P(
    MemberSets, RaceDispatchTest,
    ::testing::Values(
        DispatchCase{
            "race_cards", {"ruv_uma.rn3", "ruv_den2.rn3", "ruv_den1.rn3"}, {FRAME_KIND_DENMA}},
        DispatchCase{"race_cards_alone", {"ruv_den1.rn3"}, {FRAME_KIND_DENMA}},
        DispatchCase{"race_results",
                     {"ruv_sei3.rn3", "ruv_uma.rn3", "ruv_sei2.rn3", "ruv_sei1.rn3"},
                     {FRAME_KIND_RACE}},
        DispatchCase{"results_without_notes", {"ruv_sei1.rn3", "ruv_sei2.rn3"}, {FRAME_KIND_RACE}},
        DispatchCase{"cards_and_results",
                     {"ruv_sei1.rn3", "ruv_den1.rn3", "ruv_uma.rn3", "ruv_sei2.rn3", "ruv_den2.rn3",
                      "ruv_sei3.rn3"},
                     {FRAME_KIND_DENMA, FRAME_KIND_RACE}},
        DispatchCase{"forecast_odds", {"ruv_ods2.rn3", "ruv_ods.rn3"}, {FRAME_KIND_ODDS_FORECAST}},
        DispatchCase{
            "final_odds", {"ruv_kod3.rn3", "ruv_kod.rn3", "ruv_kod2.rn3"}, {FRAME_KIND_ODDS_FINAL}},
        DispatchCase{"both_odds_families",
                     {"ruv_kod.rn3", "ruv_ods.rn3", "ruv_kod2.rn3", "ruv_ods2.rn3"},
                     {FRAME_KIND_ODDS_FORECAST, FRAME_KIND_ODDS_FINAL}},
        DispatchCase{"final_odds_alone", {"ruv_kod.rn3"}, {FRAME_KIND_ODDS_FINAL}},
        DispatchCase{"special_registrations", {"ruv_tok2.rn3", "ruv_tok1.rn3"}, {FRAME_KIND_TOK}},
        DispatchCase{"direct_index", {"ruv_tyo.rn3"}, {FRAME_KIND_DCI}},
        DispatchCase{"registrations_index_and_cards",
                     {"ruv_tyo.rn3", "ruv_tok1.rn3", "ruv_den1.rn3"},
                     {FRAME_KIND_DENMA, FRAME_KIND_TOK, FRAME_KIND_DCI}},
        DispatchCase{"horses_alone", {"ruv_uma.rn3"}, {}},
        DispatchCase{
            "odds_companions_without_main", {"ruv_ods2.rn3", "ruv_kod2.rn3", "ruv_kod3.rn3"}, {}},
        DispatchCase{"registered_horses_without_races", {"ruv_tok2.rn3"}, {}},
        DispatchCase{"result_runners_without_races", {"ruv_sei2.rn3", "ruv_sei3.rn3"}, {}},
        DispatchCase{"runners_without_races", {"ruv_den2.rn3", "ruv_uma.rn3"}, {}}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return info.param.name; });

class RaceReopenTest : public RaceWindowTest {};

// A second archive whose kind already has a window is loaded into that same window, and the first
// archive's blocks are released; once that window is closed, a third archive opens a fresh window.
TEST_F(RaceReopenTest, ASecondArchiveOfAKindRefreshesItsWindowAndFreesTheFirstBlocks) {
  Start();
  const size_t before = ruv::BlockBytesInUse();
  OpenMembers("first.lzh", Pick(RaceDayMembers(), {"ruv_den1.rn3", "ruv_den2.rn3", "ruv_uma.rn3"}));
  CDenmaFrame* frame = Window<CDenmaFrame>();
  ASSERT_NE(frame, nullptr);

  // The second archive is built from the minimal sample preset, so its list and its block total
  // differ from the first archive's.
  const Members minimal = Pick(samples::BuildSampleMembers(samples::Preset::kMinimal, 1),
                               {"ruv_den1.rn3", "ruv_den2.rn3", "ruv_uma.rn3"});
  // Each member is expected to be held as one block of kBlockHeaderSize plus its bytes, so three
  // members add three headers plus their three sizes.
  size_t minimalBytes = 0;
  for (const samples::MemberFile& member : minimal) {
    minimalBytes += ruv::kBlockHeaderSize + member.bytes.size();
  }
  const QString second = OpenMembers("second.lzh", minimal);
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(Window<CDenmaFrame>(), frame);
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("出馬表 : ") + second);
  EXPECT_EQ(frame->m_strArchivePath, second);
  EXPECT_EQ(List(frame)->topLevelItemCount(), 1);
  // Only before plus the second archive's blocks, so nothing of first.lzh remains once its window
  // is refreshed.
  EXPECT_EQ(ruv::BlockBytesInUse(), before + minimalBytes) << "the first archive's blocks are gone";

  // A window that was closed is not found again: the next archive opens a new one.
  frame->close();
  // Lets the close finish before the blocks are counted, so the closed window's blocks are already
  // gone.
  ProcessEvents();
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
  OpenMembers("third.lzh", minimal);
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_NE(Window<CDenmaFrame>(), nullptr);
  CloseAllWindows();
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

// A File New child of kind NONE is never refreshed with data: the cards archive opens a second
// window after it, and that window becomes the active one.
TEST_F(RaceReopenTest, TheEmptyWindowOfFileNewIsNeverGivenData) {
  Start();
  CChildFrame* empty = Frame().CreateNewChild();
  OpenMembers("cards.lzh", Pick(RaceDayMembers(), {"ruv_den1.rn3"}));
  ASSERT_EQ(Windows().size(), 2u);
  EXPECT_EQ(Windows()[0], empty);
  EXPECT_EQ(empty->m_nKind, FRAME_KIND_NONE);
  EXPECT_EQ(Frame().ActiveChild(), Window<CDenmaFrame>());
}

// FindChildByKind returns the open window of the kind and makes it active; a kind with no open
// window returns nullptr and leaves the active child as it was.
TEST_F(RaceReopenTest, FindChildByKindActivatesTheOpenWindowOfTheKind) {
  Start();
  OpenMembers("cards.lzh", Pick(RaceDayMembers(), {"ruv_den1.rn3"}));
  CDenmaFrame* cards = Window<CDenmaFrame>();
  CChildFrame* empty = Frame().CreateNewChild();
  EXPECT_EQ(Frame().ActiveChild(), empty);
  EXPECT_EQ(Frame().FindChildByKind(FRAME_KIND_DENMA), cards);
  EXPECT_EQ(Frame().ActiveChild(), cards);
  EXPECT_EQ(Frame().FindChildByKind(FRAME_KIND_HORSE), nullptr);
  EXPECT_EQ(Frame().ActiveChild(), cards);
}

// The card and result windows hold separate horse blocks from one archive, and a later results
// archive without ruv_uma.rn3 clears only the result window's horses.
TEST_F(RaceReopenTest, BothRaceWindowsHoldTheirOwnHorsesAndAResultsArchiveLeavesTheCardsAlone) {
  Start();
  const size_t before = ruv::BlockBytesInUse();
  OpenMembers("day.lzh", Pick(RaceDayMembers(), {"ruv_den1.rn3", "ruv_den2.rn3", "ruv_sei1.rn3",
                                                 "ruv_sei2.rn3", "ruv_sei3.rn3", "ruv_uma.rn3"}));
  CDenmaFrame* cards = Window<CDenmaFrame>();
  CRaceFrame* results = Window<CRaceFrame>();
  ASSERT_NE(cards, nullptr);
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(Frame().ActiveChild(), results) << "the highest lead type opens last";
  ASSERT_TRUE(cards->m_blocks.horses);
  ASSERT_TRUE(results->m_blocks.horses);
  // The pointers differ while the counts match, so each window has its own copy of the horse
  // member rather than a shared block.
  EXPECT_NE(cards->m_blocks.horses.get(), results->m_blocks.horses.get());
  EXPECT_EQ(cards->m_blocks.horses.count(), results->m_blocks.horses.count());

  // Closing the race card window leaves the result window's horses whole.
  cards->close();
  ProcessEvents();
  // A fresh member list gives the reference horses a live owner and the member's original bytes to
  // compare with the result window's block.
  Members members = RaceDayMembers();
  const std::string& horses = BytesOf(members, "ruv_uma.rn3");
  ASSERT_EQ(results->m_blocks.horses.count(), horses.size());
  EXPECT_EQ(std::memcmp(results->m_blocks.horses.bytes(), horses.data(), horses.size()), 0);

  // A results archive goes to the open result window, no other opens.
  const QString second =
      OpenMembers("results.lzh", Pick(RaceDayMembers(), {"ruv_sei1.rn3", "ruv_sei2.rn3"}));
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(results->windowTitle(), QStringLiteral("成績 : ") + second);
  // The second archive has no horse member, so the refreshed window holds no horses, and its horse
  // button is disabled.
  EXPECT_FALSE(results->m_blocks.horses);
  EXPECT_FALSE(results->RaceListView()->HorseButton()->isEnabled());
  CloseAllWindows();
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

}  // namespace
}  // namespace viewer::testing
