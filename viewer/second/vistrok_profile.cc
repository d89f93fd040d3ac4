// Vistrok's profile and opener table.
#include "viewer/second/vistrok_profile.h"

#include "viewer/second/rn2_data_types.h"

namespace viewer {

std::span<const OpenerRow> VistrokOpeners() { return {}; }

const ViewerProfile& VistrokProfile() {
  static const ViewerProfile profile{
      .registryKey = QStringLiteral("Brevalink\\VISTROK"),
      .resourceFolders = {QStringLiteral(":/vistrok"), QStringLiteral(":/viewer")},
      .format = &ruv::Rn2Profile(),
      .openers = VistrokOpeners(),
  };
  return profile;
}

}  // namespace viewer
