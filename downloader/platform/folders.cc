// Special folders through QStandardPaths.
#include "downloader/platform/folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace pelmora {

// QStandardPaths gives an empty string when it cannot name the location, and callers take that as
// an error.
QString StandardFolders::AppDataFolder() const {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString StandardFolders::DocumentsFolder() const {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString StandardFolders::ProgramFolder() const { return QCoreApplication::applicationDirPath(); }

// Either delimiter counts, so "C:\x\" comes back unchanged and "C:\x" becomes "C:\x/".
QString IncludeTrailingDelimiter(const QString& path) {
  if (path.endsWith('/') || path.endsWith('\\')) return path;
  return path + '/';
}

}  // namespace pelmora
