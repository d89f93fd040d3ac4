// Opening the about box and the options dialog.
#include "downloader/app/qt_modal_forms.h"

#include <QGuiApplication>
#include <QScreen>

#include "downloader/app/about_box.h"
#include "downloader/app/ruv_navi_form.h"
#include "downloader/pages/option_dialog.h"

namespace pelmora {

// Centre minus half the box, in integer halves: a window 834 wide at left 100 and a box 350 wide
// give x = 100 + 417 - 175 = 342.
QPoint CentredOn(const QRect& window, const QSize& box) {
  return {window.left() + window.width() / 2 - box.width() / 2,
          window.top() + window.height() / 2 - box.height() / 2};
}

void QtModalForms::ShowSplash() {
  TfrmAbout splash(true);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Centred on the primary screen's size taken from 0,0, not on the screen's own position.
  splash.move(CentredOn(QRect(QPoint(0, 0), screen.size()), splash.size()));
  splash.exec();
}

void QtModalForms::ShowAboutBox(QWidget* mainWindow) {
  TfrmAbout box(false);
  box.move(CentredOn(mainWindow->geometry(), box.size()));
  box.exec();
}

void QtModalForms::ShowOptions(TfrmRuvNavi& mainForm) {
  TfrmOption dialog(mainForm.session, mainForm);
  dialog.move(CentredOn(mainForm.geometry(), dialog.size()));
  dialog.exec();
}

}  // namespace pelmora
