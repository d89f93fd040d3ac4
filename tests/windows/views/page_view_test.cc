// CPageView against a page of known size: scroll sizes, the keys, the wheel
// (whole notches, three lines each, Shift for sideways) and dragging with the
// hand cursors.
#include "viewer/windows/views/page_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <string>

#include "tests/windows/pixel_count.h"
#include "viewer/engine/page/fixed_width_measurer.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/qt/qt_colour.h"
#include "viewer/windows/shell/command_ids.h"
#include "viewer/windows/shell/resources.h"
#include "viewer/windows/shell/viewer_profile.h"

namespace viewer {
namespace {

// Built once and kept for the whole run. Each view takes it by reference (view_ below), so it has
// to outlive every view, and SameCursor reads its cursors for comparison.
const ResourceSet& Resources() {
  static const ResourceSet resources(VistrelProfile().resourceFolders);
  return resources;
}

// A page 2000-odd pixels wide and 40 rows of 30 pixels high.
ruv::PageDocPtr KnownPage() {
  // Static because the page keeps only its address (doc->measurer below), so the measurer must
  // outlive every page built here.
  static const ruv::FixedWidthMeasurer measurer(10, 30);
  ruv::PageDocPtr doc = ruv::NewPageDoc(ruv::PageColour(2), ruv::PageColour(3), ruv::PageColour(2));
  doc->measurer = &measurer;
  // Each row repeats one letter 200 times, cycling a to z by row, so that neighbouring rows
  // differ.
  for (int row = 0; row < 40; ++row) {
    ruv::NewPageRow(doc.get());
    ruv::AddPageText(doc.get(), std::string(200, 'a' + row % 26), ruv::PageColour(19), nullptr);
  }
  ruv::NewPageRow(doc.get());
  return doc;
}

// A match needs a bitmap cursor with the resource's hot spot and the same pixels. The pixmaps are
// compared as QImages, which compare pixel by pixel.
bool SameCursor(const QCursor& a, int resource) {
  const QCursor b = Resources().Cursor(resource);
  return a.shape() == Qt::BitmapCursor && a.hotSpot() == b.hotSpot() &&
         a.pixmap().toImage() == b.pixmap().toImage();
}

// A shown 400 by 300 view over KnownPage. max_ is the largest scroll position: in each axis, the
// total size less the viewport's size.
class PageViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_.resize(400, 300);
    view_.show();
    view_.SetPage(KnownPage());
    view_.UpdateScrollSizes();
    // Taken after show and UpdateScrollSizes, so that it uses the viewport's final size and the
    // page's total size.
    max_ = QPoint(view_.GetTotalSize().width() - view_.viewport()->width(),
                  view_.GetTotalSize().height() - view_.viewport()->height());
  }

  // Sends the turn straight to the viewport at (50, 50), as an angle delta with no pixel delta.
  // The tests expect a negative delta to scroll down or, with Shift, to the right.
  void Wheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view_.viewport(), &event);
  }
  // Sent directly to the viewport with its global position mapped, so no window system takes part.
  // A move carries NoButton as its button but LeftButton among its buttons, as Qt reports a move
  // while the button is held.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), view_.viewport()->mapToGlobal(QPointF(at)), button,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(view_.viewport(), &event);
  }
  void Press(QPoint at) { Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
  void Drag(QPoint to) { Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); }
  void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

  CPageView view_{Resources()};
  QPoint max_;
};

TEST_F(PageViewTest, ScrollSizesFollowThePage) {
  EXPECT_EQ(view_.GetTotalSize(),
            QSize(ruv::PageDocWidth(view_.Page()), ruv::PageDocHeight(view_.Page())));
  EXPECT_GT(max_.x(), 1000);
  EXPECT_GT(max_.y(), 800);
  // The line size stays 12 by 12 whatever the page. The page size is a tenth of the total.
  EXPECT_EQ(view_.GetLineSize(), QSize(12, 12));
  EXPECT_EQ(view_.GetPageSize(),
            QSize(view_.GetTotalSize().width() / 10, view_.GetTotalSize().height() / 10));

  // Scrolled away first, so that the check below shows that SetPage resets the position.
  view_.ScrollToPosition(QPoint(100, 100));
  view_.SetPage(KnownPage());
  view_.UpdateScrollSizes();
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(0, 0)) << "a new page starts at the top left";

  // With no page the total size is 0 by 0, so a line-down has no room and the position stays at
  // the origin.
  view_.SetPage(nullptr);
  view_.UpdateScrollSizes();
  EXPECT_EQ(view_.GetTotalSize(), QSize(0, 0));
  view_.OnScroll(Qt::Vertical, SB_LINEDOWN);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(0, 0));
  // The view shows the empty page's background, not what it showed before.
  const QImage shot = view_.viewport()->grab().toImage();
  const QColor background = ruv::ToQColor(ruv::PageColour(ruv::PageColourName::kPaper));
  ASSERT_FALSE(shot.isNull());
  // Every pixel of the grab must be paper: none are left from the page shown before.
  EXPECT_EQ(testing::CountPixelsNotOf(shot, background), 0);
}

struct KeyCase {
  Qt::Key key;
  QPoint from;
  // Replaced by max_ in the test below, since the maximum is known only once the view is laid out.
  QPoint expected;  // -1: the maximum
};
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << QKeySequence(c.key).toString().toStdString() << " from (" << c.from.x() << ", "
      << c.from.y() << ")";
}

class PageViewKeyTest : public PageViewTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PageViewKeyTest, KeysScroll) {
  const KeyCase& c = GetParam();
  view_.ScrollToPosition(c.from);
  QTest::keyClick(&view_, c.key);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(c.expected.x() < 0 ? max_.x() : c.expected.x(),
                                              c.expected.y() < 0 ? max_.y() : c.expected.y()));
}

// Each arrow moves one 12-pixel line, for example Left 30 → 18 and Down 40 → 52. Home and End
// change only y, to 0 or to the maximum.
INSTANTIATE_TEST_SUITE_P(Cases, PageViewKeyTest,
                         ::testing::Values(KeyCase{Qt::Key_Home, {30, 500}, {30, 0}},
                                           KeyCase{Qt::Key_End, {30, 0}, {30, -1}},
                                           KeyCase{Qt::Key_Left, {30, 40}, {18, 40}},
                                           KeyCase{Qt::Key_Right, {30, 40}, {42, 40}},
                                           KeyCase{Qt::Key_Up, {30, 40}, {30, 28}},
                                           KeyCase{Qt::Key_Down, {30, 40}, {30, 52}}),
                         [](const auto& info) {
                           // The key's text names each case, for example "Home".
                           return QKeySequence(info.param.key).toString().toStdString();
                         });

// One PageDown followed by two PageUps leaves the view a whole page above where it began. With a
// page of 130 the steps are 200 → 330 → 200 → 70.
TEST_F(PageViewTest, PageKeysMoveATenthOfThePage) {
  const int page = view_.GetTotalSize().height() / 10;
  ASSERT_GT(page, 100);
  view_.ScrollToPosition(QPoint(0, 200));
  QTest::keyClick(&view_, Qt::Key_PageDown);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(0, 200 + page));
  QTest::keyClick(&view_, Qt::Key_PageUp);
  QTest::keyClick(&view_, Qt::Key_PageUp);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(0, 200 - page));
}

TEST_F(PageViewTest, OtherKeysDoNotScroll) {
  view_.ScrollToPosition(QPoint(30, 40));
  QTest::keyClick(&view_, Qt::Key_A);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(30, 40));
}

// A notch of 120 scrolls three 12-pixel lines, that is 36 pixels.
TEST_F(PageViewTest, AWheelNotchScrollsThreeLines) {
  view_.ScrollToPosition(QPoint(100, 100));
  Wheel(-120);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(100, 136));
  Wheel(120);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(100, 100));
  Wheel(-120, Qt::ShiftModifier);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(136, 100));
  Wheel(-480);  // a fast turn: still three lines
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(136, 136));
}

// Turns of -40 add up: the third one completes -120 and scrolls 36. After -60, the turn back with
// +30 drops the -60, so +30 and +90 make one notch up, 136 → 100.
TEST_F(PageViewTest, FineWheelTurnsAddUpToWholeNotches) {
  view_.ScrollToPosition(QPoint(0, 100));
  Wheel(-40);
  Wheel(-40);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(0, 100));
  Wheel(-40);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(0, 136));
  Wheel(-60);
  Wheel(30);  // turned back: the partial notch is dropped
  Wheel(90);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(0, 100));
}

// The page moves against the pointer by whole 12-pixel lines. Once a line moves, the anchor goes
// to the pointer and any remainder is dropped. For example, 30 up gives two lines and drops 6.
TEST_F(PageViewTest, DraggingMovesThePageByWholeLines) {
  view_.ScrollToPosition(QPoint(120, 120));
  EXPECT_TRUE(SameCursor(view_.viewport()->cursor(), IDC_HAND_OPEN));
  Press(QPoint(200, 200));
  EXPECT_TRUE(view_.IsDragging());
  EXPECT_TRUE(SameCursor(view_.viewport()->cursor(), IDC_HAND_CLOSED));

  Drag(QPoint(200, 170));  // 30 up: two lines down, the anchor moves to the point
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(120, 144));
  Drag(QPoint(207, 170));  // 7 right: nothing yet
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(120, 144));
  Drag(QPoint(214, 170));  // 14 right of the anchor: one line left
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(108, 144));
  Drag(QPoint(214, 195));  // 25 down: two lines up, the remainder dropped
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(108, 120));
  Drag(QPoint(214, 206));  // 11 below the new anchor: nothing
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(108, 120));

  // A release anywhere ends the drag and brings back the open hand.
  Release(QPoint(-50, 900));  // outside the view: the drag still ends
  EXPECT_FALSE(view_.IsDragging());
  EXPECT_TRUE(SameCursor(view_.viewport()->cursor(), IDC_HAND_OPEN));
  // A move with no button held no longer scrolls.
  Mouse(QEvent::MouseMove, QPoint(100, 100), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(view_.GetScrollPosition(), QPoint(108, 120));
}

}  // namespace
}  // namespace viewer
