/*
 * Writes the folder that File Open starts in into a viewer program's settings store, as a small
 * command. RunOpenFolderPreset checks the command line and passes the folder to PresetOpenFolder.
 * PresetOpenFolder opens the profile's store through OpenProgramSettings and stores the folder's
 * absolute native path under "option"/"lastdir".
 */
#include "viewer/windows/shell/open_folder_preset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "viewer/windows/shell/option_keys.h"
#include "viewer/windows/shell/resources.h"
#include "viewer/windows/shell/settings_store.h"
#include "viewer/windows/shell/viewer_app.h"

namespace viewer {

bool PresetOpenFolder(const ViewerProfile& profile, const QString& folder,
                      const QString& settingsFile) {
  const QFileInfo info(folder);
  // A missing path or a plain file fails here, before any settings store is opened, so nothing is
  // written.
  if (!info.isDir()) return false;
  std::unique_ptr<SettingsStore> store =
      OpenProgramSettings(profile, ResourceSet(profile.resourceFolders), settingsFile);
  store->WriteString(kOptionSection, kLastDirEntry,
                     QDir::toNativeSeparators(info.absoluteFilePath()));
  return true;
}

int RunOpenFolderPreset(int argc, char** argv, const ViewerProfile& profile) {
  QCoreApplication app(argc, argv);
  const QString command = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", qPrintable(command));
    return 2;
  }
  if (!PresetOpenFolder(profile, QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "%s: no folder \"%s\"\n", qPrintable(command), argv[1]);
    return 1;
  }
  return 0;
}

}  // namespace viewer
