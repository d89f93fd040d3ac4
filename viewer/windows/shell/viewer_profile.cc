// Vistrel's profile.
#include "viewer/windows/shell/viewer_profile.h"

#include "viewer/engine/archive/format_profile.h"
#include "viewer/windows/frames/vistrel_openers.h"
#include "viewer/windows/name_windows/name_frames.h"
#include "viewer/windows/name_windows/name_window_table.h"

namespace viewer {

const ViewerProfile& VistrelProfile() {
  // Built once, on the first call, as a function-local static and kept for the program's life, so
  // CViewerApp's reference to it stays valid; Vistrel and vistrel_open_folder both use this same
  // key.
  static const ViewerProfile profile{
      .registryKey = QStringLiteral("vantoro\\Vistrel"),
      .resourceFolders = {QStringLiteral(":/vistrel"), QStringLiteral(":/viewer")},
      .format = &ruv::Rn3Profile(),
      .openers = VistrelOpeners(),
      .showHorse = ShowHorseWindow,
      .nameWindow = VistrelNameWindow,
  };
  return profile;
}

}  // namespace viewer
