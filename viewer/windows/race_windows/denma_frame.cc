// The race card window.
#include "viewer/windows/race_windows/denma_frame.h"

#include "viewer/engine/pages/race_card/race_card_page.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/windows/race_windows/race_window_formats.h"

namespace viewer {

// Because pageReadsHorses is false, BuildRacePage hands the page an empty horse span, and
// horseSize is not read. The list starts at y 17, below the horse button at y 1.
const DenmaWindowFormat kVistrelDenmaFormat{
    .raceSize = 848,
    .runnerSize = 1000,
    .horseSize = 5166,
    .pageReadsHorses = false,
    .listFields = kDenmaRaceListFields,
    .layout = {.list = QRect(0, 17, 57, 44),
               .horseButton = QRect(0, 1, 57, 14),
               .placeWidth = 36,
               .columns = kRaceListColumns},
    .buildPage = ruv::BuildRaceCardPage,
};

CDenmaSelView::CDenmaSelView(const DenmaWindowFormat& format)
    : CRaceListView(format.layout, format.listFields) {}

CDenmaFrame::CDenmaFrame(CMainFrame& mainFrame)
    : CDenmaFrame(mainFrame, *RaceWindowFormatsOf(mainFrame).denma) {}

CDenmaFrame::CDenmaFrame(CMainFrame& mainFrame, const DenmaWindowFormat& format)
    : CRaceListFrame(mainFrame, kKind), format_(format) {}

CDenmaFrame::~CDenmaFrame() = default;

CSelectView* CDenmaFrame::CreateSelectView() { return new CDenmaSelView(format_); }

ruv::RecordSpan CDenmaFrame::Races() const {
  return ruv::RecordSpan::OfBlock(m_blocks.races.get(), format_.raceSize);
}

int CDenmaFrame::Update(DenmaBlocks blocks) {
  m_blocks = std::move(blocks);
  // Refill activates the select view. The race result window passes false here instead.
  Refill(/*activateSelectView=*/true);
  return 1;
}

// The race record's key locates its first runner in the runner block. The page then gets the
// runners from that record to the block's end and must stop at the race's own.
std::optional<ruv::PageDocPtr> CDenmaFrame::BuildRacePage(size_t index, bool needCompanions) {
  const std::string_view race = Races()[index];
  const ruv::RecordSpan runners =
      ruv::RecordSpan::OfBlock(m_blocks.runners.get(), format_.runnerSize);
  const size_t first = ruv::FindRaceRecord(runners, race);
  // When a caller needs the companions and the race has no runner record, no page is made.
  if (first == ruv::kNoRecord && needCompanions) return std::nullopt;
  // An empty span stands for "no horses" in formats whose page does not draw them.
  const ruv::RecordSpan horses =
      format_.pageReadsHorses ? ruv::RecordSpan::OfBlock(m_blocks.horses.get(), format_.horseSize)
                              : ruv::RecordSpan();
  return format_.buildPage(race, runners.subspan(first), horses);
}

}  // namespace viewer
