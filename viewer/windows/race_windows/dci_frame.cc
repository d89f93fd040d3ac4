// The direct index window.
#include "viewer/windows/race_windows/dci_frame.h"

#include "viewer/engine/pages/direct_index/direct_index_page.h"
#include "viewer/windows/race_windows/race_window_formats.h"

namespace viewer {

// Columns run up to and including the race column, and the window has no horse button. Each list
// row stands for one run of consecutive entries with the same race key.
const DciWindowFormat kVistrelDciFormat{
    .entrySize = 256,
    .layout = {.list = QRect(0, 0, 41, 23),
               .horseButton = std::nullopt,
               .placeWidth = 40,
               .columns = kColumnRace + 1,
               .rows = RaceListRows::kOnePerKeyRun},
};

CDciSelView::CDciSelView(const DciWindowFormat& format)
    : CRaceListView(format.layout, kDciRaceListFields) {}

CDciFrame::CDciFrame(CMainFrame& mainFrame)
    : CDciFrame(mainFrame, *RaceWindowFormatsOf(mainFrame).dci) {}

CDciFrame::CDciFrame(CMainFrame& mainFrame, const DciWindowFormat& format)
    : CRaceListFrame(mainFrame, kKind), format_(format) {}

CDciFrame::~CDciFrame() = default;

CSelectView* CDciFrame::CreateSelectView() { return new CDciSelView(format_); }

ruv::RecordSpan CDciFrame::Races() const {
  return ruv::RecordSpan::OfBlock(m_blocks.entries.get(), format_.entrySize);
}

// Always returns 1. Refill brings the select view forward, as the card and odds windows also do.
int CDciFrame::Update(DciBlocks blocks) {
  m_blocks = std::move(blocks);
  Refill(/*activateSelectView=*/true);
  return 1;
}

// `index` is the first entry of a race's run. The page gets every entry from there to the block's
// end and reads its own rows in stored order. needCompanions is ignored because there is no second
// block to search.
std::optional<ruv::PageDocPtr> CDciFrame::BuildRacePage(size_t index, bool) {
  return ruv::BuildIndexPage(Races().subspan(index), ruv::IndexRowOrder::kAsStored);
}

}  // namespace viewer
