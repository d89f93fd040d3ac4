// The main frame driven as a user drives it: start, close and restart with
// the stored placement and child style, File New, the caption, the about box,
// File Open through the dialogs, and the bars.
#include "viewer/windows/shell/main_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "tests/windows/viewer_fixture.h"
#include "viewer/engine/page/text_measurer.h"
#include "viewer/engine/qt/qt_text_measurer.h"
#include "viewer/windows/frames/child_frame.h"
#include "viewer/windows/shell/command_ids.h"
#include "viewer/windows/shell/open_folder_preset.h"

namespace viewer::testing {
namespace {

// The frame's caption while no child is active; CaptionFollowsTheActiveChild expects the active
// child's title appended to it, in brackets when that child is maximised and bare when it is
// normal.
const QString kTitle = QStringLiteral("RN3ﾃﾞｰﾀﾋﾞｭﾜｰ");

// A normal (not maximised) child window, as a data window opens beside others.
CChildFrame* AddNormalChild(CMainFrame& frame, const QString& title) {
  // The child is parented to the frame, given an empty widget and named through m_strWindowTitle
  // before AddChild; passing plain kChildStyle, without WS_MAXIMIZE, is what keeps it normal,
  // which PlacementAndChildStyleSurviveARestart relies on when this child outweighs a stored
  // maximised flag.
  auto* child = new CChildFrame(frame);
  child->setWidget(new QWidget);
  child->m_strWindowTitle = title;
  frame.AddChild(child, kChildStyle);
  return child;
}

// The window is made active first so the key reaches the frame's shortcuts; the event queue is
// then drained so any window the keys open exists before the caller looks.
void PressKeys(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QApplication::setActiveWindow(&window);
  QTest::keyClick(&window, key, modifiers);
  ProcessEvents();
}

using MainFrameTest = ViewerTest;

// Three runs over one settings store. Run one closes with a maximised child, so 1 is stored along
// with the frame's normal rectangle. Run two starts from that stored WS_MAXIMIZE, yet an open
// normal child makes new children plain, and closing with it stores 0. Run three closes with no
// child at all and also stores 0.
TEST_F(MainFrameTest, PlacementAndChildStyleSurviveARestart) {
  Start();
  EXPECT_EQ(Frame().m_dwChildStyle, kChildStyle);
  EXPECT_EQ(Frame().GetNewChildStyle(), kChildStyle) << "no child: as stored";
  Frame().setGeometry(QRect(50, 40, 600, 400));
  Frame().CreateNewChild();  // opens maximised
  EXPECT_EQ(Frame().GetNewChildStyle(), kChildStyle | WS_MAXIMIZE) << "maximised child";
  EXPECT_EQ(Frame().m_dwChildStyle, kChildStyle) << "only closing changes the stored style";
  CloseAndExit();

  // The default of -1 makes a missing key fail the check instead of passing as 0 or 1.
  EXPECT_EQ(StoredSettings()->GetInt("option", "maximized", -1), 1);
  WindowPlacement stored;
  ASSERT_TRUE(ReadWindowPlacement(*StoredSettings(), &stored, "WindowPos"));
  EXPECT_EQ(stored.showCmd, SW_SHOWNORMAL);
  EXPECT_EQ(stored.NormalRect(), QRect(50, 40, 600, 400));

  Start();
  EXPECT_EQ(Frame().geometry(), QRect(50, 40, 600, 400));
  // WS_MAXIMIZE here comes only from the 1 stored at the previous close.
  EXPECT_EQ(Frame().m_dwChildStyle, kChildStyle | WS_MAXIMIZE);
  EXPECT_EQ(Frame().GetNewChildStyle(), kChildStyle | WS_MAXIMIZE) << "no child: as stored";
  AddNormalChild(Frame(), QStringLiteral("normal"));
  EXPECT_EQ(Frame().GetNewChildStyle(), kChildStyle) << "normal child wins over the stored flag";
  CloseAndExit();
  // The 1 from run one is overwritten because the only child open at this close was normal.
  EXPECT_EQ(StoredSettings()->GetInt("option", "maximized", -1), 0);

  Start();
  CloseAndExit();
  EXPECT_EQ(StoredSettings()->GetInt("option", "maximized", -1), 0) << "no child stores 0";
}

// The screen measurer is Qt-backed only between Start and CloseAndExit; the dynamic_cast tells the
// Qt measurer apart from whatever is installed outside that span.
TEST_F(MainFrameTest, PageFontsLiveFromStartUpToExit) {
  auto screenMeasuresWithQt = [] {
    return dynamic_cast<const ruv::QtTextMeasurer*>(&ruv::ScreenTextMeasurer()) != nullptr;
  };
  EXPECT_FALSE(screenMeasuresWithQt());
  Start();
  EXPECT_TRUE(screenMeasuresWithQt());
  CloseAndExit();
  EXPECT_FALSE(screenMeasuresWithQt());
}

TEST_F(MainFrameTest, MaximisedPlacementReopensMaximised) {
  // Ten colon-separated fields: flags 2, showCmd 3 (SW_SHOWMAXIMIZED), four -1 min and max points,
  // then the normal rectangle's edges 20,30 to 520,430.
  StoredSettings()->WriteString("Settings", "WindowPos", "2:3:-1:-1:-1:-1:20:30:520:430");
  Start();
  EXPECT_TRUE(Frame().StartsMaximized());
  EXPECT_TRUE(Frame().isMaximized());
  CloseAndExit();
  WindowPlacement stored;
  ASSERT_TRUE(ReadWindowPlacement(*StoredSettings(), &stored, "WindowPos"));
  EXPECT_EQ(stored.showCmd, SW_SHOWMAXIMIZED);
  EXPECT_EQ(stored.flags & WPF_RESTORETOMAXIMIZED, WPF_RESTORETOMAXIMIZED);
  // The normal rectangle outlives the maximised session: edges 20,30,520,430 give width 500 and
  // height 400.
  EXPECT_EQ(stored.NormalRect(), QRect(20, 30, 500, 400));
}

TEST_F(MainFrameTest, MalformedPlacementLeavesTheDefault) {
  // Only nine numbers, so parsing fails; the frame must not use the fields that were read before
  // the failure, which leaves it at its default place and not maximised.
  StoredSettings()->WriteString("Settings", "WindowPos", "0:1:-1:-1:-1:-1:20:30:520");
  Start();
  EXPECT_FALSE(Frame().StartsMaximized());
  EXPECT_NE(Frame().geometry().topLeft(), QPoint(20, 30));
}

// Ctrl+O has no binding, so no open dialog is requested, while Ctrl+N yields exactly one
// maximised, empty child with no kind and no archive path. The menu bar holds exactly three menus.
TEST_F(MainFrameTest, CtrlNOpensAnEmptyMaximisedWindowAndCtrlODoesNothing) {
  Start();
  PressKeys(Frame(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(Dialogs().openRequests.empty());

  PressKeys(Frame(), Qt::Key_N, Qt::ControlModifier);
  const QList<QMdiSubWindow*> windows = Frame().MdiClient()->subWindowList();
  ASSERT_EQ(windows.size(), 1);
  auto* child = qobject_cast<CChildFrame*>(windows.front());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->windowTitle(), QStringLiteral("Vistrok"));
  EXPECT_TRUE(child->isMaximized());
  EXPECT_EQ(child->m_nKind, FRAME_KIND_NONE);
  EXPECT_TRUE(child->m_strArchivePath.isEmpty());

  QStringList menus;
  for (QAction* action : Frame().menuBar()->actions()) menus << action->text();
  EXPECT_EQ(menus, (QStringList{"ﾌｧｲﾙ(&F)", "表示(&V)", "ﾍﾙﾌﾟ(&H)"}));
}

// The caption follows whichever child is active: brackets while the empty child is maximised, none
// once it is shown normal, the newly added normal child's title when it becomes active, and the
// bare title once every child is closed.
TEST_F(MainFrameTest, CaptionFollowsTheActiveChild) {
  Start();
  EXPECT_EQ(Frame().windowTitle(), kTitle);
  CChildFrame* empty = Frame().CreateNewChild();
  ProcessEvents();
  EXPECT_EQ(Frame().windowTitle(), kTitle + " - [Vistrok]");
  empty->showNormal();
  ProcessEvents();
  EXPECT_EQ(Frame().windowTitle(), kTitle + " - Vistrok");
  CChildFrame* other = AddNormalChild(Frame(), QStringLiteral("成績 : C:\\data\\a.lzh"));
  ProcessEvents();
  EXPECT_EQ(Frame().windowTitle(), kTitle + QStringLiteral(" - 成績 : C:\\data\\a.lzh"));
  other->close();
  empty->close();
  ProcessEvents();
  EXPECT_EQ(Frame().windowTitle(), kTitle);
}

// OnCloseAll has to close the maximised child and the normal ones alike; events are drained before
// the list is read.
TEST_F(MainFrameTest, CloseAllClosesEveryChild) {
  Start();
  Frame().CreateNewChild();
  AddNormalChild(Frame(), QStringLiteral("a"));
  AddNormalChild(Frame(), QStringLiteral("b"));
  Frame().OnCloseAll();
  ProcessEvents();
  EXPECT_TRUE(Frame().MdiClient()->subWindowList().isEmpty());
}

TEST_F(MainFrameTest, AboutBoxShowsTheVersion) {
  Start();
  QString version;
  // The hook runs while the modal dialog exists, so the label text is copied out there; once
  // trigger returns, only the captured text is left to check.
  Dialogs().onModal = [&](QDialog& dialog) {
    version = dialog.findChild<QLabel*>("version")->text();
  };
  Frame().Action(ID_APP_ABOUT)->trigger();
  ASSERT_EQ(Dialogs().modalTitles.size(), 1u);
  EXPECT_EQ(Dialogs().modalTitles[0], QStringLiteral("RN3ﾃﾞｰﾀﾋﾞｭﾜｰのﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_EQ(version, QStringLiteral("Vistrel Version 1.0.4"));
}

// The same request is made whether the answer is a cancel or a file that is not an archive.
// Neither answer opens a window, leaves an archive path on the frame or replaces the stored
// folder.
TEST_F(MainFrameTest, FileOpenAsksWithTheStoredFolderAndAFailedLoadWritesNothing) {
  StoredSettings()->WriteString("option", "lastdir", "/old/folder");
  Start();
  // Answers are used one per trigger, in order; the null string stands for Cancel.
  Dialogs().openAnswers = {QString(), dir_.filePath("notes.txt")};
  Frame().Action(ID_FILE_OPEN)->trigger();  // cancelled
  Frame().Action(ID_FILE_OPEN)->trigger();  // a file that is no archive
  ASSERT_EQ(Dialogs().openRequests.size(), 2u);
  const OpenFileRequest& request = Dialogs().openRequests[0];
  EXPECT_EQ(request.title, QStringLiteral("RUVﾌｧｲﾙを開く"));
  EXPECT_EQ(request.initialFolder, QStringLiteral("/old/folder"));
  EXPECT_EQ(request.defaultExtension, QStringLiteral("lzh"));
  // The filter string of text|pattern pairs becomes one name filter per pair, six here.
  EXPECT_EQ(
      NameFiltersFromPairs(request.filter),
      (QStringList{"RUVﾌｧｲﾙ (*.lzh)", "騎手ﾌｧｲﾙ (rn3_dkis.lzh)", "厩舎ﾌｧｲﾙ (rn3_ekyu.lzh)",
                   "血統図ﾌｧｲﾙ (rn3_fket.lzh)", "種牡馬ﾌｧｲﾙ (rn3_gsyu.lzh)", "全てのﾌｧｲﾙ (*.*)"}));
  EXPECT_TRUE(Frame().MdiClient()->subWindowList().isEmpty());
  EXPECT_TRUE(Frame().m_strArchivePath.isEmpty());
  EXPECT_EQ(StoredSettings()->GetString("option", "lastdir"), QStringLiteral("/old/folder"));
}

TEST_F(MainFrameTest, PresetOpenFolderIsWhereFileOpenStarts) {
  QDir(dir_.path()).mkdir("samples");
  const QString samples = dir_.filePath("samples");
  // A folder that does not exist is refused and stores nothing. An existing one is written as
  // lastdir, so the first File Open starts there, in native separators.
  EXPECT_FALSE(PresetOpenFolder(*profile_, dir_.filePath("missing"), SettingsPath()));
  EXPECT_FALSE(StoredSettings()->Contains("option", "lastdir"));
  ASSERT_TRUE(PresetOpenFolder(*profile_, samples, SettingsPath()));
  Start();
  Dialogs().openAnswers = {QString()};
  Frame().Action(ID_FILE_OPEN)->trigger();
  ASSERT_EQ(Dialogs().openRequests.size(), 1u);
  EXPECT_EQ(Dialogs().openRequests[0].initialFolder, QDir::toNativeSeparators(samples));
}

// The real dialog is shown modally; the zero-delay timer fires from inside its event loop, records
// what it shows and rejects it, so GetOpenFileName returns no path.
TEST(QtViewerDialogsTest, OpenDialogShowsTheRequestAndCancelReturnsNothing) {
  QtViewerDialogs dialogs;
  QString title;
  QStringList filters;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    filters = dialog->nameFilters();
    dialog->reject();
  });
  const OpenFileRequest request{"RUVﾌｧｲﾙを開く", QDir::tempPath(), "lzh",
                                "RUVﾌｧｲﾙ (*.lzh)|*.lzh|全てのﾌｧｲﾙ (*.*)|*.*||"};
  EXPECT_EQ(dialogs.GetOpenFileName(nullptr, request), std::nullopt);
  EXPECT_EQ(title, QStringLiteral("RUVﾌｧｲﾙを開く"));
  EXPECT_EQ(filters, (QStringList{"RUVﾌｧｲﾙ (*.lzh)", "全てのﾌｧｲﾙ (*.*)"}));
}

// A text without its pattern gets " (pattern)" appended, as with Archives → "Archives
// (*.lzh;*.lha)", while "Text (*.txt)" already holds its pattern and stays as is; an empty string
// gives no filters.
TEST(NameFiltersTest, AddsThePatternWhenTheTextLacksIt) {
  EXPECT_EQ(NameFiltersFromPairs("Archives|*.lzh;*.lha|Text (*.txt)|*.txt||"),
            (QStringList{"Archives (*.lzh;*.lha)", "Text (*.txt)"}));
  EXPECT_TRUE(NameFiltersFromPairs("").isEmpty());
}

// Both bars start visible with their actions checked. Triggering each action once hides its bar,
// the hidden state is stored at close, and the next start restores both bars hidden with their
// actions unchecked.
TEST_F(MainFrameTest, BarVisibilityIsKeptAcrossARestart) {
  Start();
  QToolBar* toolBar = Frame().findChild<QToolBar*>();
  ASSERT_NE(toolBar, nullptr);
  EXPECT_TRUE(Frame().Action(ID_VIEW_TOOLBAR)->isChecked());
  Frame().Action(ID_VIEW_TOOLBAR)->trigger();
  Frame().Action(ID_VIEW_STATUS_BAR)->trigger();
  EXPECT_TRUE(toolBar->isHidden());
  EXPECT_TRUE(Frame().statusBar()->isHidden());
  CloseAndExit();

  Start();
  EXPECT_TRUE(Frame().findChild<QToolBar*>()->isHidden());
  EXPECT_TRUE(Frame().statusBar()->isHidden());
  EXPECT_FALSE(Frame().Action(ID_VIEW_TOOLBAR)->isChecked());
  EXPECT_FALSE(Frame().Action(ID_VIEW_STATUS_BAR)->isChecked());
}

// The first status-bar label holds the idle text from string 57345. String 57601 is split at its
// newline: field 0 becomes the status tip and field 1 the tool tip.
TEST_F(MainFrameTest, StatusBarShowsTheIdleTextAndToolTipsComeFromStrings) {
  Start();
  const QList<QLabel*> labels = Frame().statusBar()->findChildren<QLabel*>();
  ASSERT_FALSE(labels.isEmpty());
  EXPECT_EQ(labels.front()->text(), QStringLiteral("ﾚﾃﾞｨ"));
  EXPECT_EQ(Frame().Action(ID_FILE_OPEN)->toolTip(), QStringLiteral("ファイルを開く。"));
  EXPECT_EQ(Frame().Action(ID_FILE_OPEN)->statusTip(), QStringLiteral("RUVファイルを開きます。"));
}

}  // namespace
}  // namespace viewer::testing
