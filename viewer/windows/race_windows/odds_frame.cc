// The odds window.
#include "viewer/windows/race_windows/odds_frame.h"

#include "viewer/engine/records/race_key.h"
#include "viewer/windows/race_windows/race_window_formats.h"

namespace viewer {

// Columns run up to and including the runners column, and the window has no horse button. The
// second and third record sizes differ, so each block is searched with its own size.
const OddsWindowFormat kVistrelOddsFormat{
    .mainSize = 1504,
    .secondSize = 9043,
    .thirdSize = 49123,
    .listFields = kOddsRaceListFields,
    .layout = {.list = QRect(0, 0, 73, 23),
               .horseButton = std::nullopt,
               .placeWidth = 40,
               .columns = kColumnRunners + 1},
    .buildPage = ruv::BuildOddsPage,
};

COddsSelView::COddsSelView(const OddsWindowFormat& format)
    : CRaceListView(format.layout, format.listFields) {}

// Only kFinal maps to the final kind; every other mode gives the forecast kind.
FrameKind COddsFrame::KindOfMode(ruv::OddsMode mode) {
  return mode == ruv::OddsMode::kFinal ? FRAME_KIND_ODDS_FINAL : FRAME_KIND_ODDS_FORECAST;
}

COddsFrame::COddsFrame(CMainFrame& mainFrame)
    : COddsFrame(mainFrame, *RaceWindowFormatsOf(mainFrame).odds) {}

COddsFrame::COddsFrame(CMainFrame& mainFrame, const OddsWindowFormat& format)
    : CRaceListFrame(mainFrame, kKind), format_(format) {}

COddsFrame::~COddsFrame() = default;

CSelectView* COddsFrame::CreateSelectView() { return new COddsSelView(format_); }

// Kind and title both follow m_blocks.mode, with the title built from the kind and the archive
// path. The blocks must therefore be set before this runs.
void COddsFrame::TakeMode() {
  m_nKind = KindOfMode(m_blocks.mode);
  m_strWindowTitle = FrameTitle(m_nKind, m_strArchivePath);
}

// TakeMode runs before the base creates the window, so the window opens with the kind and title of
// its mode and not kKind's.
bool COddsFrame::CreateFrame(CMainFrame* parent, uint32_t style) {
  TakeMode();
  return CRaceListFrame::CreateFrame(parent, style);
}

ruv::RecordSpan COddsFrame::Races() const {
  return ruv::RecordSpan::OfBlock(m_blocks.main.get(), format_.mainSize);
}

// The new blocks may carry the other mode, so the same open frame can switch between forecast and
// final, title included.
int COddsFrame::Update(OddsBlocks blocks) {
  m_blocks = std::move(blocks);
  TakeMode();
  Refill(/*activateSelectView=*/true);
  return 1;
}

// needCompanions is ignored: a page is always made for the race.
std::optional<ruv::PageDocPtr> COddsFrame::BuildRacePage(size_t index, bool) {
  const std::string_view race = Races()[index];
  // Searches one companion block by race key. A race missing from that block yields an empty view,
  // and its table is left off the page.
  const auto companion = [&](const ruv::CountedBlock& block, size_t size) {
    const ruv::RecordSpan records = ruv::RecordSpan::OfBlock(block.get(), size);
    const size_t found = ruv::FindRaceRecord(records, race);
    return found == ruv::kNoRecord ? std::string_view() : records[found];
  };
  return format_.buildPage(m_blocks.mode, race, companion(m_blocks.second, format_.secondSize),
                           companion(m_blocks.third, format_.thirdSize));
}

}  // namespace viewer
