// A desktop for tests: records what was opened; Shift is what the test says.
#pragma once

#include <QList>
#include <QStringList>

#include "downloader/platform/desktop.h"

namespace pelmora {

class FakeDesktop : public Desktop {
 public:
  bool OpenFile(const QString& path) override {
    openedFiles.append(path);
    return true;
  }
  bool OpenLink(const QUrl& url) override {
    if (!IsOpenableLink(url)) return false;
    openedLinks.append(url);
    return true;
  }
  bool ShiftHeld() const override { return shift; }

  QStringList openedFiles;
  QList<QUrl> openedLinks;
  bool shift = false;
};

}  // namespace pelmora
