// Page switching: the pages share one grid cell of the panel; the push is a
// picture of the old and the new page drawn side by side on an overlay that
// slides across and is removed when it ends.
#include "downloader/app/page_switcher.h"

#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

namespace pelmora {
namespace {

// Slides two still pictures across the whole panel; the offset runs from 0 to the panel width and
// moves both pictures together.
class PushOverlay : public QWidget {
 public:
  PushOverlay(QWidget* parent, QPixmap from, QPixmap to, bool back)
      : QWidget(parent), from_(std::move(from)), to_(std::move(to)), back_(back) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(parent->rect());
  }
  void SetOffset(int offset) {
    offset_ = offset;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int w = width();
    // Forward, on a panel 800 wide at offset 200, draws the old page at x -200 and the new one at
    // 600, so the new page enters from the right; back mirrors both signs.
    const int direction = back_ ? 1 : -1;
    painter.drawPixmap(direction * offset_, 0, from_);
    painter.drawPixmap(direction * offset_ - direction * w, 0, to_);
  }

 private:
  QPixmap from_;
  QPixmap to_;
  bool back_;
  int offset_ = 0;
};

}  // namespace

// Every page shares grid cell 0,0, so each is sized to the panel; hiding the rest leaves page 0
// alone visible.
PageSwitcher::PageSwitcher(QWidget* panel, QVector<QWidget*> pages)
    : QObject(panel), panel_(panel), pages_(std::move(pages)) {
  auto* layout = new QGridLayout(panel_);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < pages_.size(); ++i) {
    layout->addWidget(pages_[i], 0, 0);
    pages_[i]->setVisible(i == 0);
  }
}

int PageSwitcher::VisiblePage() const {
  for (int i = 0; i < pages_.size(); ++i) {
    if (!pages_[i]->isHidden()) return i;
  }
  return -1;
}

void PageSwitcher::ShowPage(int page, bool back) {
  if (page < 0 || page >= pages_.size()) return;
  // A slide still running is stopped, and its overlay is scheduled for deletion before anything
  // new is made.
  EndAnimation();
  const int old_page = VisiblePage();
  const bool animate = durationMs_ > 0 && old_page >= 0 && old_page != page &&
                       panel_->isVisible() && !panel_->size().isEmpty();
  QPixmap from;
  // Grabbed before the visibility change, while the old page still shows.
  if (animate) from = pages_[old_page]->grab();

  for (int i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == page);
  if (!animate) return;

  // The new page was hidden until just now, so it gets the panel's geometry before its picture is
  // taken.
  pages_[page]->setGeometry(panel_->rect());
  auto* overlay = new PushOverlay(panel_, from, pages_[page]->grab(), back);
  overlay->show();
  overlay->raise();
  overlay_ = overlay;

  auto* animation = new QVariantAnimation(this);
  animation->setStartValue(0);
  animation->setEndValue(panel_->width());
  animation->setDuration(durationMs_);
  animation->setEasingCurve(QEasingCurve::OutCubic);
  // The overlay is the connection's context, so the connection ends if the overlay goes first.
  connect(animation, &QVariantAnimation::valueChanged, overlay,
          [overlay](const QVariant& value) { overlay->SetOffset(value.toInt()); });
  connect(animation, &QVariantAnimation::finished, this, &PageSwitcher::EndAnimation);
  animation_ = animation;
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PageSwitcher::EndAnimation() {
  if (animation_) animation_->stop();
  if (overlay_) overlay_->deleteLater();
  overlay_ = nullptr;
}

}  // namespace pelmora
