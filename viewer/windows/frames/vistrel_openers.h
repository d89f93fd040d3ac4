// Vistrel's opener table: which archive member opens which data window, and
// which members' blocks each window takes, by role (see OpenerRow). Each
// kind of data window adds its rows here.
#pragma once

#include <span>

#include "viewer/engine/pages/odds/odds_page.h"
#include "viewer/windows/shell/viewer_profile.h"

namespace viewer {

std::span<const OpenerRow> VistrelOpeners();

// The openers, by the blocks they are handed.
void OpenDenmaFrame(CMainFrame& mainFrame, OpenerBlocks& blocks);
void OpenRaceFrame(CMainFrame& mainFrame, OpenerBlocks& blocks);
void OpenOddsFrame(CMainFrame& mainFrame, OpenerBlocks& blocks);
// The odds window of `mode` with the blocks of its roles (main, second, third).
void OpenOddsFrameOfMode(CMainFrame& mainFrame, OpenerBlocks& blocks, ruv::OddsMode mode);
void OpenTokFrame(CMainFrame& mainFrame, OpenerBlocks& blocks);
void OpenDciFrame(CMainFrame& mainFrame, OpenerBlocks& blocks);

}  // namespace viewer
