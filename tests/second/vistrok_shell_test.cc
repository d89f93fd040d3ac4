// Vistrok's shell: its own settings key, title, menus (the empty window's and
// the data windows' as well as the frame's), about box and File Open filter,
// the menu bar as windows come and go or the program goes to the background,
// and the Window menu's commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>

#include "tests/windows/other_program_window.h"
#include "tests/windows/race_window_fixture.h"
#include "viewer/engine/archive/counted_block.h"
#include "viewer/second/rn2_data_types.h"
#include "viewer/second/vistrok_profile.h"
#include "viewer/windows/frames/child_frame.h"
#include "viewer/windows/shell/command_ids.h"
#include "viewer/windows/shell/main_frame.h"
#include "viewer/windows/shell/viewer_app.h"
#include "viewer/windows/shell/viewer_dialogs.h"

namespace viewer::testing {
namespace {

class VistrokShellTest : public RaceWindowTest {
 protected:
  VistrokShellTest() { profile_ = &VistrokProfile(); }

  QStringList MenuTitles() {
    QStringList titles;
    for (QAction* action : Frame().menuBar()->actions()) titles << action->text();
    return titles;
  }
  QMenu* Popup(const QString& title) {
    for (QAction* action : Frame().menuBar()->actions()) {
      if (action->text() == title) return action->menu();
    }
    return nullptr;
  }
  // The popup's items as "text" or "(text)" for a disabled one; separators
  // as "-".
  QStringList Items(QMenu* menu) {
    QStringList items;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) {
        items << "-";
      } else {
        items << (action->isEnabled() ? action->text() : "(" + action->text() + ")");
      }
    }
    return items;
  }
  // Picks `item` of the menu bar's popup `title` with the mouse, as the user
  // does: a click on the title opens the popup, a click on the item runs it.
  void PickMenuItem(const QString& title, const QString& item) {
    QMenuBar* bar = Frame().menuBar();
    QMenu* menu = Popup(title);
    ASSERT_NE(menu, nullptr) << qPrintable(title);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QAction* target = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == item) target = action;
    }
    ASSERT_NE(target, nullptr) << qPrintable(item);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(target).center());
    ProcessEvents();
  }
  // The windows that are not minimised, from the top of the client down.
  std::vector<QMdiSubWindow*> FromTopDown() {
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : Frame().MdiClient()->subWindowList()) {
      if (!window->isMinimized()) windows.push_back(window);
    }
    std::sort(windows.begin(), windows.end(),
              [](const QMdiSubWindow* a, const QMdiSubWindow* b) { return a->y() < b->y(); });
    return windows;
  }
  CChildFrame* AddNormalChild(const QString& title) {
    auto* child = new CChildFrame(Frame());
    child->setWidget(new QWidget);
    child->m_strWindowTitle = title;
    Frame().AddChild(child, kChildStyle);
    return child;
  }
};

TEST_F(VistrokShellTest, SettingsLiveUnderItsOwnKeyApartFromVistrels) {
  // The native stores go to the test-mode folder, never the user's own
  // settings, which this test writes and then removes.
  QStandardPaths::setTestModeEnabled(true);
  const QString testConfig =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Brevalink", "VISTROK");
  const QSettings vistrelFile(QSettings::IniFormat, QSettings::UserScope, "vantoro", "Vistrel");
  ASSERT_TRUE(stored.fileName().startsWith(testConfig)) << qPrintable(stored.fileName());
  ASSERT_TRUE(vistrelFile.fileName().startsWith(testConfig)) << qPrintable(vistrelFile.fileName());
  const ResourceSet vistrokRes(VistrokProfile().resourceFolders);
  const ResourceSet vistrelRes(VistrelProfile().resourceFolders);
  auto vistrok = OpenProgramSettings(VistrokProfile(), vistrokRes, QString());
  auto vistrel = OpenProgramSettings(VistrelProfile(), vistrelRes, QString());
  vistrel->WriteString("option", "lastdir", "/rn3");
  vistrok->WriteString("option", "lastdir", "/rn2");
  EXPECT_EQ(vistrel->GetString("option", "lastdir"), QStringLiteral("/rn3"));
  EXPECT_EQ(vistrok->GetString("option", "lastdir"), QStringLiteral("/rn2"));
  // Software\Brevalink\VISTROK\Vistrok3 on Windows; the same path in the ini.
  EXPECT_EQ(QSettings(stored.fileName(), QSettings::IniFormat).value("Vistrok3/option/lastdir"),
            QStringLiteral("/rn2"));
  QFile::remove(stored.fileName());
  QFile::remove(vistrelFile.fileName());
  QStandardPaths::setTestModeEnabled(false);
}

TEST_F(VistrokShellTest, FrameShowsItsTitleMenuAndAboutBox) {
  Start();
  EXPECT_EQ(Frame().windowTitle(), QStringLiteral("天翔譜OnLineﾃﾞｰﾀﾋﾞｭﾜｰ3"));
  EXPECT_EQ(MenuTitles(), (QStringList{"ﾌｧｲﾙ(&F)", "表示(&V)", "ﾍﾙﾌﾟ(&H)"}));
  EXPECT_EQ(Items(Popup("ﾌｧｲﾙ(&F)")),
            (QStringList{"ファイルを開く...(&O)\tCtrl+O", "-", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"}));
  EXPECT_EQ(Items(Popup("ﾍﾙﾌﾟ(&H)")), (QStringList{"Vistrok3 のﾊﾞｰｼﾞｮﾝ情報(&A)..."}));

  QString version;
  Dialogs().onModal = [&](QDialog& dialog) {
    version = dialog.findChild<QLabel*>("version")->text();
  };
  Frame().Action(ID_APP_ABOUT)->trigger();
  ASSERT_EQ(Dialogs().modalTitles.size(), 1u);
  EXPECT_EQ(Dialogs().modalTitles[0], QStringLiteral("天翔譜OnLineﾃﾞｰﾀﾋﾞｭﾜｰ3のﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_EQ(version, QStringLiteral("Vistrok3 Version 1.4.3"));
}

TEST_F(VistrokShellTest, TheEmptyWindowShowsItsOwnMenuWithUnhandledCommandsDisabled) {
  Start();
  Frame().Action(ID_FILE_NEW)->trigger();
  ProcessEvents();
  EXPECT_EQ(MenuTitles(),
            (QStringList{"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)"}));
  EXPECT_EQ(Items(Popup("ﾌｧｲﾙ(&F)")),
            (QStringList{"新規作成(&N)\tCtrl+N", "(閉じる(&C))", "-", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"}));
  EXPECT_EQ(Items(Popup("編集(&E)")),
            (QStringList{"(元に戻す(&U)\tCtrl+Z)", "-", "(切り取り(&T)\tCtrl+X)",
                         "(ｺﾋﾟｰ(&C)\tCtrl+C)", "(貼り付け(&P)\tCtrl+V)"}));
  EXPECT_EQ(Items(Popup("ﾍﾙﾌﾟ(&H)")), (QStringList{"Vistrok のﾊﾞｰｼﾞｮﾝ情報(&A)..."}));

  // Closing the last window brings the frame's own menu back.
  Frame().OnCloseAll();
  ProcessEvents();
  EXPECT_EQ(MenuTitles(), (QStringList{"ﾌｧｲﾙ(&F)", "表示(&V)", "ﾍﾙﾌﾟ(&H)"}));
}

TEST_F(VistrokShellTest, SwitchingMenusManyTimesKeepsOnlyTheShownMenus) {
  Start();
  for (int i = 0; i < 40; ++i) {
    CChildFrame* child = Frame().CreateNewChild();
    ProcessEvents();
    child->close();
    ProcessEvents();
  }
  Frame().CreateNewChild();
  ProcessEvents();
  // The empty window's menu has five popups; nothing of the 80 menus before
  // it is left behind.
  EXPECT_EQ(Frame().menuBar()->findChildren<QMenu*>().size(), 5);
}

TEST_F(VistrokShellTest, WindowMenuListsTheOpenWindowsAndActivatesTheChosenOne) {
  Start();
  CChildFrame* first = AddNormalChild("a");
  CChildFrame* second = AddNormalChild("b");
  ProcessEvents();
  QMenu* window = Popup("ｳｨﾝﾄﾞｳ(&W)");
  ASSERT_NE(window, nullptr);
  emit window->aboutToShow();
  EXPECT_EQ(Items(window), (QStringList{"重ねて表示(&C)", "並べて表示(&T)", "ｱｲｺﾝの整列(&A)", "-",
                                        "&1 a", "&2 b"}));
  QList<QAction*> actions = window->actions();
  EXPECT_FALSE(actions[4]->isChecked());
  EXPECT_TRUE(actions[5]->isChecked());
  actions[4]->trigger();
  ProcessEvents();
  EXPECT_EQ(Frame().MdiClient()->activeSubWindow(), first);

  // Shown again, the list is made afresh: one entry per window, no more.
  second->close();
  ProcessEvents();
  window = Popup("ｳｨﾝﾄﾞｳ(&W)");
  emit window->aboutToShow();
  emit window->aboutToShow();
  EXPECT_EQ(Items(window),
            (QStringList{"重ねて表示(&C)", "並べて表示(&T)", "ｱｲｺﾝの整列(&A)", "-", "&1 a"}));
}

TEST_F(VistrokShellTest, ArrangeIconsLinesMinimisedWindowsAlongTheBottom) {
  Start();
  Frame().resize(800, 600);
  CChildFrame* a = AddNormalChild("a");
  CChildFrame* b = AddNormalChild("b");
  CChildFrame* open = AddNormalChild("c");
  a->showMinimized();
  b->showMinimized();
  a->move(300, 40);
  b->move(10, 10);
  ProcessEvents();
  Frame().Action(ID_WINDOW_ARRANGE)->trigger();
  const int bottom = Frame().MdiClient()->viewport()->height();
  EXPECT_EQ(a->geometry().bottom() + 1, bottom);
  EXPECT_EQ(b->geometry().bottom() + 1, bottom);
  EXPECT_EQ(a->x(), 0);
  EXPECT_EQ(b->x(), a->width());
  EXPECT_FALSE(open->isMinimized());
}

TEST_F(VistrokShellTest, DataMenuStaysWhileAnotherProgramIsActive) {
  Start();
  ASSERT_TRUE(OtherProgramWindow::ActivateAgain(Frame()));
  static const Members rn2 =
      samples::BuildRn2SampleMembers(samples::Preset::kRaceDay, samples::kDefaultSeed);
  OpenMembers("cards.lzh", Pick(rn2, {"ruv_den1.rn2", "ruv_den2.rn2", "ruv_uma.rn2"}));
  ProcessEvents();
  const QStringList dataMenu{"ﾌｧｲﾙ(&F)", "表示(&V)", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)"};
  ASSERT_EQ(MenuTitles(), dataMenu);

  OtherProgramWindow other;
  ASSERT_TRUE(other.Activate());
  ProcessEvents();
  ASSERT_FALSE(Frame().isActiveWindow());
  EXPECT_EQ(MenuTitles(), dataMenu);
  ASSERT_TRUE(OtherProgramWindow::ActivateAgain(Frame()));
  ProcessEvents();
  EXPECT_EQ(MenuTitles(), dataMenu);
}

// "並べて表示" stacks the windows one above the other, each as wide as the
// client area and all of one height, the active window at the top and the
// others in the order they lay on top of each other.
TEST_F(VistrokShellTest, TileStacksTheWindowsFullWidthFromTheWindowMenu) {
  Start();
  Frame().resize(1000, 760);
  static const Members rn2 =
      samples::BuildRn2SampleMembers(samples::Preset::kRaceDay, samples::kDefaultSeed);
  OpenMembers("day.lzh", Pick(rn2, {"ruv_den1.rn2", "ruv_den2.rn2", "ruv_sei1.rn2", "ruv_sei2.rn2",
                                    "ruv_uma.rn2", "ruv_ods.rn2"}));
  const std::vector<CChildFrame*> opened = Windows();  // race cards, results, odds
  ASSERT_EQ(opened.size(), 3u);
  Frame().MdiClient()->setActiveSubWindow(opened[1]);
  opened[1]->showMaximized();  // the user maximises the results
  ProcessEvents();

  PickMenuItem("ｳｨﾝﾄﾞｳ(&W)", "並べて表示(&T)");
  const QSize client = Frame().MdiClient()->viewport()->size();
  const std::vector<QMdiSubWindow*> tiles = FromTopDown();
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[0], opened[1]) << "the active window on top";
  EXPECT_EQ(tiles[1], opened[2]) << "then the one activated before it";
  EXPECT_EQ(tiles[2], opened[0]);
  int top = 0;
  for (const QMdiSubWindow* tile : tiles) {
    SCOPED_TRACE(qPrintable(tile->windowTitle()));
    EXPECT_FALSE(tile->isMaximized());
    EXPECT_EQ(tile->geometry().topLeft(), QPoint(0, top));
    EXPECT_EQ(tile->width(), client.width());
    EXPECT_NEAR(tile->height(), client.height() / 3, 1);
    top += tile->height();
  }
  EXPECT_EQ(top, client.height()) << "the tiles fill the client";
  EXPECT_EQ(Frame().ActiveChild(), opened[1]);

  QDir().mkpath(RUV_ARTIFACT_DIR);
  EXPECT_TRUE(Frame().grab().toImage().save(RUV_ARTIFACT_DIR "/vistrok_tiled_windows.png"));
}

TEST_F(VistrokShellTest, TileLeavesTheMinimisedWindowsTheirRowAtTheBottom) {
  Start();
  Frame().resize(800, 600);
  std::vector<CChildFrame*> made;
  for (const char* title : {"a", "minimised", "b"}) made.push_back(AddNormalChild(title));
  CChildFrame *a = made[0], *minimised = made[1], *b = made[2];
  minimised->showMinimized();
  Frame().MdiClient()->setActiveSubWindow(b);
  ProcessEvents();

  PickMenuItem("ｳｨﾝﾄﾞｳ(&W)", "並べて表示(&T)");
  const QSize client = Frame().MdiClient()->viewport()->size();
  EXPECT_TRUE(minimised->isMinimized());
  EXPECT_EQ(minimised->geometry().bottom() + 1, client.height()) << "its row at the bottom";
  EXPECT_EQ(FromTopDown(), (std::vector<QMdiSubWindow*>{b, a}));
  EXPECT_EQ(b->geometry(), QRect(0, 0, client.width(), minimised->y() / 2));
  EXPECT_EQ(a->geometry(), QRect(0, b->height(), client.width(), minimised->y() - b->height()));
}

TEST_F(VistrokShellTest, FileOpenOffersTheRn2ArchiveNames) {
  Start();
  Dialogs().openAnswers = {QString()};
  Frame().Action(ID_FILE_OPEN)->trigger();
  ASSERT_EQ(Dialogs().openRequests.size(), 1u);
  EXPECT_EQ(NameFiltersFromPairs(Dialogs().openRequests[0].filter),
            (QStringList{"RUVﾌｧｲﾙ (*.lzh)", "騎手ﾌｧｲﾙ (dkis.lzh)", "厩舎ﾌｧｲﾙ (ekyu.lzh)",
                         "血統図ﾌｧｲﾙ (fket.lzh)", "種牡馬ﾌｧｲﾙ (gsyu.lzh)", "全てのﾌｧｲﾙ (*.*)"}));
}

TEST_F(VistrokShellTest, AnRn3ArchiveOpensNothingAndKeepsTheLastFolder) {
  StoredSettings()->WriteString("option", "lastdir", "/old/folder");
  Start();
  const size_t bytesBefore = ruv::BlockBytesInUse();
  OpenMembers("raceday.lzh", RaceDayMembers());
  ProcessEvents();
  EXPECT_TRUE(Frame().MdiClient()->subWindowList().isEmpty());
  EXPECT_TRUE(Dialogs().modalTitles.empty());  // bad data shows no message
  EXPECT_EQ(StoredSettings()->GetString("option", "lastdir"), QStringLiteral("/old/folder"));
  EXPECT_EQ(ruv::BlockBytesInUse(), bytesBefore);
}

}  // namespace
}  // namespace viewer::testing
