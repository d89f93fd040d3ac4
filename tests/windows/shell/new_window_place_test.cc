// Where the viewer opens a window: a step of the stagger on for each child
// window open, also the place that a window opened maximised comes back to
// when the user restores it; a closed window no longer counts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "tests/windows/race_window_fixture.h"
#include "tests/windows/user_input.h"
#include "viewer/windows/shell/child_window_layout.h"

namespace viewer::testing {
namespace {

class NewWindowPlaceTest : public RaceWindowTest {
 protected:
  QList<QMdiSubWindow*> Opened() {
    return Frame().MdiClient()->subWindowList(QMdiArea::CreationOrder);
  }
  Stagger StaggerOfClient() {
    return Stagger(Frame().MdiClient()->viewport()->rect(), Frame().StaggerSpacing());
  }
  void OpenCards() {
    OpenArchiveFromFileMenu(WriteArchive(
        "cards.lzh", Pick(RaceDayMembers(), {"ruv_den1.rn3", "ruv_den2.rn3", "ruv_uma.rn3"})));
  }
  void OpenOdds() {
    OpenArchiveFromFileMenu(
        WriteArchive("odds.lzh", Pick(RaceDayMembers(), {"ruv_ods.rn3", "ruv_ods2.rn3"})));
  }
};

TEST_F(NewWindowPlaceTest, WindowsOpenedMaximisedComeBackToTheirStepsWhenRestored) {
  StoredSettings()->WriteInt("option", "maximized", 1);
  Start();
  Frame().resize(1000, 800);
  ProcessEvents();
  // An archive's window, File New's empty window and another archive's
  // window, each opening maximised in front of the one before.
  OpenCards();
  ASSERT_EQ(Opened().size(), 1);
  ASSERT_TRUE(Opened()[0]->isMaximized());
  QApplication::setActiveWindow(&Frame());
  QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
  ProcessEvents();
  ASSERT_EQ(Opened().size(), 2);
  ASSERT_TRUE(Opened()[1]->isMaximized());
  OpenOdds();
  const QList<QMdiSubWindow*> opened = Opened();
  ASSERT_EQ(opened.size(), 3);
  ASSERT_TRUE(opened[2]->isMaximized());

  // The user restores the window in front; those behind it were restored as
  // the next one came.
  PickSystemMenuItem(opened[2], QStringLiteral("&Restore"));
  ProcessEvents();
  const Stagger stagger = StaggerOfClient();
  for (qsizetype k = 0; k < opened.size(); ++k) {
    SCOPED_TRACE(qPrintable(opened[k]->windowTitle()));
    EXPECT_FALSE(opened[k]->isMaximized());
    EXPECT_EQ(opened[k]->geometry(), stagger.PlaceOf(int(k)));
  }
}

TEST_F(NewWindowPlaceTest, AClosedWindowNoLongerCounts) {
  Start();
  Frame().resize(1000, 800);
  ProcessEvents();
  OpenCards();
  OpenOdds();
  ASSERT_EQ(Opened().size(), 2);
  PickSystemMenuItem(Opened()[0], QStringLiteral("&Close"));
  ProcessEvents();
  ASSERT_EQ(Opened().size(), 1);

  OpenArchiveFromFileMenu(WriteArchive("jockeys.lzh", Pick(RaceDayMembers(), {"ruv_kis.rn3"})));
  const QList<QMdiSubWindow*> opened = Opened();
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[1]->geometry(), StaggerOfClient().PlaceOf(1));
}

}  // namespace
}  // namespace viewer::testing
