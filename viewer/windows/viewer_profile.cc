// Vistrel's profile.
#include "viewer/windows/viewer_profile.h"

namespace viewer {

const ViewerProfile& VistrelProfile() {
  static const ViewerProfile profile{
      .registryKey = QStringLiteral("vantoro\\Vistrel"),
      .resourceFolders = {QStringLiteral(":/vistrel"), QStringLiteral(":/viewer")},
  };
  return profile;
}

}  // namespace viewer
