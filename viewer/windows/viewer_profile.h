// What makes a viewer program out of the shared shell: its settings key, its
// resource folders (strings, menus, icons, about box texts, the File Open
// filter) and, as the data windows arrive, its window variants. Each program
// picks one immutable profile in main() and hands it to CViewerApp; nothing in
// the shell names a program.
#pragma once

#include <QString>
#include <QStringList>

namespace viewer {

struct ViewerProfile {
  // The registry key below HKEY_CURRENT_USER\Software ("vantoro\Vistrel"); the
  // application name (string 57344) follows it.
  QString registryKey;
  // Resource folders, the program's own first; see ResourceSet.
  QStringList resourceFolders;
};

// Vistrel, the viewer of RN3 archives.
const ViewerProfile& VistrelProfile();

}  // namespace viewer
