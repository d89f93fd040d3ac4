// Wheel turns over the notice box become line steps of its scroll bar.
#include "downloader/pages/notice_wheel.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

TEST(WheelLineStepsTest, SystemLinesPlusOneAndNoneWhenNegative) {
  EXPECT_EQ(pelmora::WheelLineSteps(3), 4);
  EXPECT_EQ(pelmora::WheelLineSteps(0), 1);
  EXPECT_EQ(pelmora::WheelLineSteps(-1), 0);
}

class NoticeWheelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box_.resize(300, 200);
    box_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box_.verticalScrollBar()->setRange(0, 1000);
    box_.verticalScrollBar()->setSingleStep(8);
    box_.verticalScrollBar()->setValue(500);
    box_.show();
  }

  bool Turn(int delta) {
    const QPointF at(10, 10);
    QWheelEvent wheel(at, box_.viewport()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box_.viewport(), &wheel);
    return wheel.isAccepted();
  }

  QAbstractScrollArea box_;
  pelmora::NoticeWheel* wheel_ = new pelmora::NoticeWheel(&box_);
};

TEST_F(NoticeWheelTest, DownAndUpMoveBySystemLinesPlusOneSteps) {
  const int lines = QApplication::wheelScrollLines();
  ASSERT_GE(lines, 0);
  const int step = 8 * pelmora::WheelLineSteps(lines);
  EXPECT_TRUE(Turn(-120));
  EXPECT_EQ(box_.verticalScrollBar()->value(), 500 + step);
  EXPECT_TRUE(Turn(120));
  EXPECT_TRUE(Turn(120));
  EXPECT_EQ(box_.verticalScrollBar()->value(), 500 - step);
}

}  // namespace
