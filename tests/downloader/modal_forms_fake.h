// Modal forms for tests: records what was opened, in order, and lets the test
// play the user in the options dialog.
#pragma once

#include <QStringList>
#include <functional>

#include "downloader/platform/modal_forms.h"

namespace pelmora {

class FakeModalForms : public ModalForms {
 public:
  void ShowSplash() override { opened.append(QStringLiteral("splash")); }
  void ShowAboutBox(QWidget*) override { opened.append(QStringLiteral("about")); }
  void ShowOptions(TfrmRuvNavi& mainForm) override {
    opened.append(QStringLiteral("options"));
    if (onOptions) onOptions(mainForm);
  }

  QStringList opened;
  std::function<void(TfrmRuvNavi&)> onOptions;
};

}  // namespace pelmora
