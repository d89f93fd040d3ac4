// Vistrel's opener table.
#include "viewer/windows/frames/vistrel_openers.h"

#include "viewer/engine/archive/rn3_data_types.h"
#include "viewer/windows/frames/frame_opener.h"
#include "viewer/windows/name_windows/name_frames.h"
#include "viewer/windows/race_windows/dci_frame.h"
#include "viewer/windows/race_windows/denma_frame.h"
#include "viewer/windows/race_windows/odds_frame.h"
#include "viewer/windows/race_windows/race_frame.h"
#include "viewer/windows/race_windows/tok_frame.h"

namespace viewer {
namespace {

using namespace ruv::rn3;

// Rows in ascending lead type; roles in the order of the window's blocks.
constexpr OpenerRow kOpeners[] = {
    {DATA_KYU, OpenStableFrame, {{{DATA_KYU}}}},
    {DATA_KIS, OpenJockeyFrame, {{{DATA_KIS}}}},
    {DATA_SYU, OpenSireFrame, {{{DATA_SYU}}}},
    {DATA_KET, OpenPedFrame, {{{DATA_KET}}}},
    {DATA_KET5, OpenPed5Frame, {{{DATA_KET5}}}},
    {DATA_DEN1, OpenDenmaFrame, {{{DATA_DEN1}, {DATA_DEN2}, {DATA_UMA}}}},
    {DATA_SEI1, OpenRaceFrame, {{{DATA_SEI1}, {DATA_SEI2}, {DATA_UMA}, {DATA_SEI3}}}},
    // Either odds window takes ods2 or kod2 as its second record and kod3 as
    // its third; from an archive holding both families each window keeps to
    // its own family's members.
    {.leadType = DATA_ODS,
     .open = OpenOddsFrame,
     .roles = {{{DATA_ODS}, {DATA_ODS2, DATA_KOD2}, {DATA_KOD3}}},
     .family = {DATA_ODS, DATA_ODS2}},
    {.leadType = DATA_KOD,
     .open = OpenOddsFrame,
     .roles = {{{DATA_KOD}, {DATA_ODS2, DATA_KOD2}, {DATA_KOD3}}},
     .family = {DATA_KOD, DATA_KOD2, DATA_KOD3}},
    {DATA_COM1, OpenCommentFrame, {{{DATA_COM1}}}},
    {DATA_TOK1, OpenTokFrame, {{{DATA_TOK1}, {DATA_TOK2}}}},
    {DATA_TYO, OpenDciFrame, {{{DATA_TYO}}}},
};

}  // namespace

// The span views the static table, so it stays valid for the program's life and needs no copy.
std::span<const OpenerRow> VistrelOpeners() { return kOpeners; }

// blocks.blocks follows the DEN1 row's roles: index 0 is DEN1, 1 is DEN2, 2 is UMA, so a change to
// that row's role order must change these indices too.
void OpenDenmaFrame(CMainFrame& mainFrame, OpenerBlocks& blocks) {
  OpenDataFrame<CDenmaFrame>(mainFrame, {.races = std::move(blocks.blocks[0]),
                                         .runners = std::move(blocks.blocks[1]),
                                         .horses = std::move(blocks.blocks[2])});
}

// The SEI1 row's roles give races, runners and horses, then notes from SEI3 at index 3, after UMA
// rather than next to SEI2.
void OpenRaceFrame(CMainFrame& mainFrame, OpenerBlocks& blocks) {
  OpenDataFrame<CRaceFrame>(mainFrame, {.races = std::move(blocks.blocks[0]),
                                        .runners = std::move(blocks.blocks[1]),
                                        .horses = std::move(blocks.blocks[2]),
                                        .notes = std::move(blocks.blocks[3])});
}

// The mode follows the lead member: a KOD lead opens the final-odds window, any other lead (the
// ODS row) the forecast one.
void OpenOddsFrame(CMainFrame& mainFrame, OpenerBlocks& blocks) {
  OpenOddsFrameOfMode(
      mainFrame, blocks,
      blocks.types[0] == DATA_KOD ? ruv::OddsMode::kFinal : ruv::OddsMode::kForecast);
}

// The kind comes from the mode, so forecast and final windows are found and updated separately:
// with a forecast window open, final data opens a second window instead of replacing it.
void OpenOddsFrameOfMode(CMainFrame& mainFrame, OpenerBlocks& blocks, ruv::OddsMode mode) {
  // Each role's block is moved into the frame's Blocks; the caller's OpenerBlocks keeps only
  // moved-from handles.
  OpenDataFrame<COddsFrame>(mainFrame,
                            {.mode = mode,
                             .main = std::move(blocks.blocks[0]),
                             .second = std::move(blocks.blocks[1]),
                             .third = std::move(blocks.blocks[2])},
                            COddsFrame::KindOfMode(mode));
}

// TOK1 gives the races and TOK2 the horses, by the row's role order.
void OpenTokFrame(CMainFrame& mainFrame, OpenerBlocks& blocks) {
  OpenDataFrame<CTokFrame>(
      mainFrame, {.races = std::move(blocks.blocks[0]), .horses = std::move(blocks.blocks[1])});
}

// The one TYO block becomes the window's entries.
void OpenDciFrame(CMainFrame& mainFrame, OpenerBlocks& blocks) {
  OpenDataFrame<CDciFrame>(mainFrame, {.entries = std::move(blocks.blocks[0])});
}

}  // namespace viewer
