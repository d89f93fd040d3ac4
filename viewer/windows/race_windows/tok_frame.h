// The special-registration window (特別登録馬): CTokFrame holds the special
// registration members of an archive (one record per race, and the horses
// registered for them) and shows the special-registration page of the race
// chosen in CTokSelView's list.
#pragma once

#include <cstddef>

#include <string_view>

#include "viewer/engine/archive/counted_block.h"
#include "viewer/engine/page/page_doc.h"
#include "viewer/windows/race_windows/race_list_frame.h"
#include "viewer/windows/views/race_list_view.h"

namespace viewer {

// What the special-registration window reads of its format: the record
// sizes and the list's fields and template.
struct TokWindowFormat {
  size_t raceSize;
  size_t horseSize;
  RaceListFields listFields;
  RaceListLayout layout;
  ruv::PageDocPtr (*buildPage)(std::string_view race, const ruv::RecordSpan& horses);
};

// Vistrel's: ruv_tok1 2002 bytes, ruv_tok2 743; dialog 172.
extern const TokWindowFormat kVistrelTokFormat;

class CTokSelView : public CRaceListView {
  Q_OBJECT

 public:
  explicit CTokSelView(const TokWindowFormat& format);
};

struct TokBlocks {
  ruv::CountedBlock races;   // TokRaceRecord
  ruv::CountedBlock horses;  // TokHorseRecord
};

class CTokFrame : public CRaceListFrame {
  Q_OBJECT

 public:
  static constexpr FrameKind kKind = FRAME_KIND_TOK;
  using Blocks = TokBlocks;

  // With the format of the main frame's program.
  explicit CTokFrame(CMainFrame& mainFrame);
  CTokFrame(CMainFrame& mainFrame, const TokWindowFormat& format);
  ~CTokFrame() override;

  // New data for the open window: the old blocks are freed, the title follows
  // the dispatch, and the first page and the list are made again. Returns 1.
  int Update(TokBlocks blocks);

  ruv::RecordSpan Races() const override;

  TokBlocks m_blocks;

 protected:
  CSelectView* CreateSelectView() override;
  // The page of race `index` with the horses from its first one (by RaceKey)
  // to the end of the block.
  std::optional<ruv::PageDocPtr> BuildRacePage(size_t index, bool needCompanions) override;

 private:
  const TokWindowFormat& format_;
};

}  // namespace viewer
