// The race card window.
#include "viewer/windows/race_windows/denma_frame.h"

#include "viewer/engine/pages/race_card/race_card_page.h"
#include "viewer/engine/records/race_key.h"

namespace viewer {
namespace {

constexpr size_t kRaceSize = 848;
constexpr size_t kRunnerSize = 1000;

constexpr RaceListLayout kDenmaListLayout{
    .list = QRect(0, 17, 57, 44),
    .horseButton = QRect(0, 1, 57, 14),
    .placeWidth = 36,
    .columns = kRaceListColumns,
};

}  // namespace

CDenmaSelView::CDenmaSelView() : CRaceListView(kDenmaListLayout, kDenmaRaceListFields) {}

CDenmaFrame::CDenmaFrame(CMainFrame& mainFrame) : CRaceListFrame(mainFrame, kKind) {}

CDenmaFrame::~CDenmaFrame() = default;

CSelectView* CDenmaFrame::CreateSelectView() { return new CDenmaSelView; }

ruv::RecordSpan CDenmaFrame::Races() const {
  return ruv::RecordSpan::OfBlock(m_blocks.races.get(), kRaceSize);
}

int CDenmaFrame::Update(DenmaBlocks blocks) {
  m_blocks = std::move(blocks);
  Refill(/*activateSelectView=*/true);
  return 1;
}

std::optional<ruv::PageDocPtr> CDenmaFrame::BuildRacePage(size_t index, bool needCompanions) {
  const std::string_view race = Races()[index];
  const ruv::RecordSpan runners = ruv::RecordSpan::OfBlock(m_blocks.runners.get(), kRunnerSize);
  const size_t first = ruv::FindRaceRecord(runners, race);
  if (first == ruv::kNoRecord && needCompanions) return std::nullopt;
  return ruv::BuildRaceCardPage(race, runners.subspan(first));
}

}  // namespace viewer
