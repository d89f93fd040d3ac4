// Drawing of the picture strip.
#include "downloader/pages/picture_strip.h"

#include <QLinearGradient>
#include <QPainter>

#include "downloader/platform/app_info.h"

namespace pelmora {

PictureStrip::PictureStrip(const QString& subtitle, QWidget* parent)
    : QWidget(parent), subtitle_(subtitle) {
  // The height is fixed at 100 pixels because the text rectangles below are cut from it: the title
  // band runs from 14 to 56 and the subtitle band from 56 to 88.
  setFixedHeight(100);
  // Mouse events pass through to whatever lies beneath, so the strip never takes a click or a
  // hover.
  setAttribute(Qt::WA_TransparentForMouseEvents);  // not clickable
}

void PictureStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The gradient runs horizontally across the current width, dark blue at the left edge and
  // lighter blue at the right.
  QLinearGradient gradient(0, 0, width(), 0);
  gradient.setColorAt(0, QColor(0x1B, 0x3A, 0x6B));
  gradient.setColorAt(1, QColor(0x4A, 0x8A, 0xC9));
  painter.fillRect(rect(), gradient);
  painter.setPen(Qt::white);
  QFont title = font();
  title.setPointSize(18);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(rect().adjusted(24, 14, -24, -44), Qt::AlignLeft | Qt::AlignVCenter, AppTitle());
  QFont sub = font();
  sub.setPointSize(11);
  painter.setFont(sub);
  // The subtitle starts 2 pixels further right than the title.
  painter.drawText(rect().adjusted(26, 56, -24, -12), Qt::AlignLeft | Qt::AlignVCenter, subtitle_);
}

}  // namespace pelmora
