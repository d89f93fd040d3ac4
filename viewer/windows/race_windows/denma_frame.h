// The race card window (出馬表): CDenmaFrame holds the race card members of
// an archive (races, their runners, the horses) and shows the race card page
// of the race chosen in CDenmaSelView's list. The horse button sends the
// horse block to the main frame, which shows the horses in a window of their
// own with a copy of it.
#pragma once

#include "viewer/engine/archive/counted_block.h"
#include "viewer/windows/race_windows/race_list_frame.h"
#include "viewer/windows/views/race_list_view.h"

namespace viewer {

// Dialog 162: the horse button above the list.
class CDenmaSelView : public CRaceListView {
  Q_OBJECT

 public:
  CDenmaSelView();
};

struct DenmaBlocks {
  ruv::CountedBlock races;    // ruv_den1: DenmaRaceRecord, 848 bytes
  ruv::CountedBlock runners;  // ruv_den2: DenmaRunnerRecord, 1000 bytes
  ruv::CountedBlock horses;   // ruv_uma: HorseRecord, 5166 bytes
};

class CDenmaFrame : public CRaceListFrame {
  Q_OBJECT

 public:
  static constexpr FrameKind kKind = FRAME_KIND_DENMA;
  using Blocks = DenmaBlocks;

  explicit CDenmaFrame(CMainFrame& mainFrame);
  ~CDenmaFrame() override;

  // New data for the open window: the old blocks are freed, the title follows
  // the dispatch, and the first page and the list are made again. Returns 1.
  int Update(DenmaBlocks blocks);

  ruv::RecordSpan Races() const override;
  const void* HorseBlock() const override { return m_blocks.horses.get(); }

  DenmaBlocks m_blocks;

 protected:
  CSelectView* CreateSelectView() override;
  // The race card page of race `index` with the runners from its first one
  // (by RaceKey) to the end of the block.
  std::optional<ruv::PageDocPtr> BuildRacePage(size_t index, bool needCompanions) override;
};

}  // namespace viewer
