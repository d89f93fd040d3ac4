// CPageView: the right-hand pane of every data window. It owns the page
// document of the entry chosen in the window's list, draws it at the scroll
// position, and scrolls it by the scroll bars, the keys, the mouse wheel and
// by dragging the page with the left button (an open hand, a closed hand
// while dragging).
//
// Contract: SetPage takes the document over (the old one is freed at once)
// but neither repaints nor resizes; the caller follows with
// UpdateScrollSizes(), which also scrolls back to the top-left corner, and
// an update of the view. A null page paints nothing and scrolls nothing.
#pragma once

#include <QCursor>
#include <QPoint>

#include "viewer/engine/page/page_doc.h"
#include "viewer/windows/views/scroll_view.h"

namespace viewer {

class ResourceSet;

class CPageView : public CScrollView {
  Q_OBJECT

 public:
  // Line scrolls per wheel notch and the pixels of one line scroll.
  static constexpr int kWheelLines = 3;
  static constexpr int kLineSize = 12;

  // Draws the item kinds up to `lastDrawnKind` (the program's configuration);
  // the others are skipped.
  CPageView(const ResourceSet& resources,
            ruv::PageItemKind lastDrawnKind = ruv::PageItemKind::kPedigree5,
            QWidget* parent = nullptr);
  ~CPageView() override;

  void SetPage(ruv::PageDocPtr doc);
  const ruv::PageDoc* Page() const { return page_.get(); }
  // Total size from the page (0 x 0 without one), line size 12 x 12, and
  // both scroll positions back to 0.
  void UpdateScrollSizes();

  bool IsDragging() const { return dragging_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // `count` scroll commands of one code, as the view sends them to itself.
  void SendScroll(Qt::Orientation orientation, int code, int count);

  ruv::PageDocPtr page_;
  ruv::PageItemKind lastDrawnKind_;
  QCursor openHand_;
  QCursor closedHand_;
  int wheelLines_ = kWheelLines;
  // Wheel turns of high-resolution devices, gathered until a whole notch.
  int wheelRemainder_ = 0;
  QPoint dragAnchor_;
  bool dragging_ = false;
};

}  // namespace viewer
