// CPageView: painting, keys, wheel and drag.
#include "viewer/windows/views/page_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/page/page_render.h"
#include "viewer/engine/qt/qt_colour.h"
#include "viewer/engine/qt/qt_page_canvas.h"
#include "viewer/windows/shell/command_ids.h"
#include "viewer/windows/shell/resources.h"

namespace viewer {
namespace {

// Qt's angleDelta is in eighths of a degree; one notch of a standard wheel gives 120.
constexpr int kWheelNotch = 120;

struct KeyScroll {
  int key;
  Qt::Orientation orientation;
  int code;
};

// Keys in this table scroll through OnScroll with the scroll-bar codes; any other key goes on to
// CScrollView.
constexpr KeyScroll kKeyScrolls[] = {
    {Qt::Key_PageUp, Qt::Vertical, SB_PAGEUP},     {Qt::Key_PageDown, Qt::Vertical, SB_PAGEDOWN},
    {Qt::Key_End, Qt::Vertical, SB_BOTTOM},        {Qt::Key_Home, Qt::Vertical, SB_TOP},
    {Qt::Key_Left, Qt::Horizontal, SB_LINELEFT},   {Qt::Key_Up, Qt::Vertical, SB_LINEUP},
    {Qt::Key_Right, Qt::Horizontal, SB_LINERIGHT}, {Qt::Key_Down, Qt::Vertical, SB_LINEDOWN},
};

}  // namespace

CPageView::CPageView(const ResourceSet& resources, ruv::PageItemKind lastDrawnKind, QWidget* parent)
    : CScrollView(parent),
      lastDrawnKind_(lastDrawnKind),
      openHand_(resources.Cursor(IDC_HAND_OPEN)),
      closedHand_(resources.Cursor(IDC_HAND_CLOSED)) {
  // StrongFocus lets the view get keys. Mouse tracking makes moves without a button reach
  // mouseMoveEvent, which puts the open hand back.
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);  // the page paints every pixel
  viewport()->setMouseTracking(true);
  viewport()->setCursor(openHand_);
}

CPageView::~CPageView() = default;

// Only stores the page: the scroll range changes when UpdateScrollSizes is called.
void CPageView::SetPage(ruv::PageDocPtr doc) { page_ = std::move(doc); }

void CPageView::UpdateScrollSizes() {
  const QSize total(ruv::PageDocWidth(page_.get()), ruv::PageDocHeight(page_.get()));
  // Lines are kLineSize pixels in both directions, and a new range starts at the top-left.
  SetScrollSizes(total, QSize(), QSize(kLineSize, kLineSize));
  ScrollToPosition(QPoint(0, 0));
}

void CPageView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect area = event->rect();
  if (!page_) {
    // The viewport is opaque: without a page, the last page would stay drawn.
    painter.fillRect(area, ruv::ToQColor(ruv::PageColour(ruv::PageColourName::kPaper)));
    return;
  }
  const QPoint scroll = GetScrollPosition();
  ruv::QtPageCanvas canvas(painter);
  // The clip is the dirty area as left, top, right and bottom in viewport coordinates; the scroll
  // position is passed separately.
  const ruv::PageRect clip{area.x(), area.y(), area.x() + area.width(), area.y() + area.height()};
  ruv::RenderPageDoc(canvas, clip, ruv::PagePoint{scroll.x(), scroll.y()}, true, page_.get(),
                     lastDrawnKind_);
}

void CPageView::SendScroll(Qt::Orientation orientation, int code, int count) {
  // A count of 0 or less sends nothing.
  for (int i = 0; i < count; ++i) OnScroll(orientation, code);
}

void CPageView::keyPressEvent(QKeyEvent* event) {
  for (const KeyScroll& scroll : kKeyScrolls) {
    if (event->key() == scroll.key) {
      OnScroll(scroll.orientation, scroll.code);
      return;
    }
  }
  CScrollView::keyPressEvent(event);
}

void CPageView::wheelEvent(QWheelEvent* event) {
  // Only the direction of a notch counts; a fast turn of several notches in
  // one event still scrolls one batch of lines.
  const QPoint angle = event->angleDelta();
  const int delta = angle.y() != 0 ? angle.y() : angle.x();
  if ((delta < 0) != (wheelRemainder_ < 0)) wheelRemainder_ = 0;  // turned back
  wheelRemainder_ += delta;
  event->accept();
  // Example: three touchpad events of 40 reach 120 and scroll up once, leaving 0. One event of
  // -130 scrolls down and leaves -10, because % keeps the sign, so a turn back clears it.
  if (std::abs(wheelRemainder_) < kWheelNotch) return;
  const bool down = wheelRemainder_ < 0;
  wheelRemainder_ %= kWheelNotch;
  const bool sideways = event->modifiers() & Qt::ShiftModifier;
  // Shift turns the batch sideways, and each batch is wheelLines_ lines.
  SendScroll(sideways ? Qt::Horizontal : Qt::Vertical, down ? SB_LINEDOWN : SB_LINEUP, wheelLines_);
}

void CPageView::mousePressEvent(QMouseEvent* event) {
  CScrollView::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  viewport()->setCursor(closedHand_);
  dragAnchor_ = event->position().toPoint();
  dragging_ = true;
  // The grab keeps the moves and the release coming to the viewport while the pointer is outside
  // it.
  viewport()->grabMouse();
}

void CPageView::mouseMoveEvent(QMouseEvent* event) {
  CScrollView::mouseMoveEvent(event);
  if (!dragging_) {
    viewport()->setCursor(openHand_);
    return;
  }
  viewport()->setCursor(closedHand_);
  const QPoint point = event->position().toPoint();
  // Whole lines only: a smaller move keeps the anchor, so slow moves add up.
  const int dx = (dragAnchor_.x() - point.x()) / kLineSize;
  const int dy = (dragAnchor_.y() - point.y()) / kLineSize;
  if (dx != 0) {
    SendScroll(Qt::Horizontal, dx >= 0 ? SB_LINERIGHT : SB_LINELEFT, std::abs(dx));
    dragAnchor_.setX(point.x());
  }
  if (dy != 0) {
    SendScroll(Qt::Vertical, dy >= 0 ? SB_LINEDOWN : SB_LINEUP, std::abs(dy));
    dragAnchor_.setY(point.y());
  }
}

void CPageView::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left-button release ends a drag; it restores the open hand and releases the grab.
  if (event->button() == Qt::LeftButton && dragging_) {
    viewport()->setCursor(openHand_);
    dragging_ = false;
    viewport()->releaseMouse();
  }
  CScrollView::mouseReleaseEvent(event);
}

}  // namespace viewer
