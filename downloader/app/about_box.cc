// The about box: drawn picture, fade, and the ways it closes.
#include "downloader/app/about_box.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QTimer>

#include "downloader/platform/app_info.h"

namespace pelmora {
namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 180;
constexpr int kCloseDelayMs = 50;

// Paints the whole box: a diagonal gradient from dark blue at the top left to light blue at the
// bottom right, with the application title in bold 15-point white centred in the band from y 60 to
// 120.
QPixmap AboutPicture() {
  QPixmap picture(kWidth, kHeight);
  QPainter painter(&picture);
  QLinearGradient gradient(0, 0, kWidth, kHeight);
  gradient.setColorAt(0, QColor(0x1B, 0x3A, 0x6B));
  gradient.setColorAt(1, QColor(0x5A, 0x9A, 0xD9));
  painter.fillRect(picture.rect(), gradient);
  painter.setPen(Qt::white);
  QFont title;
  title.setPointSize(15);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(0, 60, kWidth, 60), Qt::AlignCenter, AppTitle());
  return picture;
}

}  // namespace

// Image1 fills the dialog and sends its events through this dialog's eventFilter; the captions are
// made after it, so they stack above it, and they let mouse events pass through, so a click on
// them still reaches the picture.
TfrmAbout::TfrmAbout(bool splash, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), splash_(splash) {
  setObjectName(QStringLiteral("frmAbout"));
  setFixedSize(kWidth, kHeight);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, 0, kWidth, kHeight);
  Image1->setPixmap(AboutPicture());
  Image1->installEventFilter(this);
  const auto caption = [this](const char* name, const QString& text, int top) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("color: white;"));
    label->move(8, top);
    return label;
  };
  Label1 = caption("Label1", QStringLiteral("Version 1.03"), 6);
  Label2 = caption("Label2", QStringLiteral("Pelmora"), 24);
}

void TfrmAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A fade of 0 or less shows the box fully and still runs the finish step, so a splash also
  // closes itself without the animation.
  if (fadeMs_ <= 0) {
    setWindowOpacity(1.0);
    seAnimation1Finish();
    return;
  }
  // Parented to the dialog and deleted by Qt when it stops; its finished signal starts the
  // splash's close delay.
  auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  fade->setDuration(fadeMs_);
  connect(fade, &QPropertyAnimation::finished, this, &TfrmAbout::seAnimation1Finish);
  fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void TfrmAbout::seAnimation1Finish() {
  // Only the splash schedules its own close; the version box waits for a click or for losing
  // activation.
  if (splash_) QTimer::singleShot(kCloseDelayMs, this, &QDialog::close);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
  // The release is consumed here, so the picture label does not also handle it.
  if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
    Image1Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmAbout::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  // Close on losing activation, not on never having had it (the offscreen
  // and some window systems do not activate a new window at once).
  if (isActiveWindow()) {
    wasActive_ = true;
  } else if (wasActive_) {
    FormDeactivate();
  }
}

}  // namespace pelmora
