// The race card window (出馬表): CDenmaFrame holds the race card members of
// an archive (races, their runners, the horses) and shows the race card page
// of the race chosen in CDenmaSelView's list. The horse button sends the
// horse block to the main frame, which shows the horses in a window of their
// own with a copy of it.
#pragma once

#include <cstddef>
#include <string_view>

#include "viewer/engine/archive/counted_block.h"
#include "viewer/engine/page/page_doc.h"
#include "viewer/windows/race_windows/race_list_frame.h"
#include "viewer/windows/views/race_list_view.h"

namespace viewer {

// What the race card window reads of its format: the record sizes, the
// list's fields and template, and the page. Vistrel hands its page no horses
// (the runner table); Vistrok hands its horses, from which the page draws the
// per-horse grid.
struct DenmaWindowFormat {
  size_t raceSize;
  size_t runnerSize;
  size_t horseSize;
  bool pageReadsHorses;
  RaceListFields listFields;
  RaceListLayout layout;
  ruv::PageDocPtr (*buildPage)(std::string_view race, const ruv::RecordSpan& runners,
                               const ruv::RecordSpan& horses);
};

// Vistrel's: ruv_den1 848 bytes, ruv_den2 1000, ruv_uma 5166; dialog 162.
extern const DenmaWindowFormat kVistrelDenmaFormat;

// Dialog 162: the horse button above the list.
class CDenmaSelView : public CRaceListView {
  Q_OBJECT

 public:
  explicit CDenmaSelView(const DenmaWindowFormat& format = kVistrelDenmaFormat);
};

struct DenmaBlocks {
  ruv::CountedBlock races;    // ruv_den1: DenmaRaceRecord
  ruv::CountedBlock runners;  // ruv_den2: DenmaRunnerRecord
  ruv::CountedBlock horses;   // ruv_uma: HorseRecord
};

class CDenmaFrame : public CRaceListFrame {
  Q_OBJECT

 public:
  static constexpr FrameKind kKind = FRAME_KIND_DENMA;
  using Blocks = DenmaBlocks;

  // With the format of the main frame's program.
  explicit CDenmaFrame(CMainFrame& mainFrame);
  CDenmaFrame(CMainFrame& mainFrame, const DenmaWindowFormat& format);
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

 private:
  const DenmaWindowFormat& format_;
};

}  // namespace viewer
