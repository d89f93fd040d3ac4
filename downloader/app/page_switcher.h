// The main window's three pages in one panel, exactly one of them visible
// after a switch, with a push animation between them: forward pushes the old
// page out to the left, back to the right. A duration of 0 (tests) switches at
// once. The pages keep their own state; only visibility changes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class QVariantAnimation;
class QWidget;

namespace pelmora {

class PageSwitcher : public QObject {
  Q_OBJECT

 public:
  // The pages become children of `panel`, each filling it; page 0 is visible.
  PageSwitcher(QWidget* panel, QVector<QWidget*> pages);

  // Shows page `page` (0 start, 1 browser, 2 download) and hides the others;
  // another number changes nothing.
  void ShowPage(int page, bool back);

  void SetDurationMs(int ms) { durationMs_ = ms; }
  int VisiblePage() const;
  bool Animating() const { return overlay_ != nullptr; }

 private:
  void EndAnimation();

  QWidget* panel_;
  QVector<QWidget*> pages_;
  int durationMs_ = 250;
  QPointer<QWidget> overlay_;
  QPointer<QVariantAnimation> animation_;
};

}  // namespace pelmora
