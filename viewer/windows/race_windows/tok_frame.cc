// The special-registration window.
#include "viewer/windows/race_windows/tok_frame.h"

#include "viewer/engine/pages/registration/tok_page.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/windows/race_windows/race_window_formats.h"

namespace viewer {

// Vistrel's table: 2002-byte race records, 743-byte horse records, and no horse button over the
// list.
const TokWindowFormat kVistrelTokFormat{
    .raceSize = 2002,
    .horseSize = 743,
    .listFields = kTokRaceListFields,
    .layout = {.list = QRect(0, 0, 47, 23),
               .horseButton = std::nullopt,
               .placeWidth = 40,
               .columns = kRaceListColumns},
    .buildPage = ruv::BuildTokPage,
};

CTokSelView::CTokSelView(const TokWindowFormat& format)
    : CRaceListView(format.layout, format.listFields) {}

CTokFrame::CTokFrame(CMainFrame& mainFrame)
    : CTokFrame(mainFrame, *RaceWindowFormatsOf(mainFrame).tok) {}

CTokFrame::CTokFrame(CMainFrame& mainFrame, const TokWindowFormat& format)
    : CRaceListFrame(mainFrame, kKind), format_(format) {}

CTokFrame::~CTokFrame() = default;

CSelectView* CTokFrame::CreateSelectView() { return new CTokSelView(format_); }

ruv::RecordSpan CTokFrame::Races() const {
  // raceSize cuts the race block into records: 2002 bytes each in Vistrel's format.
  return ruv::RecordSpan::OfBlock(m_blocks.races.get(), format_.raceSize);
}

int CTokFrame::Update(TokBlocks blocks) {
  // Move-assigning replaces the old blocks, which frees them, before Refill rebuilds the first
  // page and the list from the new ones.
  m_blocks = std::move(blocks);
  Refill(/*activateSelectView=*/true);
  return 1;
}

std::optional<ruv::PageDocPtr> CTokFrame::BuildRacePage(size_t index, bool needCompanions) {
  const std::string_view race = Races()[index];
  const ruv::RecordSpan horses = ruv::RecordSpan::OfBlock(m_blocks.horses.get(), format_.horseSize);
  // The first horse record whose RaceKey matches the race, or kNoRecord when there is none.
  const size_t first = ruv::FindRaceRecord(horses, race);
  // When companions are required, a race with no horse gives nullopt, and ShowRecord then keeps
  // the current page.
  if (first == ruv::kNoRecord && needCompanions) return std::nullopt;
  // The builder gets every horse record from the first match to the end of the block.
  return format_.buildPage(race, horses.subspan(first));
}

}  // namespace viewer
