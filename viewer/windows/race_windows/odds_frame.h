// The odds window (予想オッズ, 確定オッズ): COddsFrame holds one family of odds
// members of an archive (the main records, one per race, and the second and
// third records of the races that have them) and shows the odds page of the
// race chosen in COddsSelView's list. Its mode says which family: forecast
// odds and final odds are windows of two kinds, each with its own title.
#pragma once

#include <cstddef>

#include "viewer/engine/archive/counted_block.h"
#include "viewer/engine/pages/odds/odds_page.h"
#include "viewer/windows/race_windows/race_list_frame.h"
#include "viewer/windows/views/race_list_view.h"

namespace viewer {

// What the odds window reads of its format: the record sizes (0 for a
// member the format lacks) and the list's fields and template.
struct OddsWindowFormat {
  size_t mainSize;
  size_t secondSize;
  size_t thirdSize;
  RaceListFields listFields;
  RaceListLayout layout;
  // The page of the main record with the race's second and third records
  // (empty when missing or when the format has none).
  ruv::PageDocPtr (*buildPage)(ruv::OddsMode mode, std::string_view main, std::string_view second,
                               std::string_view third);
};

// Vistrel's: ruv_ods/ruv_kod 1504 bytes, ruv_ods2/ruv_kod2 9043, ruv_kod3
// 49123; dialog 170.
extern const OddsWindowFormat kVistrelOddsFormat;

class COddsSelView : public CRaceListView {
  Q_OBJECT

 public:
  explicit COddsSelView(const OddsWindowFormat& format);
};

struct OddsBlocks {
  ruv::OddsMode mode = ruv::OddsMode::kForecast;
  ruv::CountedBlock main;    // OddsRecord
  ruv::CountedBlock second;  // Odds2Record
  ruv::CountedBlock third;   // Odds3Record
};

class COddsFrame : public CRaceListFrame {
  Q_OBJECT

 public:
  // The kind of a new frame until its mode is known.
  static constexpr FrameKind kKind = FRAME_KIND_ODDS_FORECAST;
  using Blocks = OddsBlocks;

  static FrameKind KindOfMode(ruv::OddsMode mode);

  // With the format of the main frame's program.
  explicit COddsFrame(CMainFrame& mainFrame);
  COddsFrame(CMainFrame& mainFrame, const OddsWindowFormat& format);
  ~COddsFrame() override;

  // Takes its kind and title from the mode of its blocks, then is made as
  // every data frame is.
  bool CreateFrame(CMainFrame* parent, uint32_t style);

  // New data for the open window: the old blocks are freed, kind and title
  // follow the mode and the dispatch, and the first page and the list are
  // made again. Returns 1.
  int Update(OddsBlocks blocks);

  ruv::RecordSpan Races() const override;

  OddsBlocks m_blocks;

 protected:
  CSelectView* CreateSelectView() override;
  // The odds page of race `index` with its second and third records, found
  // by RaceKey; a race without them gets a page without their tables.
  std::optional<ruv::PageDocPtr> BuildRacePage(size_t index, bool needCompanions) override;

 private:
  void TakeMode();

  const OddsWindowFormat& format_;
};

}  // namespace viewer
