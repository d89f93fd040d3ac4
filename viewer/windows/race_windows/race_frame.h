// The race result window (成績): CRaceFrame holds the race result members of
// an archive (result races, their runners, the horses, the result notes) and
// shows the race result page of the race chosen in CRaceSelView's list. The
// page sorts the race's runners into finishing order in this window's own
// runner block. The horse button works as the race card window's does.
#pragma once

#include <cstddef>
#include <string_view>

#include "viewer/engine/archive/counted_block.h"
#include "viewer/engine/page/page_doc.h"
#include "viewer/windows/race_windows/race_list_frame.h"
#include "viewer/windows/views/race_list_view.h"

namespace viewer {

// What the race result window reads of its format: the record sizes (a note
// size of 0 for a format without result notes), the list's fields and
// template, and the page, which gets the race's note or an empty one.
struct RaceResultWindowFormat {
  size_t raceSize;
  size_t runnerSize;
  size_t noteSize;
  RaceListFields listFields;
  RaceListLayout layout;
  ruv::PageDocPtr (*buildPage)(std::string_view race, ruv::MutableRecordSpan runners,
                               std::string_view note);
};

// Vistrel's: ruv_sei1 3200 bytes, ruv_sei2 600, ruv_sei3 1050; dialog 165.
extern const RaceResultWindowFormat kVistrelResultFormat;

// Dialog 165: the horse button above the list.
class CRaceSelView : public CRaceListView {
  Q_OBJECT

 public:
  explicit CRaceSelView(const RaceResultWindowFormat& format = kVistrelResultFormat);
};

struct RaceResultBlocks {
  ruv::CountedBlock races;    // ruv_sei1: ResultRaceRecord
  ruv::CountedBlock runners;  // ruv_sei2: ResultRunnerRecord
  ruv::CountedBlock horses;   // ruv_uma: HorseRecord
  ruv::CountedBlock notes;    // ruv_sei3: ResultNoteRecord; none in RN2
};

class CRaceFrame : public CRaceListFrame {
  Q_OBJECT

 public:
  static constexpr FrameKind kKind = FRAME_KIND_RACE;
  using Blocks = RaceResultBlocks;

  // With the format of the main frame's program.
  explicit CRaceFrame(CMainFrame& mainFrame);
  CRaceFrame(CMainFrame& mainFrame, const RaceResultWindowFormat& format);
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

 private:
  const RaceResultWindowFormat& format_;
};

}  // namespace viewer
