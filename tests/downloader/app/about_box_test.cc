#include "downloader/app/about_box.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include "downloader/app/qt_modal_forms.h"
#include "tests/downloader/signal_wait.h"

namespace {

// Longer than the splash's own closing delay. A timer started after show()
// with this interval fires after any closing timer that show() started, however
// late the event loop gets to either: the version box's test waits for it, and
// the splash's test shows that the splash has closed by then.
constexpr int kAfterTheSplashHasClosedMs = 500;

// A timer of kAfterTheSplashHasClosedMs, started now; true once it fired.
bool WaitPastTheSplashDelay() {
  QTimer later;
  later.setSingleShot(true);
  later.start(kAfterTheSplashHasClosedMs);
  return pelmora_test::WaitForSignal(&later, &QTimer::timeout);
}

TEST(AboutBox, SplashClosesByItselfAfterItsFade) {
  pelmora::TfrmAbout splash(true);
  splash.SetFadeMs(20);
  // Only a splash that never closes meets the watchdog.
  bool hung = false;
  QTimer::singleShot(pelmora_test::kHangLimitMs, &splash, [&] {
    hung = true;
    splash.reject();
  });
  splash.exec();
  EXPECT_FALSE(hung);
  EXPECT_FALSE(splash.isVisible());
  EXPECT_EQ(splash.Label1->text(), "Version 1.03");
  EXPECT_EQ(splash.size(), QSize(350, 180));
}

TEST(AboutBox, SplashHasClosedBeforeAnyLaterTimer) {
  pelmora::TfrmAbout splash(true);
  splash.SetFadeMs(0);
  int closed = 0;
  QObject::connect(&splash, &QDialog::finished, [&closed] { ++closed; });
  splash.show();
  ASSERT_TRUE(WaitPastTheSplashDelay());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(splash.isVisible());
}

TEST(AboutBox, VersionBoxStaysUntilItsPictureIsClicked) {
  pelmora::TfrmAbout box(false);
  box.SetFadeMs(0);
  box.show();
  ASSERT_TRUE(WaitPastTheSplashDelay());
  EXPECT_TRUE(box.isVisible());  // no splash timer
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box.Image1, &press);
  QCoreApplication::sendEvent(box.Image1, &release);
  EXPECT_FALSE(box.isVisible());
}

TEST(AboutBox, VersionBoxClosesWhenItLosesActivation) {
  pelmora::TfrmAbout box(false);
  box.SetFadeMs(0);
  box.show();
  box.activateWindow();
  QCoreApplication::processEvents();
  if (!box.isActiveWindow()) GTEST_SKIP() << "this platform does not activate windows";
  QWidget other;
  other.show();
  other.activateWindow();
  QCoreApplication::processEvents();
  EXPECT_FALSE(box.isVisible());
}

TEST(AboutBox, BoxesAreCentredWithIntegerHalves) {
  EXPECT_EQ(pelmora::CentredOn(QRect(100, 50, 835, 695), QSize(350, 180)), QPoint(342, 307));
  EXPECT_EQ(pelmora::CentredOn(QRect(0, 0, 1024, 768), QSize(584, 493)), QPoint(220, 138));
}

}  // namespace
