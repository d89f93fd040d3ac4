// Vistrok's profile and opener table.
#include "viewer/second/vistrok_profile.h"

#include "viewer/second/rn2_data_types.h"
#include "viewer/second/rn2_page_document.h"
#include "viewer/second/vistrok_name_windows.h"
#include "viewer/second/vistrok_race_windows.h"
#include "viewer/windows/frames/vistrel_openers.h"
#include "viewer/windows/name_windows/name_frames.h"

namespace viewer {
namespace {

using namespace ruv::rn2;

// One odds member a window: the lead type says the mode.
void OpenForecastOddsFrame(CMainFrame& mainFrame, OpenerBlocks& blocks) {
  // Both odds windows share one opener. The mode is the only difference, and it is fixed by which
  // lead type's row calls the opener: DATA_ODS or DATA_KOD.
  OpenOddsFrameOfMode(mainFrame, blocks, ruv::OddsMode::kForecast);
}
void OpenFinalOddsFrame(CMainFrame& mainFrame, OpenerBlocks& blocks) {
  OpenOddsFrameOfMode(mainFrame, blocks, ruv::OddsMode::kFinal);
}

// Rows in ascending lead type; roles in the order of the window's blocks.
constexpr OpenerRow kOpeners[] = {
    {DATA_KYU, OpenStableFrame, {{{DATA_KYU}}}},
    {DATA_KIS, OpenJockeyFrame, {{{DATA_KIS}}}},
    {DATA_SYU, OpenSireFrame, {{{DATA_SYU}}}},
    {DATA_KET, OpenPedFrame, {{{DATA_KET}}}},
    {DATA_DEN1, OpenDenmaFrame, {{{DATA_DEN1}, {DATA_DEN2}, {DATA_UMA}}}},
    {DATA_SEI1, OpenRaceFrame, {{{DATA_SEI1}, {DATA_SEI2}, {DATA_UMA}}}},
    {DATA_ODS, OpenForecastOddsFrame, {{{DATA_ODS}}}},
    {DATA_KOD, OpenFinalOddsFrame, {{{DATA_KOD}}}},
    {DATA_COM1, OpenCommentFrame, {{{DATA_COM1}}}},
    {DATA_TOK1, OpenTokFrame, {{{DATA_TOK1}, {DATA_TOK2}}}},
    {DATA_TYO, OpenDciFrame, {{{DATA_TYO}}}},
};

}  // namespace

// Returns the whole table as a span. DispatchBlocks::OpenerOf scans these rows for the row whose
// leadType equals an entry's type.
std::span<const OpenerRow> VistrokOpeners() { return kOpeners; }

const ViewerProfile& VistrokProfile() {
  // Built on the first call, so Rn2Profile(), VistrokOpeners() and VistrokRaceWindowFormats() are
  // only read once the viewer asks for the profile, not during static initialisation. The format
  // and raceWindows fields keep pointers to objects returned by reference, which must outlive the
  // profile.
  static const ViewerProfile profile{
      .registryKey = QStringLiteral("Brevalink\\VISTROK"),
      .resourceFolders = {QStringLiteral(":/vistrok"), QStringLiteral(":/viewer")},
      .format = &ruv::Rn2Profile(),
      .openers = VistrokOpeners(),
      .showHorse = ShowHorseWindow,
      .nameWindow = VistrokNameWindow,
      .lastDrawnKind = ruv::rn2::kLastDrawnKind,
      .raceWindows = &VistrokRaceWindowFormats(),
  };
  // Every call returns the same object, so callers may keep the reference.
  return profile;
}

}  // namespace viewer
