// What makes a viewer program out of the shared shell: its settings key, its
// resource folders (strings, menus, icons, about box texts, the File Open
// filter), its archive format and its data windows (the opener table). Each program
// picks one immutable profile in main() and hands it to CViewerApp; nothing in
// the shell names a program.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "viewer/engine/archive/data_archive.h"
#include "viewer/engine/archive/format_profile.h"
#include "viewer/engine/page/page_doc.h"

namespace viewer {

class CMainFrame;
struct NameWindowTraits;
struct RaceWindowFormats;

// A set of member types (DataType codes 1 to 31): the members that may fill
// one block role of an opener.
class MemberTypes {
 public:
  constexpr MemberTypes() = default;
  constexpr MemberTypes(std::initializer_list<ruv::DataType> types) {
    for (ruv::DataType type : types) {
      if (type > 0 && type < 32) mask_ |= uint32_t{1} << type;
    }
  }
  constexpr bool Holds(ruv::DataType type) const {
    return type > 0 && type < 32 && (mask_ >> type & 1) != 0;
  }
  constexpr bool empty() const { return mask_ == 0; }

 private:
  uint32_t mask_ = 0;
};

inline constexpr int kMaxOpenerRoles = 4;

// What the dispatch hands one opener: the blocks of its roles, taken out of
// the archive's entries. The opener moves the blocks its window keeps; what
// it leaves is freed when the opener returns.
struct OpenerBlocks {
  int leadIndex = 0;   // the position of the lead entry
  int entryCount = 0;  // the number of entries dispatched
  // The member type that filled each role; 0 where no entry did.
  std::array<ruv::DataType, kMaxOpenerRoles> types{};
  // Each role's block; empty where no entry filled it.
  std::array<ruv::CountedBlock, kMaxOpenerRoles> blocks;
};

// The opener of one kind of data window (see CMainFrame::OnOpenData): gives
// the blocks to the open window of its kind, or makes a new window with them.
using OpenerFn = void (*)(CMainFrame& mainFrame, OpenerBlocks& blocks);

// One row of the opener table: an entry of type `leadType` runs `open`, with
// role r filled by the last entry of the archive whose type is in roles[r]
// (empty sets are no role); a member of the row's own `family` comes first.
//
// `family` parts the members of two windows that may fill each other's
// roles (the two odds families): while an archive leads another row whose
// family holds a member, that member goes to that row alone. So each family
// of an archive that holds both keeps to its own members, and an archive of
// one family lends its window the other family's as well. Empty for a row
// that shares no member type.
struct OpenerRow {
  ruv::DataType leadType;
  OpenerFn open;
  std::array<MemberTypes, kMaxOpenerRoles> roles;
  MemberTypes family{};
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
  // without a row opens nothing. Each window kind adds its rows.
  std::span<const OpenerRow> openers;
  // Null while there is no horse window: WM_SHOWHORSE then does nothing.
  ShowHorseFn showHorse = nullptr;
  // The format's row of each name-index window kind (record size, fields,
  // page builder); null for a kind the program does not show.
  const NameWindowTraits* (*nameWindow)(int kind) = nullptr;
  // The last page item kind the program draws: a configuration without a
  // kind skips its items.
  ruv::PageItemKind lastDrawnKind = ruv::PageItemKind::kPedigree5;
  // The race-keyed windows' record sizes, templates and pages; null for
  // Vistrel's.
  const RaceWindowFormats* raceWindows = nullptr;
};

// Vistrel, the viewer of RN3 archives.
const ViewerProfile& VistrelProfile();

}  // namespace viewer
