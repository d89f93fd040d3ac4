// CScrollView: scroll sizes with the class library's defaults, and every
// scroll command kept within the content.
#include "viewer/windows/views/scroll_view.h"

#include <gtest/gtest.h>

#include <QScrollBar>

namespace viewer {
namespace {

// A shown 300 by 200 view over 1000 by 2000 content, with the default page and 12 by 12 lines. The
// viewport, not the widget, bounds the range.
class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_.resize(300, 200);
    view_.show();
    view_.SetScrollSizes(QSize(1000, 2000), QSize(), QSize(12, 12));
    visible_ = view_.viewport()->size();
  }
  // The furthest position that still fills the viewport with content.
  QPoint MaxPosition() const { return QPoint(1000 - visible_.width(), 2000 - visible_.height()); }

  CScrollView view_;
  QSize visible_;
};

// A view that was never shown gets a page of a tenth of the total (100 by 200) and a line of a
// tenth of the page (10 by 20). view_, given an explicit line, keeps 12 by 12 with the default
// page.
TEST_F(ScrollViewTest, DefaultsAreATenthOfTheTotalAndOfThePage) {
  CScrollView view;
  view.SetScrollSizes(QSize(1000, 2000));
  EXPECT_EQ(view.GetPageSize(), QSize(100, 200));
  EXPECT_EQ(view.GetLineSize(), QSize(10, 20));
  EXPECT_EQ(view_.GetPageSize(), QSize(100, 200));
  EXPECT_EQ(view_.GetLineSize(), QSize(12, 12));
}

struct CommandCase {
  Qt::Orientation orientation;
  int code;
  QPoint from;
  // Replaced by MaxPosition() in the test, since the maximum depends on the viewport's size.
  QPoint expected;  // (-1, -1) in a coordinate: the maximum
};
// "Vertical_LineDown_from_0_5" and the like.
std::string CommandName(const CommandCase& c) {
  // One name serves both PrintTo and the test names. For example, SB_RIGHT from (0, 9) gives
  // "Horizontal_Right_from_0_9". A code not listed leaves the word empty.
  const bool vertical = c.orientation == Qt::Vertical;
  const char* code = "";
  switch (c.code) {
    case SB_LINEUP:
      code = vertical ? "LineUp" : "LineLeft";
      break;
    case SB_LINEDOWN:
      code = vertical ? "LineDown" : "LineRight";
      break;
    case SB_PAGEUP:
      code = vertical ? "PageUp" : "PageLeft";
      break;
    case SB_PAGEDOWN:
      code = vertical ? "PageDown" : "PageRight";
      break;
    case SB_TOP:
      code = vertical ? "Top" : "Left";
      break;
    case SB_BOTTOM:
      code = vertical ? "Bottom" : "Right";
      break;
  }
  return std::string(vertical ? "Vertical_" : "Horizontal_") + code + "_from_" +
         std::to_string(c.from.x()) + "_" + std::to_string(c.from.y());
}
void PrintTo(const CommandCase& c, std::ostream* os) { *os << CommandName(c); }

class ScrollCommandTest : public ScrollViewTest,
                          public ::testing::WithParamInterface<CommandCase> {};

TEST_P(ScrollCommandTest, MovesByTheCommandsStepWithinTheContent) {
  const CommandCase& c = GetParam();
  view_.ScrollToPosition(c.from);
  view_.OnScroll(c.orientation, c.code);
  const QPoint max = MaxPosition();
  const QPoint expected(c.expected.x() < 0 ? max.x() : c.expected.x(),
                        c.expected.y() < 0 ? max.y() : c.expected.y());
  EXPECT_EQ(view_.GetScrollPosition(), expected);
}

// The steps are one line of 12 and one page of 200 down or 100 across. LineUp from 5 and PageUp
// from 100 stop at 0. The last case starts past the end and ends at the maximum.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollCommandTest,
    ::testing::Values(CommandCase{Qt::Vertical, SB_LINEDOWN, {0, 0}, {0, 12}},
                      CommandCase{Qt::Vertical, SB_LINEUP, {0, 5}, {0, 0}},
                      CommandCase{Qt::Horizontal, SB_LINERIGHT, {24, 0}, {36, 0}},
                      CommandCase{Qt::Horizontal, SB_LINELEFT, {24, 7}, {12, 7}},
                      CommandCase{Qt::Vertical, SB_PAGEDOWN, {0, 100}, {0, 300}},
                      CommandCase{Qt::Vertical, SB_PAGEUP, {0, 100}, {0, 0}},
                      CommandCase{Qt::Horizontal, SB_PAGERIGHT, {0, 0}, {100, 0}},
                      CommandCase{Qt::Vertical, SB_BOTTOM, {50, 0}, {50, -1}},
                      CommandCase{Qt::Vertical, SB_TOP, {50, 500}, {50, 0}},
                      CommandCase{Qt::Horizontal, SB_RIGHT, {0, 9}, {-1, 9}},
                      CommandCase{Qt::Vertical, SB_LINEDOWN, {0, 5000}, {0, -1}}),
    [](const auto& info) { return CommandName(info.param); });

// The scroll bar's own page and single steps match the view's sizes: 200, then 12 more.
TEST_F(ScrollViewTest, AShaftClickMovesByThePageSize) {
  view_.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(0, 200));
  view_.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(0, 212));
}

// Content smaller than the viewport leaves no range, so even Bottom leaves the position at the
// origin.
TEST_F(ScrollViewTest, ContentSmallerThanTheViewDoesNotScroll) {
  view_.SetScrollSizes(QSize(10, 10));
  view_.OnScroll(Qt::Vertical, SB_BOTTOM);
  view_.OnScroll(Qt::Horizontal, SB_LINERIGHT);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(0, 0));
}

}  // namespace
}  // namespace viewer
