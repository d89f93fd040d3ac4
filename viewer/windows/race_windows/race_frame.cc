// The race result window.
#include "viewer/windows/race_windows/race_frame.h"

#include "viewer/engine/pages/race_result/race_result_page.h"
#include "viewer/engine/records/race_key.h"

namespace viewer {
namespace {

constexpr size_t kRaceSize = 3200;
constexpr size_t kRunnerSize = 600;
constexpr size_t kNoteSize = 1050;

constexpr RaceListLayout kRaceListLayout{
    .list = QRect(0, 16, 63, 24),
    .horseButton = QRect(0, 0, 57, 14),
    .placeWidth = 40,
    .columns = kRaceListColumns,
};

}  // namespace

CRaceSelView::CRaceSelView() : CRaceListView(kRaceListLayout, kResultRaceListFields) {}

CRaceFrame::CRaceFrame(CMainFrame& mainFrame) : CRaceListFrame(mainFrame, kKind) {}

CRaceFrame::~CRaceFrame() = default;

CSelectView* CRaceFrame::CreateSelectView() { return new CRaceSelView; }

ruv::RecordSpan CRaceFrame::Races() const {
  return ruv::RecordSpan::OfBlock(m_blocks.races.get(), kRaceSize);
}

int CRaceFrame::Update(RaceResultBlocks blocks) {
  m_blocks = std::move(blocks);
  Refill(/*activateSelectView=*/false);
  return 1;
}

std::optional<ruv::PageDocPtr> CRaceFrame::BuildRacePage(size_t index, bool needCompanions) {
  const std::string_view race = Races()[index];
  const auto runners = ruv::MutableRecordSpan::OfBlock(m_blocks.runners.get(), kRunnerSize);
  const size_t first = ruv::FindRaceRecord(runners, race);
  if (first == ruv::kNoRecord && needCompanions) return std::nullopt;
  const ruv::RecordSpan notes = ruv::RecordSpan::OfBlock(m_blocks.notes.get(), kNoteSize);
  const size_t note = ruv::FindRaceRecord(notes, race);
  return ruv::BuildRaceResultPage(race, runners.subspan(first),
                                  note == ruv::kNoRecord ? std::string_view() : notes[note]);
}

}  // namespace viewer
