// The race result window (成績): CRaceFrame holds the race result members of
// an archive (result races, their runners, the horses, the result notes) and
// shows the race result page of the race chosen in CRaceSelView's list. The
// page sorts the race's runners into finishing order in this window's own
// runner block. The horse button works as the race card window's does.
#pragma once

#include "viewer/engine/archive/counted_block.h"
#include "viewer/windows/race_windows/race_list_frame.h"
#include "viewer/windows/views/race_list_view.h"

namespace viewer {

// Dialog 165: the horse button above the list.
class CRaceSelView : public CRaceListView {
  Q_OBJECT

 public:
  CRaceSelView();
};

struct RaceResultBlocks {
  ruv::CountedBlock races;    // ruv_sei1: ResultRaceRecord, 3200 bytes
  ruv::CountedBlock runners;  // ruv_sei2: ResultRunnerRecord, 600 bytes
  ruv::CountedBlock horses;   // ruv_uma: HorseRecord, 5166 bytes
  ruv::CountedBlock notes;    // ruv_sei3: ResultNoteRecord, 1050 bytes
};

class CRaceFrame : public CRaceListFrame {
  Q_OBJECT

 public:
  static constexpr FrameKind kKind = FRAME_KIND_RACE;
  using Blocks = RaceResultBlocks;

  explicit CRaceFrame(CMainFrame& mainFrame);
  ~CRaceFrame() override;

  // New data for the open window: the old blocks are freed, the title follows
  // the dispatch, and the first page and the list are made again (the list
  // does not take the focus). Returns 1.
  int Update(RaceResultBlocks blocks);

  ruv::RecordSpan Races() const override;
  const void* HorseBlock() const override { return m_blocks.horses.get(); }

  RaceResultBlocks m_blocks;

 protected:
  CSelectView* CreateSelectView() override;
  // The race result page of race `index` with the runners from its first one
  // (by RaceKey) to the end of the block and its note, when there is one.
  std::optional<ruv::PageDocPtr> BuildRacePage(size_t index, bool needCompanions) override;
};

}  // namespace viewer
