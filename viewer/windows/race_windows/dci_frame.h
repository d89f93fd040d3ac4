// The direct index window (直結指数): CDciFrame holds the index member of an
// archive (one entry per runner, a race's entries consecutive) and shows the
// index page of the race chosen in CDciSelView's list, which has one row per
// run of entries of one race.
#pragma once

#include <cstddef>

#include "viewer/engine/archive/counted_block.h"
#include "viewer/windows/race_windows/race_list_frame.h"
#include "viewer/windows/views/race_list_view.h"

namespace viewer {

// What the index window reads of its format: the entry size and the list's
// template.
struct DciWindowFormat {
  size_t entrySize;
  RaceListLayout layout;
};

// Vistrel's: ruv_tyo 256 bytes; dialog 173.
extern const DciWindowFormat kVistrelDciFormat;

class CDciSelView : public CRaceListView {
  Q_OBJECT

 public:
  explicit CDciSelView(const DciWindowFormat& format);
};

struct DciBlocks {
  ruv::CountedBlock entries;  // DciRecord
};

class CDciFrame : public CRaceListFrame {
  Q_OBJECT

 public:
  static constexpr FrameKind kKind = FRAME_KIND_DCI;
  using Blocks = DciBlocks;

  // With the format of the main frame's program.
  explicit CDciFrame(CMainFrame& mainFrame);
  CDciFrame(CMainFrame& mainFrame, const DciWindowFormat& format);
  ~CDciFrame() override;

  // New data for the open window: the old block is freed, the title follows
  // the dispatch, and the first page and the list are made again. Returns 1.
  int Update(DciBlocks blocks);

  // The index entries; a list row stands for the run that starts at its entry.
  ruv::RecordSpan Races() const override;

  DciBlocks m_blocks;

 protected:
  CSelectView* CreateSelectView() override;
  // The index page of the race whose entries start at entry `index`, in
  // stored order.
  std::optional<ruv::PageDocPtr> BuildRacePage(size_t index, bool needCompanions) override;

 private:
  const DciWindowFormat& format_;
};

}  // namespace viewer
