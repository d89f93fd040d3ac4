// CScrollView: scroll sizes and scroll commands over QAbstractScrollArea.
#include "viewer/windows/views/scroll_view.h"

#include <QScrollBar>

namespace viewer {
namespace {

// Gives the width for Qt::Horizontal and the height for Qt::Vertical.
int Along(QSize size, Qt::Orientation orientation) {
  return orientation == Qt::Horizontal ? size.width() : size.height();
}

}  // namespace

CScrollView::CScrollView(QWidget* parent) : QAbstractScrollArea(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A click in the shaft moves by the page size, not by the visible area
  // that sizes the thumb.
  for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
    QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, orientation](int action) {
      const int page = Along(page_, orientation);
      if (action == QAbstractSlider::SliderPageStepAdd) {
        // When actionTriggered fires, the slider position has already moved by the bar's page step
        // (the visible size). Setting it from value() replaces that move with one of page_.
        bar->setSliderPosition(bar->value() + page);
      } else if (action == QAbstractSlider::SliderPageStepSub) {
        bar->setSliderPosition(bar->value() - page);
      }
    });
  }
}

void CScrollView::SetScrollSizes(QSize total, QSize page, QSize line) {
  total_ = total;
  // A zero part takes a tenth of the total: a total of 800 x 1200 with no page size gives 80 x
  // 120.
  page_ = QSize(page.width() > 0 ? page.width() : total.width() / 10,
                page.height() > 0 ? page.height() : total.height() / 10);
  // The line default is a tenth of the page size just computed, not of the argument: 80 x 120
  // gives 8 x 12.
  line_ = QSize(line.width() > 0 ? line.width() : page_.width() / 10,
                line.height() > 0 ? line.height() : page_.height() / 10);
  UpdateBars();
}

void CScrollView::UpdateBars() {
  const QSize visible = viewport()->size();
  // A content no larger than the viewport gives the range 0 to 0. Otherwise the maximum leaves the
  // content's last pixel at the edge: a height of 1200 in a 500-pixel viewport gives 700.
  horizontalScrollBar()->setRange(0, std::max(0, total_.width() - visible.width()));
  verticalScrollBar()->setRange(0, std::max(0, total_.height() - visible.height()));
  // The page step sizes the thumb; shaft clicks use page_ through the handler set up in the
  // constructor.
  horizontalScrollBar()->setPageStep(visible.width());
  verticalScrollBar()->setPageStep(visible.height());
  // At least 1, so that a line size rounding down to 0 still moves the bar by arrow clicks.
  horizontalScrollBar()->setSingleStep(std::max(1, line_.width()));
  verticalScrollBar()->setSingleStep(std::max(1, line_.height()));
}

QPoint CScrollView::GetScrollPosition() const {
  return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CScrollView::ScrollToPosition(QPoint position) {
  horizontalScrollBar()->setValue(position.x());
  // setValue clamps to the bar's range, which keeps the position inside the content.
  verticalScrollBar()->setValue(position.y());
}

void CScrollView::OnScroll(Qt::Orientation orientation, int code) {
  QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
  const int line = Along(line_, orientation);
  const int page = Along(page_, orientation);
  switch (code) {
    case SB_LINEUP:
      // Clamped by setValue as well: from 5 with a 12-pixel line, a line up stops at 0.
      bar->setValue(bar->value() - line);
      break;
    case SB_LINEDOWN:
      bar->setValue(bar->value() + line);
      break;
    case SB_PAGEUP:
      bar->setValue(bar->value() - page);
      break;
    case SB_PAGEDOWN:
      bar->setValue(bar->value() + page);
      break;
    case SB_TOP:
      bar->setValue(bar->minimum());
      break;
    case SB_BOTTOM:
      bar->setValue(bar->maximum());
      break;
    // Codes outside the listed ones, such as thumb codes, do nothing.
    default:
      break;
  }
}

void CScrollView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A new viewport size changes both the ranges and the page steps.
  UpdateBars();
}

// No pixels are moved. The whole viewport is repainted, so painting must draw from the current
// scroll position.
void CScrollView::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace viewer
