// Vistrok end to end: the generator's RN2 race-day archive opened through
// File Open opens every window the format has, each showing the first page
// its RN2 builder makes (the race card with the per-horse grid, the result
// without notes, one odds record a window); a second forecast archive
// updates only the forecast window; the data windows' menu with Close All;
// the lists' margins; screenshots; every block freed on close.
#include <gtest/gtest.h>

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

#include "tests/windows/race_window_fixture.h"
#include "viewer/engine/pages/direct_index/direct_index_page.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/second/rn2_odds_page.h"
#include "viewer/second/rn2_race_card_page.h"
#include "viewer/second/rn2_race_result_page.h"
#include "viewer/second/rn2_tok_page.h"
#include "viewer/second/vistrok_profile.h"
#include "viewer/windows/name_windows/name_index_frame.h"
#include "viewer/windows/race_windows/odds_frame.h"

namespace viewer::testing {
namespace {

// Generates the race-day members once, on first call, from the same preset and seed as
// OpenRaceDay, so every page rebuilt from them matches what the archive's windows read; callers
// copy the result or pick from it.
const Members& Rn2Members() {
  static const Members members =
      samples::BuildRn2SampleMembers(samples::Preset::kRaceDay, samples::kDefaultSeed);
  return members;
}

// One row per window the race-day archive opens; the first test pairs row i with window i of
// Windows(), so rows must stay in the order the windows open.
struct Expected {
  FrameKind kind;
  const char* screenshot;
  // The first page of a race-keyed window; null for a name-index window,
  // whose pages their own tests check.
  std::function<ruv::PageDocPtr(Members&)> firstPage;
};

// The array's size is the window count the first test asserts, and its order is the opening order,
// ending with the window that opens last and is left active.
const Expected kExpected[] = {
    {FRAME_KIND_STABLE, "vistrok_stable_window.png", nullptr},
    {FRAME_KIND_JOCKEY, "vistrok_jockey_window.png", nullptr},
    {FRAME_KIND_SIRE, "vistrok_sire_window.png", nullptr},
    {FRAME_KIND_PED, "vistrok_pedigree_window.png", nullptr},
    {FRAME_KIND_DENMA, "vistrok_race_card_window.png",
     [](Members& m) {
       // The trailing numbers are the record sizes the members are cut into, as RecordSpan's
       // second argument is everywhere here (5166 for ruv_uma.rn2).
       const FirstRace first(m, "ruv_den1.rn2", 779);
       return ruv::rn2::BuildRaceCardPage(first.race, first.From(m, "ruv_den2.rn2", 743),
                                          ruv::RecordSpan(BytesOf(m, "ruv_uma.rn2"), 5166));
     }},
    {FRAME_KIND_RACE, "vistrok_race_result_window.png",
     [](Members& m) {
       const FirstRace first(m, "ruv_sei1.rn2", 2756);
       // A copy, because the result page sorts the runner records in place through the mutable
       // span; sorting m's own bytes would change the members the other pages are rebuilt from.
       std::string runners(BytesOf(m, "ruv_sei2.rn2"));  // the page sorts them
       const auto all = ruv::MutableRecordSpan(runners.data(), runners.size(), 474);
       // The runners passed start at the first 474-byte record FindRaceRecord finds for that race,
       // so the page sees that race's runners onward.
       return ruv::rn2::BuildRaceResultPage(first.race,
                                            all.subspan(ruv::FindRaceRecord(all, first.race)));
     }},
    {FRAME_KIND_ODDS_FORECAST, "vistrok_forecast_odds_window.png",
     [](Members& m) {
       return ruv::rn2::BuildOddsPage(ruv::OddsMode::kForecast,
                                      FirstRace(m, "ruv_ods.rn2", 1504).race);
     }},
    {FRAME_KIND_ODDS_FINAL, "vistrok_final_odds_window.png",
     [](Members& m) {
       return ruv::rn2::BuildOddsPage(ruv::OddsMode::kFinal,
                                      FirstRace(m, "ruv_kod.rn2", 1504).race);
     }},
    {FRAME_KIND_COMMENT, "vistrok_comment_window.png", nullptr},
    {FRAME_KIND_TOK, "vistrok_special_registration_window.png",
     [](Members& m) {
       const FirstRace first(m, "ruv_tok1.rn2", 2002);
       return ruv::rn2::BuildTokPage(first.race, first.From(m, "ruv_tok2.rn2", 743));
     }},
    {FRAME_KIND_DCI, "vistrok_direct_index_window.png",
     [](Members& m) {
       // The direct-index page is built from the whole ruv_tyo.rn2 member cut into 256-byte
       // records, not from one race.
       return ruv::BuildIndexPage(ruv::RecordSpan(BytesOf(m, "ruv_tyo.rn2"), 256));
     }},
};

// Tells the race card's per-horse grid apart by the "grid " marker in the page dump instead of
// walking the page's items.
bool HasGrid(const ruv::PageDoc* page) {
  return ruv::DumpPageDoc(page).find("grid ") != std::string::npos;
}

class VistrokWindowsTest : public RaceWindowTest {
 protected:
  // Only sets the profile; each test still calls Start() before opening anything.
  VistrokWindowsTest() { profile_ = &VistrokProfile(); }

  // Returns the opened archive's path, which the window titles are checked against.
  QString OpenRaceDay() {
    return OpenArchiveBytes(
        "raceday_rn2.lzh",
        samples::BuildRn2SampleArchive(samples::Preset::kRaceDay, samples::kDefaultSeed));
  }
  // Returns the first window of that kind in Windows() order, or null when none is open, so
  // callers assert non-null after casting.
  CChildFrame* WindowOfKind(FrameKind kind) {
    for (CChildFrame* child : Windows()) {
      if (child->m_nKind == kind) return child;
    }
    return nullptr;
  }
};

TEST_F(VistrokWindowsTest, TheRaceDayArchiveOpensEveryWindowWithItsFirstPage) {
  Start();
  Frame().resize(1200, 800);
  Frame().show();
  // Taken after the frame is shown but before the archive opens, so closing every window must
  // bring the count back exactly here; any block a window keeps shows as a difference.
  const size_t before = ruv::BlockBytesInUse();
  const QString path = OpenRaceDay();

  const std::vector<CChildFrame*> windows = Windows();
  ASSERT_EQ(windows.size(), std::size(kExpected));
  EXPECT_EQ(Frame().ActiveChild(), windows.back()) << "the highest lead type opens last";

  // mkpath creates the directory and its parents if missing; without it image.save fails and the
  // save check below does too.
  QDir().mkpath(RUV_ARTIFACT_DIR);
  Members members = Rn2Members();
  for (size_t i = 0; i < std::size(kExpected); ++i) {
    const Expected& expected = kExpected[i];
    SCOPED_TRACE(expected.screenshot);
    CChildFrame* window = windows[i];
    EXPECT_EQ(window->m_nKind, expected.kind);
    EXPECT_EQ(window->windowTitle(), FrameTitle(expected.kind, path));
    auto* data = qobject_cast<CDataFrame*>(window);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->m_pPageView->Page(), nullptr) << "a first page is shown";
    if (expected.firstPage) {
      auto* frame = qobject_cast<CRaceListFrame*>(window);
      ASSERT_NE(frame, nullptr);
      // Pages are compared as dumps, so a page the window built and one rebuilt here match when
      // their contents do, whatever their addresses.
      EXPECT_EQ(ShownPage(frame), ruv::DumpPageDoc(expected.firstPage(members).get()));
      EXPECT_TRUE(List(frame)->topLevelItem(0)->isSelected());
    }

    // Activating, maximizing and processing events before the grab makes each screenshot show this
    // window laid out at full size.
    Frame().MdiClient()->setActiveSubWindow(window);
    window->showMaximized();
    ProcessEvents();
    const QImage image = Frame().grab().toImage();
    EXPECT_EQ(image.size(), Frame().size());
    EXPECT_TRUE(image.save(QStringLiteral(RUV_ARTIFACT_DIR "/") + expected.screenshot));
  }

  // The race card draws the per-horse grid from the archive's horses; the
  // horse button opens the horse window with a copy of them.
  auto* denma = qobject_cast<CRaceListFrame*>(WindowOfKind(FRAME_KIND_DENMA));
  ASSERT_NE(denma, nullptr);
  EXPECT_TRUE(HasGrid(denma->m_pPageView->Page()));
  QPushButton* button = denma->RaceListView()->HorseButton();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  // The horse window opens on the click; processing events lets it appear in Windows() before the
  // lookup.
  button->click();
  ProcessEvents();
  EXPECT_NE(WindowOfKind(FRAME_KIND_HORSE), nullptr);

  // The odds list reads the runners at [109..111).
  auto* forecast = qobject_cast<CRaceListFrame*>(WindowOfKind(FRAME_KIND_ODDS_FORECAST));
  ASSERT_NE(forecast, nullptr);
  // Record 0 of the forecast member, cut into 1504-byte records as the window's list reads it.
  const std::string_view firstOdds = ruv::RecordSpan(BytesOf(members, "ruv_ods.rn2"), 1504)[0];
  EXPECT_EQ(List(forecast)->topLevelItem(0)->text(kColumnRunners).trimmed().toInt(),
            ruv::FieldToInt(firstOdds, 109, 2));

  CloseAllWindows();
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

TEST_F(VistrokWindowsTest, ASecondForecastArchiveUpdatesOnlyTheForecastWindow) {
  Start();
  OpenRaceDay();
  auto* forecast = qobject_cast<COddsFrame*>(WindowOfKind(FRAME_KIND_ODDS_FORECAST));
  auto* final = qobject_cast<COddsFrame*>(WindowOfKind(FRAME_KIND_ODDS_FINAL));
  ASSERT_NE(forecast, nullptr);
  ASSERT_NE(final, nullptr);
  const size_t windowCount = Windows().size();
  // The final window's block pointer and row count are kept to show that the forecast archive does
  // not reload that window.
  const void* finalBlock = final->m_blocks.main.get();
  const int finalRows = List(final)->topLevelItemCount();

  // The forecast odds of the last race alone.
  Members later = Pick(Rn2Members(), {"ruv_ods.rn2"});
  std::string& odds = BytesOf(later, "ruv_ods.rn2");
  // Keeps only the last 1504-byte record: a three-race member of 4512 bytes loses its first 3008.
  odds.erase(0, odds.size() - 1504);
  OpenMembers("later_ods.lzh", later);

  EXPECT_EQ(Windows().size(), windowCount);
  // One forecast record left, so one row in the list.
  EXPECT_EQ(List(forecast)->topLevelItemCount(), 1);
  EXPECT_EQ(ShownPage(forecast),
            ruv::DumpPageDoc(ruv::rn2::BuildOddsPage(ruv::OddsMode::kForecast, odds).get()));
  EXPECT_EQ(final->m_blocks.main.get(), finalBlock);
  EXPECT_EQ(List(final)->topLevelItemCount(), finalRows);
  EXPECT_EQ(Frame().ActiveChild(), forecast);
}

TEST_F(VistrokWindowsTest, DataWindowsShowTheirMenuAndCloseAllClosesEveryWindow) {
  Start();
  // An extra child besides the data windows, so Close All must close it as well for the list to
  // come out empty.
  Frame().CreateNewChild();
  OpenRaceDay();
  ProcessEvents();
  ASSERT_NE(qobject_cast<CDataFrame*>(Frame().ActiveChild()), nullptr);
  QStringList titles;
  QMenu* windowMenu = nullptr;
  for (QAction* action : Frame().menuBar()->actions()) {
    titles << action->text();
    // Menus are found by their exact text, half-width katakana and accelerator included; renaming
    // one breaks the lookup and the title check below.
    if (action->text() == QStringLiteral("ｳｨﾝﾄﾞｳ(&W)")) windowMenu = action->menu();
  }
  EXPECT_EQ(titles, (QStringList{"ﾌｧｲﾙ(&F)", "表示(&V)", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)"}));
  ASSERT_NE(windowMenu, nullptr);
  QAction* closeAll = nullptr;
  for (QAction* action : windowMenu->actions()) {
    if (action->text() == QStringLiteral("すべて閉じる")) closeAll = action;
  }
  ASSERT_NE(closeAll, nullptr);
  closeAll->trigger();
  ProcessEvents();
  EXPECT_TRUE(Frame().MdiClient()->subWindowList().isEmpty());
}

TEST_F(VistrokWindowsTest, ListsKeepTheirMarginAsTheViewIsResized) {
  Start();
  OpenRaceDay();
  // Race card: the list keeps its place and 10 pixels to the right and below.
  auto* denma = qobject_cast<CRaceListFrame*>(WindowOfKind(FRAME_KIND_DENMA));
  ASSERT_NE(denma, nullptr);
  CRaceListView* view = denma->RaceListView();
  // The list's position before the resize; for an origin of (8, 40) a 400 × 300 view gives a list
  // of 382 × 250 at that same point.
  const QPoint origin = List(denma)->pos();
  EXPECT_GT(origin.x(), 0);
  view->resize(400, 300);
  EXPECT_EQ(List(denma)->geometry(),
            QRect(origin, QSize(400 - origin.x() - 10, 300 - origin.y() - 10)));
  // Odds: 10 pixels from every edge.
  auto* odds = qobject_cast<CRaceListFrame*>(WindowOfKind(FRAME_KIND_ODDS_FINAL));
  ASSERT_NE(odds, nullptr);
  odds->RaceListView()->resize(300, 200);
  // 300 × 200 less 10 on each side: 280 × 180 at (10, 10).
  EXPECT_EQ(List(odds)->geometry(), QRect(10, 10, 280, 180));
  odds->RaceListView()->resize(12, 12);
  // 12 − 20 leaves −8 in each direction, which comes out as a size of zero.
  EXPECT_EQ(List(odds)->size(), QSize(0, 0));
}

}  // namespace
}  // namespace viewer::testing
