// CScrollView: a view that scrolls a content of a given total size, in the
// terms of the class library's scroll view. Scrolling goes through scroll
// commands (OnScroll with the SB_ codes), which keys, the wheel and dragging
// in derived views send to the view itself; the scroll bars keep the same
// steps: a line is the line size, a click in the shaft moves a page size.
//
// Sizes are device pixels (MM_TEXT). Page size and line size default as the
// class library has them: a tenth of the total, and a tenth of the page.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>

namespace viewer {

// Scroll codes of WM_HSCROLL / WM_VSCROLL (SB_LINELEFT = SB_LINEUP and so on).
enum ScrollCode : int {
  SB_LINEUP = 0,
  SB_LINELEFT = 0,
  SB_LINEDOWN = 1,
  SB_LINERIGHT = 1,
  SB_PAGEUP = 2,
  SB_PAGELEFT = 2,
  SB_PAGEDOWN = 3,
  SB_PAGERIGHT = 3,
  SB_TOP = 6,
  SB_LEFT = 6,
  SB_BOTTOM = 7,
  SB_RIGHT = 7,
};

class CScrollView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit CScrollView(QWidget* parent = nullptr);

  // A zero page or line size takes the default.
  void SetScrollSizes(QSize total, QSize page = QSize(), QSize line = QSize());
  QSize GetTotalSize() const { return total_; }
  QSize GetPageSize() const { return page_; }
  QSize GetLineSize() const { return line_; }

  // The content's point at the view's top-left corner.
  QPoint GetScrollPosition() const;
  // Scrolls as far towards `position` as the content allows.
  void ScrollToPosition(QPoint position);

  // One scroll command (WM_HSCROLL for Qt::Horizontal, WM_VSCROLL for
  // Qt::Vertical); the position stays within the content.
  void OnScroll(Qt::Orientation orientation, int code);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void UpdateBars();

  QSize total_;
  QSize page_;
  QSize line_;
};

}  // namespace viewer
