#include "downloader/app/about_box.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>

#include "downloader/app/qt_modal_forms.h"

namespace {

TEST(AboutBox, SplashClosesByItself) {
  pelmora::TfrmAbout splash(true);
  splash.SetFadeMs(20);
  QElapsedTimer timer;
  timer.start();
  // A watchdog, so a splash that never closes fails instead of hanging.
  QTimer::singleShot(5000, &splash, &QDialog::reject);
  splash.exec();
  EXPECT_LT(timer.elapsed(), 4000);
  EXPECT_FALSE(splash.isVisible());
  EXPECT_EQ(splash.Label1->text(), "Version 1.03");
  EXPECT_EQ(splash.size(), QSize(350, 180));
}

TEST(AboutBox, VersionBoxStaysUntilItsPictureIsClicked) {
  pelmora::TfrmAbout box(false);
  box.SetFadeMs(0);
  box.show();
  QCoreApplication::processEvents();
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 150) QCoreApplication::processEvents();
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
