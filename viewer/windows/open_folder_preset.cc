/*
 * Stores `folder` as the program's last-directory option. Only an existing directory is stored, as
 * its absolute path with native separators; anything else returns false and leaves the settings
 * untouched.
 */
#include "viewer/windows/open_folder_preset.h"

#include <QDir>
#include <QFileInfo>

#include "viewer/windows/option_keys.h"
#include "viewer/windows/resources.h"
#include "viewer/windows/settings_store.h"
#include "viewer/windows/viewer_app.h"

namespace viewer {

bool PresetOpenFolder(const ViewerProfile& profile, const QString& folder,
                      const QString& settingsFile) {
  const QFileInfo info(folder);
  // A missing path or a plain file stops here, before the settings store is opened.
  if (!info.isDir()) return false;
  std::unique_ptr<SettingsStore> store =
      OpenProgramSettings(profile, ResourceSet(profile.resourceFolders), settingsFile);
  store->WriteString(kOptionSection, kLastDirEntry, QDir::toNativeSeparators(info.absoluteFilePath()));
  return true;
}

}  // namespace viewer
