// Vistrel's profile.
#include "viewer/windows/viewer_profile.h"

#include "viewer/engine/format_profile.h"

namespace viewer {

const ViewerProfile& VistrelProfile() {
  static const ViewerProfile profile{
      .registryKey = QStringLiteral("vantoro\\Vistrel"),
      .resourceFolders = {QStringLiteral(":/vistrel"), QStringLiteral(":/viewer")},
      .format = &ruv::Rn3Profile(),
      // The data windows add their openers here.
      .openers = {},
  };
  return profile;
}

}  // namespace viewer
