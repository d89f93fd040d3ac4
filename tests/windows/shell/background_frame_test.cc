// The main frame while the user works in another program: the caption keeps
// the current child's title, closing the program stores whether that child is
// maximised, and archives dropped from the other program open their windows
// as that child is shown. The frame is made active first and then really
// loses activation to another program's window (other_program_window.h).
#include <gtest/gtest.h>

#include "tests/windows/other_program_window.h"
#include "tests/windows/race_window_fixture.h"
#include "viewer/windows/race_windows/denma_frame.h"

namespace viewer::testing {
namespace {

const QString kTitle = QStringLiteral("RN3ﾃﾞｰﾀﾋﾞｭﾜｰ");

class BackgroundFrameTest : public RaceWindowTest {
 protected:
  // Starts the viewer as the active window, as it is when the user starts it.
  void StartActive() {
    Start();
    ASSERT_TRUE(OtherProgramWindow::ActivateAgain(Frame()));
  }
  // The user clicks into the other program; the frame goes to the background.
  void WorkInTheOtherProgram() {
    ASSERT_TRUE(other_.Activate());
    ProcessEvents();
    ASSERT_FALSE(Frame().isActiveWindow());
  }
  // A File New window, shown maximised or normal.
  CChildFrame* OpenEmptyWindow(bool maximised) {
    Frame().Action(ID_FILE_NEW)->trigger();
    ProcessEvents();
    CChildFrame* child = Frame().ActiveChild();
    EXPECT_NE(child, nullptr);
    if (child && !maximised) child->showNormal();
    ProcessEvents();
    return child;
  }

  OtherProgramWindow other_;
};

TEST_F(BackgroundFrameTest, CaptionKeepsTheCurrentChildsTitle) {
  StartActive();
  ASSERT_NE(OpenEmptyWindow(false), nullptr);
  EXPECT_EQ(Frame().windowTitle(), kTitle + " - Vistrok");

  WorkInTheOtherProgram();
  EXPECT_EQ(Frame().windowTitle(), kTitle + " - Vistrok");

  ASSERT_TRUE(OtherProgramWindow::ActivateAgain(Frame()));
  ProcessEvents();
  EXPECT_EQ(Frame().windowTitle(), kTitle + " - Vistrok");
}

TEST_F(BackgroundFrameTest, ClosingStoresWhetherTheCurrentChildIsMaximised) {
  StartActive();
  ASSERT_NE(OpenEmptyWindow(true), nullptr);
  WorkInTheOtherProgram();
  CloseAndExit();
  EXPECT_EQ(StoredSettings()->GetInt("option", "maximized", -1), 1);
}

struct DropCase {
  const char* name;
  int storedMaximized;     // "option"/"maximized" before the start
  bool currentMaximised;   // how the current child is shown
  bool expectedMaximised;  // how the dropped archive's window opens
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class BackgroundDropTest : public BackgroundFrameTest,
                           public ::testing::WithParamInterface<DropCase> {};

TEST_P(BackgroundDropTest, DroppedArchiveOpensAsTheCurrentChildIsShown) {
  const DropCase& c = GetParam();
  StoredSettings()->WriteInt("option", "maximized", c.storedMaximized);
  StartActive();
  ASSERT_NE(OpenEmptyWindow(c.currentMaximised), nullptr);
  const QString path = WriteArchive(
      "cards.lzh", Pick(RaceDayMembers(), {"ruv_den1.rn3", "ruv_den2.rn3", "ruv_uma.rn3"}));
  WorkInTheOtherProgram();

  Drop({path});  // from the other program's file manager
  ASSERT_TRUE(QTest::qWaitFor([this] { return Window<CDenmaFrame>() != nullptr; }));
  EXPECT_EQ(Window<CDenmaFrame>()->isMaximized(), c.expectedMaximised);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundDropTest,
    ::testing::Values(DropCase{"MaximisedChildOverStoredNormal", 0, true, true},
                      DropCase{"NormalChildOverStoredMaximised", 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace viewer::testing
