// The modal windows the main window opens: the start-up splash, the version
// box and the options dialog. Behind an interface so tests can answer them
// (the first start opens the options dialog before the window shows).
#pragma once

class QWidget;

namespace pelmora {

class TfrmRuvNavi;

class ModalForms {
 public:
  virtual ~ModalForms() = default;
  // The about box as a splash, centred on the screen; closes by itself.
  virtual void ShowSplash() = 0;
  // The about box as the version box, centred on the main window.
  virtual void ShowAboutBox(QWidget* mainWindow) = 0;
  // The options dialog over the main window's settings, centred on it; the
  // dialog changes the settings only when OK is pressed.
  virtual void ShowOptions(TfrmRuvNavi& mainForm) = 0;
};

}  // namespace pelmora
