// What makes a viewer program out of the shared shell: its settings key, its
// resource folders (strings, menus, icons, about box texts, the File Open
// filter), its archive format and its data windows (the opener table). Each program
// picks one immutable profile in main() and hands it to CViewerApp; nothing in
// the shell names a program.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

#include "viewer/engine/data_archive.h"
#include "viewer/engine/format_profile.h"

namespace viewer {

class CMainFrame;

// The opener of one kind of data window (see CMainFrame::OnOpenData): called
// with the position of its lead entry, the entry count and the entries; it
// takes (moves out) the blocks it keeps.
using OpenerFn = void (*)(CMainFrame& mainFrame, int index, int count,
                          ruv::ArchiveEntry* entries);
struct OpenerRow {
  ruv::DataType leadType;
  OpenerFn open;
};

// The handler of a horse block sent by a race window (WM_SHOWHORSE): the block
// stays the sender's. Returns 0, or -1 when the horse window cannot be made.
using ShowHorseFn = int (*)(CMainFrame& mainFrame, const void* horses);

struct ViewerProfile {
  // The registry key below HKEY_CURRENT_USER\Software ("vantoro\Vistrel"); the
  // application name (string 57344) follows it.
  QString registryKey;
  // Resource folders, the program's own first; see ResourceSet.
  QStringList resourceFolders;
  // The archive format: member names, codes and record sizes.
  const ruv::FormatProfile* format = nullptr;
  // One row per lead DataType, looked up in entry order by OnOpenData; a type
  // without a row opens nothing.
  std::span<const OpenerRow> openers;
  // Null while there is no horse window: WM_SHOWHORSE then does nothing.
  ShowHorseFn showHorse = nullptr;
};

// Vistrel, the viewer of RN3 archives.
const ViewerProfile& VistrelProfile();

}  // namespace viewer
