// Vistrok's profile and opener table.
#include "viewer/second/vistrok_profile.h"

#include "viewer/second/rn2_data_types.h"
#include "viewer/second/rn2_page_document.h"
#include "viewer/second/vistrok_name_windows.h"
#include "viewer/windows/name_windows/name_frames.h"

namespace viewer {
namespace {

using namespace ruv::rn2;

// Rows in ascending lead type; roles in the order of the window's blocks.
constexpr OpenerRow kOpeners[] = {
    {DATA_KYU, OpenStableFrame, {{{DATA_KYU}}}},    {DATA_KIS, OpenJockeyFrame, {{{DATA_KIS}}}},
    {DATA_SYU, OpenSireFrame, {{{DATA_SYU}}}},      {DATA_KET, OpenPedFrame, {{{DATA_KET}}}},
    {DATA_COM1, OpenCommentFrame, {{{DATA_COM1}}}},
};

}  // namespace

std::span<const OpenerRow> VistrokOpeners() { return kOpeners; }

const ViewerProfile& VistrokProfile() {
  static const ViewerProfile profile{
      .registryKey = QStringLiteral("Brevalink\\VISTROK"),
      .resourceFolders = {QStringLiteral(":/vistrok"), QStringLiteral(":/viewer")},
      .format = &ruv::Rn2Profile(),
      .openers = VistrokOpeners(),
      .showHorse = ShowHorseWindow,
      .nameWindow = VistrokNameWindow,
      .lastDrawnKind = ruv::rn2::kLastDrawnKind,
  };
  return profile;
}

}  // namespace viewer
