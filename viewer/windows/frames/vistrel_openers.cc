// Vistrel's opener table.
#include "viewer/windows/frames/vistrel_openers.h"

#include "viewer/engine/archive/rn3_data_types.h"
#include "viewer/windows/frames/frame_opener.h"
#include "viewer/windows/name_windows/name_frames.h"
#include "viewer/windows/race_windows/denma_frame.h"
#include "viewer/windows/race_windows/race_frame.h"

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
    {DATA_COM1, OpenCommentFrame, {{{DATA_COM1}}}},
};

}  // namespace

std::span<const OpenerRow> VistrelOpeners() { return kOpeners; }

void OpenDenmaFrame(CMainFrame& mainFrame, OpenerBlocks& blocks) {
  OpenDataFrame<CDenmaFrame>(mainFrame, {.races = std::move(blocks.blocks[0]),
                                         .runners = std::move(blocks.blocks[1]),
                                         .horses = std::move(blocks.blocks[2])});
}

void OpenRaceFrame(CMainFrame& mainFrame, OpenerBlocks& blocks) {
  OpenDataFrame<CRaceFrame>(mainFrame, {.races = std::move(blocks.blocks[0]),
                                        .runners = std::move(blocks.blocks[1]),
                                        .horses = std::move(blocks.blocks[2]),
                                        .notes = std::move(blocks.blocks[3])});
}

}  // namespace viewer
