// CRaceListFrame: race pages by list row.
#include "viewer/windows/race_windows/race_list_frame.h"

#include "viewer/windows/shell/wait_cursor.h"
#include "viewer/windows/views/race_list_view.h"

namespace viewer {

CRaceListFrame::CRaceListFrame(CMainFrame& mainFrame, FrameKind kind)
    : CDataFrame(mainFrame, kind) {}

CRaceListView* CRaceListFrame::RaceListView() const {
  // The static_cast does no check: it relies on each kind's CreateSelectView making a
  // CRaceListView, as CTokSelView and CRaceSelView are.
  return static_cast<CRaceListView*>(m_pSelView);
}

void CRaceListFrame::ShowRecord(int index) {
  // A row index of -1 or one at or past the race count returns before anything is built, so the
  // page stays as it is.
  if (index < 0 || size_t(index) >= Races().size()) return;
  std::optional<ruv::PageDocPtr> page;
  {
    // The inner scope ends the wait cursor once the page is built, so showing the page runs
    // without it.
    WaitCursor wait;
    page = BuildRacePage(size_t(index), /*needCompanions=*/true);
  }
  // A nullopt from a missing companion record leaves the page unchanged; a present but null
  // pointer is still handed to ShowPage.
  if (page) ShowPage(std::move(*page));
}

void CRaceListFrame::OnFirstContent() {
  if (Races().empty()) {
    ShowPage(nullptr);
    return;
  }
  // needCompanions is false here, so race 0 gets a page even when some of its companion records
  // are missing.
  ShowBuiltPage([this] { return BuildRacePage(0, /*needCompanions=*/false).value_or(nullptr); });
}

void CRaceListFrame::OnFillList() {
  RaceListView()->FillList(Races(), HorseBlock());
  SetActiveSelectView();
}

void CRaceListFrame::Refill(bool activateSelectView) {
  // The first page comes before the list fill, and the archive path is taken in between.
  OnFirstContent();
  TakeArchivePath();
  RaceListView()->FillList(Races(), HorseBlock());
  if (activateSelectView) SetActiveSelectView();
}

}  // namespace viewer
