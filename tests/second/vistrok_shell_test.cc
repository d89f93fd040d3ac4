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
#include <numeric>

#include "tests/support/param_names.h"
#include "tests/windows/mdi_windows.h"
#include "tests/windows/other_program_window.h"
#include "tests/windows/race_window_fixture.h"
#include "tests/windows/user_input.h"
#include "viewer/engine/archive/counted_block.h"
#include "viewer/second/rn2_data_types.h"
#include "viewer/second/vistrok_profile.h"
#include "viewer/windows/frames/child_frame.h"
#include "viewer/windows/shell/child_window_layout.h"
#include "viewer/windows/shell/command_ids.h"
#include "viewer/windows/shell/main_frame.h"
#include "viewer/windows/shell/viewer_app.h"
#include "viewer/windows/shell/viewer_dialogs.h"

namespace viewer::testing {
namespace {

const Members& Rn2RaceDay() {
  static const Members members =
      samples::BuildRn2SampleMembers(samples::Preset::kRaceDay, samples::kDefaultSeed);
  return members;
}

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
  // Picks `item` of the menu bar's popup `title` with the mouse.
  void PickMenuItem(const QString& title, const QString& item) {
    viewer::testing::PickMenuItem(Frame().menuBar(), title, item);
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
  OpenMembers("cards.lzh", Pick(Rn2RaceDay(), {"ruv_den1.rn2", "ruv_den2.rn2", "ruv_uma.rn2"}));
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

// "重ねて表示" deals the windows the places new windows get, from the one at
// the back to the one in front, so every caption shows and the active window
// stays on top; minimised windows keep their row below them.
TEST_F(VistrokShellTest, CascadeStaggersFromTheBackWithTheActiveWindowOnTop) {
  Start();
  Frame().resize(1000, 1000);
  OpenArchiveFromFileMenu(WriteArchive("raceday_rn2.lzh", Rn2RaceDay()));
  const std::vector<CChildFrame*> opened = Windows();
  ASSERT_EQ(opened.size(), 11u);
  ExpectOneStepApartWithEveryCaption(Frame(), opened);
  const QMdiArea& client = *Frame().MdiClient();
  QDir().mkpath(RUV_ARTIFACT_DIR);
  EXPECT_TRUE(Frame().grab().toImage().save(RUV_ARTIFACT_DIR "/vistrok_race_day_opened.png"));

  // The user minimises one window and brings one from the middle to the
  // front, over the captions of the windows after it.
  PickSystemMenuItem(opened[2], QStringLiteral("Mi&nimize"));
  ProcessEvents();
  ClickCaption(opened[4]);
  ProcessEvents();
  ASSERT_TRUE(opened[2]->isMinimized());
  ASSERT_EQ(Frame().ActiveChild(), opened[4]);
  ASSERT_FALSE(HiddenCaptions(client).isEmpty());

  PickMenuItem("ｳｨﾝﾄﾞｳ(&W)", "重ねて表示(&C)");
  const QRect viewport = client.viewport()->rect();
  EXPECT_TRUE(opened[2]->isMinimized());
  EXPECT_EQ(opened[2]->geometry().bottom(), viewport.bottom()) << "its row at the bottom";
  const Stagger above(QRect(0, 0, viewport.width(), opened[2]->y()), Frame().StaggerSpacing());
  ASSERT_GE(above.steps, 9);
  // From the back: the order they were opened in, the one brought forward last.
  const std::vector<CChildFrame*> fromBack{opened[0], opened[1], opened[3], opened[5],  opened[6],
                                           opened[7], opened[8], opened[9], opened[10], opened[4]};
  for (size_t i = 0; i < fromBack.size(); ++i) {
    EXPECT_EQ(fromBack[i]->geometry(), above.PlaceOf(int(i)))
        << qPrintable(fromBack[i]->windowTitle());
  }
  EXPECT_EQ(Frame().ActiveChild(), opened[4]);
  const QStringList hiddenAfterCascade = HiddenCaptions(client);
  EXPECT_TRUE(hiddenAfterCascade.isEmpty()) << qPrintable(hiddenAfterCascade.join('\n'));
  EXPECT_TRUE(Frame().grab().toImage().save(RUV_ARTIFACT_DIR "/vistrok_cascaded_windows.png"));
}

struct TileCase {
  const char* name;
  std::vector<const char*> members;  // of the RN2 race day
  std::vector<int> columns;          // the windows of each column, left to right
};
void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

class VistrokTileTest : public VistrokShellTest, public ::testing::WithParamInterface<TileCase> {};

// "並べて表示" restores the windows and tiles them in columns from left to
// right, each filled from the top, the active window first and the others in
// the order they lay on top of each other; the last column and row of each
// take what does not divide evenly, so the tiles fill the client.
TEST_P(VistrokTileTest, TileFillsColumnsFromTheActiveWindowOn) {
  const TileCase& c = GetParam();
  Start();
  Frame().resize(1000, 760);
  Members members;
  for (const char* name : c.members) {
    const Members one = Pick(Rn2RaceDay(), {name});
    members.insert(members.end(), one.begin(), one.end());
  }
  OpenArchiveFromFileMenu(WriteArchive("day.lzh", members));
  const std::vector<CChildFrame*> opened = Windows();
  ASSERT_EQ(int(opened.size()), std::accumulate(c.columns.begin(), c.columns.end(), 0));
  // The user brings the first window to the front and maximises it.
  ClickCaption(opened[0]);
  ProcessEvents();
  DoubleClickCaption(opened[0]);
  ProcessEvents();
  ASSERT_EQ(Frame().ActiveChild(), opened[0]);
  ASSERT_TRUE(opened[0]->isMaximized());

  PickMenuItem("ｳｨﾝﾄﾞｳ(&W)", "並べて表示(&T)");
  std::vector<QMdiSubWindow*> fromTop{opened[0]};
  for (size_t i = opened.size() - 1; i > 0; --i) fromTop.push_back(opened[i]);
  const QSize client = Frame().MdiClient()->viewport()->size();
  const int columns = int(c.columns.size());
  size_t next = 0;
  for (int column = 0, left = 0; column < columns; ++column) {
    const int width = column + 1 < columns ? client.width() / columns : client.width() - left;
    const int rows = c.columns[size_t(column)];
    for (int row = 0, top = 0; row < rows; ++row, ++next) {
      const int height = row + 1 < rows ? client.height() / rows : client.height() - top;
      SCOPED_TRACE(qPrintable(fromTop[next]->windowTitle()));
      EXPECT_FALSE(fromTop[next]->isMaximized());
      EXPECT_EQ(fromTop[next]->geometry(), QRect(left, top, width, height));
      top += height;
    }
    left += width;
  }
  EXPECT_EQ(Frame().ActiveChild(), opened[0]);

  QDir().mkpath(RUV_ARTIFACT_DIR);
  EXPECT_TRUE(Frame().grab().toImage().save(QStringLiteral(RUV_ARTIFACT_DIR "/vistrok_tiled_") +
                                            c.name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VistrokTileTest,
    ::testing::Values(TileCase{"one_window", {"ruv_den1.rn2", "ruv_den2.rn2", "ruv_uma.rn2"}, {1}},
                      TileCase{"three_windows",
                               {"ruv_den1.rn2", "ruv_den2.rn2", "ruv_sei1.rn2", "ruv_sei2.rn2",
                                "ruv_uma.rn2", "ruv_ods.rn2"},
                               {3}},
                      TileCase{"four_windows",
                               {"ruv_den1.rn2", "ruv_den2.rn2", "ruv_sei1.rn2", "ruv_sei2.rn2",
                                "ruv_uma.rn2", "ruv_ods.rn2", "ruv_tok1.rn2", "ruv_tok2.rn2"},
                               {2, 2}},
                      TileCase{"eleven_windows_of_the_race_day",
                               {"ruv_kyu.rn2", "ruv_kis.rn2", "ruv_syu.rn2", "ruv_ket.rn2",
                                "ruv_den1.rn2", "ruv_den2.rn2", "ruv_sei1.rn2", "ruv_sei2.rn2",
                                "ruv_uma.rn2", "ruv_ods.rn2", "ruv_kod.rn2", "ruv_com1.rn2",
                                "ruv_tok1.rn2", "ruv_tok2.rn2", "ruv_tyo.rn2"},
                               {3, 3, 5}}),
    test_support::ByCaseName());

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
