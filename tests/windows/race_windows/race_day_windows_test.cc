// The generator's race-day archive opened through the main frame, as the
// user opens it: every race-keyed window opens, in lead type order, each
// showing the page of its first race; a screenshot of each; every block
// freed once they are closed; every window a step of the stagger from the
// last, all captions in view; and every list's key columns wide enough for
// their texts.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "tests/windows/list_fit.h"
#include "tests/windows/mdi_windows.h"
#include "tests/windows/race_window_fixture.h"
#include "viewer/engine/pages/direct_index/direct_index_page.h"
#include "viewer/engine/pages/odds/odds_page.h"
#include "viewer/engine/pages/race_card/race_card_page.h"
#include "viewer/engine/pages/race_result/race_result_page.h"
#include "viewer/engine/pages/registration/tok_page.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/windows/race_windows/dci_frame.h"
#include "viewer/windows/race_windows/denma_frame.h"
#include "viewer/windows/race_windows/odds_frame.h"
#include "viewer/windows/race_windows/race_frame.h"
#include "viewer/windows/race_windows/tok_frame.h"

namespace viewer::testing {
namespace {

struct Expected {
  FrameKind kind;
  const char* screenshot;
  std::function<ruv::PageDocPtr(Members&)> firstPage;
};

const Expected kExpected[] = {
    {FRAME_KIND_DENMA, "vistrel_race_card_window.png",
     [](Members& m) {
       const FirstRace first(m, "ruv_den1.rn3", 848);
       return ruv::BuildRaceCardPage(first.race, first.From(m, "ruv_den2.rn3", 1000));
     }},
    {FRAME_KIND_RACE, "vistrel_race_result_window.png",
     [](Members& m) {
       const FirstRace first(m, "ruv_sei1.rn3", 3200);
       std::string runners(BytesOf(m, "ruv_sei2.rn3"));  // the page sorts them
       const auto all = ruv::MutableRecordSpan(runners.data(), runners.size(), 600);
       const ruv::RecordSpan notes = first.From(m, "ruv_sei3.rn3", 1050);
       return ruv::BuildRaceResultPage(first.race,
                                       all.subspan(ruv::FindRaceRecord(all, first.race)),
                                       notes.empty() ? std::string_view() : notes[0]);
     }},
    {FRAME_KIND_ODDS_FORECAST, "vistrel_forecast_odds_window.png",
     [](Members& m) {
       const FirstRace first(m, "ruv_ods.rn3", 1504);
       return ruv::BuildOddsPage(ruv::OddsMode::kForecast, first.race,
                                 first.From(m, "ruv_ods2.rn3", 9043)[0], {});
     }},
    {FRAME_KIND_ODDS_FINAL, "vistrel_final_odds_window.png",
     [](Members& m) {
       const FirstRace first(m, "ruv_kod.rn3", 1504);
       return ruv::BuildOddsPage(ruv::OddsMode::kFinal, first.race,
                                 first.From(m, "ruv_kod2.rn3", 9043)[0],
                                 first.From(m, "ruv_kod3.rn3", 49123)[0]);
     }},
    {FRAME_KIND_TOK, "vistrel_special_registration_window.png",
     [](Members& m) {
       const FirstRace first(m, "ruv_tok1.rn3", 2002);
       return ruv::BuildTokPage(first.race, first.From(m, "ruv_tok2.rn3", 743));
     }},
    {FRAME_KIND_DCI, "vistrel_direct_index_window.png",
     [](Members& m) {
       return ruv::BuildIndexPage(ruv::RecordSpan(BytesOf(m, "ruv_tyo.rn3"), 256));
     }},
};

class RaceDayWindowsTest : public RaceWindowTest {
 protected:
  // Opens the generator's race-day archive; its path.
  QString OpenRaceDay() {
    return OpenArchiveBytes("raceday.lzh", samples::BuildSampleArchive(samples::Preset::kRaceDay,
                                                                       samples::kDefaultSeed));
  }
  std::vector<CRaceListFrame*> RaceWindows() {
    std::vector<CRaceListFrame*> raceWindows;
    for (CChildFrame* window : Windows()) {
      if (auto* frame = qobject_cast<CRaceListFrame*>(window)) raceWindows.push_back(frame);
    }
    return raceWindows;
  }
};

TEST_F(RaceDayWindowsTest, TheRaceDayArchiveOpensEveryRaceWindowWithItsFirstPage) {
  Start();
  Frame().resize(1200, 800);
  Frame().show();
  const size_t before = ruv::BlockBytesInUse();
  const QString path = OpenRaceDay();

  const std::vector<CRaceListFrame*> raceWindows = RaceWindows();
  ASSERT_EQ(raceWindows.size(), std::size(kExpected));
  EXPECT_EQ(Frame().ActiveChild(), raceWindows.back()) << "the highest lead type opens last";

  QDir().mkpath(RUV_ARTIFACT_DIR);
  Members members = RaceDayMembers();
  for (size_t i = 0; i < std::size(kExpected); ++i) {
    CRaceListFrame* frame = raceWindows[i];
    const Expected& expected = kExpected[i];
    SCOPED_TRACE(expected.screenshot);
    EXPECT_EQ(frame->m_nKind, expected.kind);
    EXPECT_EQ(frame->windowTitle(), FrameTitle(expected.kind, path));
    const std::string page = ShownPage(frame);
    EXPECT_EQ(page, ruv::DumpPageDoc(expected.firstPage(members).get()));
    EXPECT_NE(page, ruv::DumpPageDoc(nullptr));
    EXPECT_TRUE(List(frame)->topLevelItem(0)->isSelected());
    const QIcon icon = Frame().App().Resources().Icon(FrameKindInfoOf(expected.kind).icon);
    EXPECT_EQ(frame->windowIcon().pixmap(32).toImage(), icon.pixmap(32).toImage());

    Frame().MdiClient()->setActiveSubWindow(frame);
    frame->showMaximized();
    ProcessEvents();
    const QImage image = Frame().grab().toImage();
    EXPECT_EQ(image.size(), Frame().size());
    EXPECT_TRUE(image.save(QStringLiteral(RUV_ARTIFACT_DIR "/") + expected.screenshot));
  }
  CloseAllWindows();
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

// Opened from the File menu into a client tall enough for all twelve
// windows, each window steps one caption down and right of the one before,
// so that no window lies on another and every caption shows.
TEST_F(RaceDayWindowsTest, EveryWindowOpensAStepFromTheLastWithItsCaptionInView) {
  Start();
  Frame().resize(1200, 1100);
  ProcessEvents();
  OpenArchiveFromFileMenu(WriteArchive("raceday.lzh", RaceDayMembers()));
  const std::vector<CChildFrame*> opened = Windows();
  ASSERT_EQ(opened.size(), 12u);
  ExpectOneStepApartWithEveryCaption(Frame(), opened);
  EXPECT_EQ(Frame().ActiveChild(), opened.back());

  QDir().mkpath(RUV_ARTIFACT_DIR);
  EXPECT_TRUE(Frame().grab().toImage().save(RUV_ARTIFACT_DIR "/vistrel_race_day_opened.png"));
}

// The lists' column widths were given for the narrower Windows UI font: in
// the list's own font every date, racecourse and race number still shows
// whole.
TEST_F(RaceDayWindowsTest, EveryRaceListShowsItsDatesPlacesAndRaceNumbersWhole) {
  Start();
  OpenRaceDay();
  const std::vector<CRaceListFrame*> raceWindows = RaceWindows();
  ASSERT_EQ(raceWindows.size(), std::size(kExpected));
  for (CRaceListFrame* frame : raceWindows) {
    SCOPED_TRACE(qPrintable(frame->windowTitle()));
    ASSERT_GT(List(frame)->topLevelItemCount(), 0);
    EXPECT_EQ(TextsCutShort(*List(frame), kColumnRace + 1), QStringList());
  }
}

}  // namespace
}  // namespace viewer::testing
