// The mouse wheel over the download page's notice box: each turn scrolls the
// box by the system's wheel-scroll lines + 1 line steps of its vertical
// scroll bar (none when the system's count is negative), while that bar is
// visible; otherwise the box is left to handle the wheel itself.
#pragma once

#include <QObject>

class QAbstractScrollArea;

namespace pelmora {

// Line steps of one wheel turn for the system's wheel-scroll line count.
int WheelLineSteps(int wheelScrollLines);

class NoticeWheel : public QObject {
 public:
  // Watches the wheel over `box` (its viewport); a child of the box.
  explicit NoticeWheel(QAbstractScrollArea* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAbstractScrollArea* box_;
};

}  // namespace pelmora
