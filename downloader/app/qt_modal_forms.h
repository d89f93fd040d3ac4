// The real modal windows: the about box as splash and version box, and the
// options dialog, each made, centred, shown modally and freed by the caller.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "downloader/platform/modal_forms.h"

namespace pelmora {

class QtModalForms : public ModalForms {
 public:
  void ShowSplash() override;
  void ShowAboutBox(QWidget* mainWindow) override;
  void ShowOptions(TfrmRuvNavi& mainForm) override;
};

// Where a box goes to be centred on a window (integer halves).
QPoint CentredOn(const QRect& window, const QSize& box);

}  // namespace pelmora
