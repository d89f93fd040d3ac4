// Folders for tests: whatever the test sets, empty included.
#pragma once

#include "downloader/platform/folders.h"

namespace pelmora {

class FakeFolders : public Folders {
 public:
  QString AppDataFolder() const override { return appData; }
  QString DocumentsFolder() const override { return documents; }
  QString ProgramFolder() const override { return program; }

  QString appData;
  QString documents;
  QString program;
};

}  // namespace pelmora
