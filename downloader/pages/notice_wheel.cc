// Wheel turns over the notice box as line steps.
#include "downloader/pages/notice_wheel.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace pelmora {

// A system count of 3 gives 4 line steps; a negative count gives none.
int WheelLineSteps(int wheelScrollLines) { return wheelScrollLines < 0 ? 0 : wheelScrollLines + 1; }

NoticeWheel::NoticeWheel(QAbstractScrollArea* box) : QObject(box), box_(box) {
  box_->viewport()->installEventFilter(this);
}

bool NoticeWheel::eventFilter(QObject* watched, QEvent* event) {
  // Only wheel events on the box's viewport are taken; everything else goes on as usual.
  if (event->type() != QEvent::Wheel || watched != box_->viewport()) return false;
  QScrollBar* bar = box_->verticalScrollBar();
  const int turn = static_cast<QWheelEvent*>(event)->angleDelta().y();
  // A hidden bar or a sideways-only turn is left to the box.
  if (!bar->isVisible() || turn == 0) return false;
  const auto action =
      turn < 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
  // Each wheel event moves by the same number of steps, whatever the size of its angle delta.
  for (int step = WheelLineSteps(QApplication::wheelScrollLines()); step > 0; --step)
    bar->triggerAction(action);
  // Accepting the event and returning true keeps the box from scrolling a second time.
  event->accept();
  return true;
}

}  // namespace pelmora
