// CListHeader: the column header of the viewer's lists (list 1015). It is
// Qt's header with one grip more: a list's trailing columns may start 0
// pixels wide, present but closed until the user drags them open, and Qt
// finds a column's grip only inside the open columns, so nothing could grab
// columns of width 0 at the end. Here a press just right of the last open
// column's right edge grabs the last of the closed columns after it, as the
// list header of Windows does, and dragging to the right opens it; once it
// is open the closed columns before it sit at its left edge, where Qt's own
// grip opens them one by one.
#pragma once

#include <QHeaderView>

namespace viewer {

class CListHeader : public QHeaderView {
  Q_OBJECT

 public:
  explicit CListHeader(QWidget* parent = nullptr);
  ~CListHeader() override;

  // The closed trailing column that a press at viewport position `x` grabs;
  // -1 when a press there grabs none.
  int ClosedSectionAt(int x) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int opening_ = -1;  // the column being dragged open
  int pressX_ = 0;    // where the drag began, viewport x
};

}  // namespace viewer
