// TfrmAbout, the about box: a borderless 350 x 180 picture with the version
// in its top left corner. As the start-up splash it fades in and closes
// itself 50 ms after the fade; as the version box it stays until its picture
// is clicked or it loses activation. Its creator shows it modally and frees it.
#pragma once

#include <QDialog>
#include <QLabel>

class QPropertyAnimation;

namespace pelmora {

class TfrmAbout : public QDialog {
  Q_OBJECT

 public:
  TfrmAbout(bool splash, QWidget* parent = nullptr);

  // The fade's length; 0 shows the box at once (tests).
  void SetFadeMs(int ms) { fadeMs_ = ms; }
  bool IsSplash() const { return splash_; }

  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label2;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void seAnimation1Finish();
  void Image1Click() { close(); }
  void FormDeactivate() { close(); }

  bool splash_;
  int fadeMs_ = 500;
  bool wasActive_ = false;
};

}  // namespace pelmora
