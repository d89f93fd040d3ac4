// The race result window.
#include "viewer/windows/race_windows/race_frame.h"

#include "viewer/engine/pages/race_result/race_result_page.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/windows/race_windows/race_window_formats.h"

namespace viewer {

// noteSize is non-zero, so each page looks up the race's note. The list starts at y 16, below the
// horse button at y 0.
const RaceResultWindowFormat kVistrelResultFormat{
    .raceSize = 3200,
    .runnerSize = 600,
    .noteSize = 1050,
    .listFields = kResultRaceListFields,
    .layout = {.list = QRect(0, 16, 63, 24),
               .horseButton = QRect(0, 0, 57, 14),
               .placeWidth = 40,
               .columns = kRaceListColumns},
    .buildPage = ruv::BuildRaceResultPage,
};

CRaceSelView::CRaceSelView(const RaceResultWindowFormat& format)
    : CRaceListView(format.layout, format.listFields) {}

CRaceFrame::CRaceFrame(CMainFrame& mainFrame)
    : CRaceFrame(mainFrame, *RaceWindowFormatsOf(mainFrame).result) {}

CRaceFrame::CRaceFrame(CMainFrame& mainFrame, const RaceResultWindowFormat& format)
    : CRaceListFrame(mainFrame, kKind), format_(format) {}

CRaceFrame::~CRaceFrame() = default;

CSelectView* CRaceFrame::CreateSelectView() { return new CRaceSelView(format_); }

ruv::RecordSpan CRaceFrame::Races() const {
  return ruv::RecordSpan::OfBlock(m_blocks.races.get(), format_.raceSize);
}

int CRaceFrame::Update(RaceResultBlocks blocks) {
  m_blocks = std::move(blocks);
  // Unlike the other race windows, Refill here leaves the select view inactive.
  Refill(/*activateSelectView=*/false);
  return 1;
}

// As with the race card, the runners are located by race key, and the page gets them from the
// race's first runner record to the block's end.
std::optional<ruv::PageDocPtr> CRaceFrame::BuildRacePage(size_t index, bool needCompanions) {
  const std::string_view race = Races()[index];
  const auto runners = ruv::MutableRecordSpan::OfBlock(m_blocks.runners.get(), format_.runnerSize);
  const size_t first = ruv::FindRaceRecord(runners, race);
  // When a caller needs the companions and the race has no runner record, no page is made.
  if (first == ruv::kNoRecord && needCompanions) return std::nullopt;
  std::string_view note;
  // A zero note size means the format has no notes, so the notes block is never read. A race
  // without a note record keeps an empty `note`, and its page is built without one.
  if (format_.noteSize > 0) {
    const ruv::RecordSpan notes = ruv::RecordSpan::OfBlock(m_blocks.notes.get(), format_.noteSize);
    const size_t found = ruv::FindRaceRecord(notes, race);
    if (found != ruv::kNoRecord) note = notes[found];
  }
  return format_.buildPage(race, runners.subspan(first), note);
}

}  // namespace viewer
