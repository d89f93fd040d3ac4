// CNameIndexFrame: name-index windows.
#include "viewer/windows/name_windows/name_index_frame.h"

#include <utility>

#include "viewer/windows/name_windows/name_sel_view.h"
#include "viewer/windows/shell/main_frame.h"
#include "viewer/windows/shell/viewer_app.h"
#include "viewer/windows/views/page_view.h"

namespace viewer {

namespace {

// A profile without a nameWindow function, or one returning null for this kind, falls back to the
// built-in row; traits_ keeps a reference to whichever row is returned.
const NameWindowTraits& RowOf(const CMainFrame& mainFrame, FrameKind kind) {
  const auto rowOf = mainFrame.App().Profile().nameWindow;
  const NameWindowTraits* row = rowOf ? rowOf(kind) : nullptr;
  return row ? *row : *VistrelNameWindow(kind);
}

}  // namespace

CNameIndexFrame::CNameIndexFrame(CMainFrame& mainFrame, FrameKind kind)
    : CDataFrame(mainFrame, kind), traits_(RowOf(mainFrame, kind)) {}

CNameIndexFrame::~CNameIndexFrame() = default;

CNameSelView* CNameIndexFrame::NameView() const { return static_cast<CNameSelView*>(m_pSelView); }

// Mutable because the sort reorders the records inside the frame's own block.
ruv::MutableRecordSpan CNameIndexFrame::Records() const {
  return ruv::MutableRecordSpan::OfBlock(m_blocks.records.get(), traits_.recordSize);
}

void CNameIndexFrame::OnFillList() {
  SetActiveSelectView();
  // A failed sort returns before SetData, so the list stays empty.
  if (!traits_.sort(Records(), sortAllocate_)) return;
  NameView()->SetData(Records());
}

int CNameIndexFrame::Update(NameBlocks blocks) {
  const auto records = ruv::MutableRecordSpan::OfBlock(blocks.records.get(), traits_.recordSize);
  if (!traits_.sort(records, sortAllocate_)) return 1;
  std::optional<KanaIndex> index = NameView()->BuildKanaIndex(records);
  if (!index) return 1;
  // The view moves to the new records before the old block goes.
  NameBlocks old = std::exchange(m_blocks, std::move(blocks));
  // Runs only after the new data is in place, so an update that fails earlier keeps the old title.
  TakeArchivePath();
  NameView()->SetIndexedData(Records(), std::move(*index));
  // `old` is destroyed on return, after SetIndexedData has pointed the view at the new records.
  return 1;
}

void CNameIndexFrame::ShowRecord(std::string_view record) {
  ShowBuiltPage([&] { return traits_.buildPage(record); });
}

}  // namespace viewer
