// The seven name-index windows.
#include "viewer/windows/name_windows/name_frames.h"

#include "viewer/windows/frames/frame_opener.h"

namespace viewer {

// Each select view passes its frame's traits row straight to CNameSelView, which lays out the
// combo box, list and columns from it.
CHorseSelView::CHorseSelView(const NameWindowTraits& traits) : CNameSelView(traits) {}
// kKind both picks this class's traits row in CNameIndexFrame and is the number FindChildByKind
// matches for it.
CHorseFrame::CHorseFrame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, kKind) {}
// The view gets the same traits row the frame resolved, so frame and view agree on the record
// layout.
CSelectView* CHorseFrame::CreateSelectView() { return new CHorseSelView(Traits()); }

CSireSelView::CSireSelView(const NameWindowTraits& traits) : CNameSelView(traits) {}
CSireFrame::CSireFrame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, kKind) {}
CSelectView* CSireFrame::CreateSelectView() { return new CSireSelView(Traits()); }

CJockeySelView::CJockeySelView(const NameWindowTraits& traits) : CNameSelView(traits) {}
CJockeyFrame::CJockeyFrame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, kKind) {}
CSelectView* CJockeyFrame::CreateSelectView() { return new CJockeySelView(Traits()); }

CStableSelView::CStableSelView(const NameWindowTraits& traits) : CNameSelView(traits) {}
CStableFrame::CStableFrame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, kKind) {}
CSelectView* CStableFrame::CreateSelectView() { return new CStableSelView(Traits()); }

CCommentSelView::CCommentSelView(const NameWindowTraits& traits) : CNameSelView(traits) {}
CCommentFrame::CCommentFrame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, kKind) {}
CSelectView* CCommentFrame::CreateSelectView() { return new CCommentSelView(Traits()); }

CPedSelView::CPedSelView(const NameWindowTraits& traits) : CNameSelView(traits) {}
CPedFrame::CPedFrame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, kKind) {}
CSelectView* CPedFrame::CreateSelectView() { return new CPedSelView(Traits()); }

CPed5SelView::CPed5SelView(const NameWindowTraits& traits) : CNameSelView(traits) {}
CPed5Frame::CPed5Frame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, kKind) {}
CSelectView* CPed5Frame::CreateSelectView() { return new CPed5SelView(Traits()); }

namespace {

// Name windows have one role: block 0, the entry's own member; any other blocks stay with the
// caller.
template <typename Frame>
void OpenNameFrame(CMainFrame& mainFrame, OpenerBlocks& blocks) {
  OpenDataFrame<Frame>(mainFrame, NameBlocks{std::move(blocks.blocks[0])});
}

}  // namespace

void OpenStableFrame(CMainFrame& m, OpenerBlocks& b) { OpenNameFrame<CStableFrame>(m, b); }
void OpenJockeyFrame(CMainFrame& m, OpenerBlocks& b) { OpenNameFrame<CJockeyFrame>(m, b); }
void OpenSireFrame(CMainFrame& m, OpenerBlocks& b) { OpenNameFrame<CSireFrame>(m, b); }
void OpenPedFrame(CMainFrame& m, OpenerBlocks& b) { OpenNameFrame<CPedFrame>(m, b); }
void OpenPed5Frame(CMainFrame& m, OpenerBlocks& b) { OpenNameFrame<CPed5Frame>(m, b); }
void OpenCommentFrame(CMainFrame& m, OpenerBlocks& b) { OpenNameFrame<CCommentFrame>(m, b); }

// Follows OpenDataFrame's path, except that the sender keeps `horses`: each branch clones the
// block instead of moving it.
int ShowHorseWindow(CMainFrame& mainFrame, const void* horses) {
  if (CChildFrame* open = mainFrame.FindChildByKind(FRAME_KIND_HORSE)) {
    // An open window of the horse kind that is not a CHorseFrame takes nothing, and the result is
    // still 0.
    if (auto* frame = qobject_cast<CHorseFrame*>(open)) {
      frame->Update(NameBlocks{ruv::CountedBlock(ruv::CloneBlock(horses))});
    }
    return 0;
  }
  CHorseFrame* frame = nullptr;
  try {
    frame = new CHorseFrame(mainFrame);
  } catch (const std::bad_alloc&) {
    // -1 only when constructing the frame throws bad_alloc.
    return -1;
  }
  // The records are stored before CreateFrame, as every opened frame needs its blocks in m_blocks
  // by then.
  frame->m_blocks.records = ruv::CountedBlock(ruv::CloneBlock(horses));
  frame->CreateFrame(&mainFrame, mainFrame.GetNewChildStyle());
  return 0;
}

}  // namespace viewer
