#include "viewer/windows/shell/open_folder_preset.h"

#include <QDir>
#include <QFileInfo>

#include "viewer/windows/shell/option_keys.h"
#include "viewer/windows/shell/resources.h"
#include "viewer/windows/shell/settings_store.h"
#include "viewer/windows/shell/viewer_app.h"

namespace viewer {

bool PresetOpenFolder(const ViewerProfile& profile, const QString& folder,
                      const QString& settingsFile) {
  const QFileInfo info(folder);
  if (!info.isDir()) return false;
  std::unique_ptr<SettingsStore> store =
      OpenProgramSettings(profile, ResourceSet(profile.resourceFolders), settingsFile);
  store->WriteString(kOptionSection, kLastDirEntry,
                     QDir::toNativeSeparators(info.absoluteFilePath()));
  return true;
}

}  // namespace viewer
