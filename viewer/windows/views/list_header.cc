// CListHeader: the grip of the closed columns at the end of a list.
#include "viewer/windows/views/list_header.h"

#include <QMouseEvent>
#include <QStyle>
#include <algorithm>

namespace viewer {

CListHeader::CListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

CListHeader::~CListHeader() = default;

int CListHeader::ClosedSectionAt(int x) const {
  if (!isLeftToRight() || count() == 0) return -1;
  // The run of closed columns at the end, in visual order; hidden ones do
  // not count.
  int closed = -1;
  for (int visual = count() - 1; visual >= 0; --visual) {
    const int section = logicalIndex(visual);
    if (isSectionHidden(section)) continue;
    if (sectionSize(section) > 0) break;
    if (closed < 0) closed = section;
  }
  if (closed < 0) return -1;
  // Its grip: as wide as Qt's own on either side of a column edge.
  const int edge = sectionViewportPosition(closed);
  const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
  return x >= edge && x < edge + grip ? closed : -1;
}

void CListHeader::mousePressEvent(QMouseEvent* event) {
  const int x = int(event->position().x());
  const int closed = event->button() == Qt::LeftButton ? ClosedSectionAt(x) : -1;
  if (closed < 0 || sectionResizeMode(closed) != Interactive) {
    QHeaderView::mousePressEvent(event);
    return;
  }
  opening_ = closed;
  pressX_ = x;
  event->accept();
}

void CListHeader::mouseMoveEvent(QMouseEvent* event) {
  const int x = int(event->position().x());
  if (opening_ >= 0) {
    resizeSection(opening_, std::clamp(x - pressX_, 0, maximumSectionSize()));
    event->accept();
    return;
  }
  QHeaderView::mouseMoveEvent(event);
  // Over the grip the cursor shows that the edge can be dragged, as it does
  // over Qt's own grips.
  if (event->buttons() == Qt::NoButton && ClosedSectionAt(x) >= 0) setCursor(Qt::SplitHCursor);
}

void CListHeader::mouseReleaseEvent(QMouseEvent* event) {
  if (opening_ >= 0) {
    opening_ = -1;
    event->accept();
    return;
  }
  QHeaderView::mouseReleaseEvent(event);
}

}  // namespace viewer
