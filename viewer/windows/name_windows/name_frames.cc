// The seven name-index windows.
#include "viewer/windows/name_windows/name_frames.h"

#include "viewer/windows/frames/frame_opener.h"

namespace viewer {
namespace {

const NameWindowTraits& Row(FrameKind kind) { return *VistrelNameWindow(kind); }

}  // namespace

CHorseSelView::CHorseSelView() : CNameSelView(Row(FRAME_KIND_HORSE)) {}
CHorseFrame::CHorseFrame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, Row(kKind)) {}
CSelectView* CHorseFrame::CreateSelectView() { return new CHorseSelView; }

CSireSelView::CSireSelView() : CNameSelView(Row(FRAME_KIND_SIRE)) {}
CSireFrame::CSireFrame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, Row(kKind)) {}
CSelectView* CSireFrame::CreateSelectView() { return new CSireSelView; }

CJockeySelView::CJockeySelView() : CNameSelView(Row(FRAME_KIND_JOCKEY)) {}
CJockeyFrame::CJockeyFrame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, Row(kKind)) {}
CSelectView* CJockeyFrame::CreateSelectView() { return new CJockeySelView; }

CStableSelView::CStableSelView() : CNameSelView(Row(FRAME_KIND_STABLE)) {}
CStableFrame::CStableFrame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, Row(kKind)) {}
CSelectView* CStableFrame::CreateSelectView() { return new CStableSelView; }

CCommentSelView::CCommentSelView() : CNameSelView(Row(FRAME_KIND_COMMENT)) {}
CCommentFrame::CCommentFrame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, Row(kKind)) {}
CSelectView* CCommentFrame::CreateSelectView() { return new CCommentSelView; }

CPedSelView::CPedSelView() : CNameSelView(Row(FRAME_KIND_PED)) {}
CPedFrame::CPedFrame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, Row(kKind)) {}
CSelectView* CPedFrame::CreateSelectView() { return new CPedSelView; }

CPed5SelView::CPed5SelView() : CNameSelView(Row(FRAME_KIND_PED5)) {}
CPed5Frame::CPed5Frame(CMainFrame& mainFrame) : CNameIndexFrame(mainFrame, Row(kKind)) {}
CSelectView* CPed5Frame::CreateSelectView() { return new CPed5SelView; }

namespace {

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

int ShowHorseWindow(CMainFrame& mainFrame, const void* horses) {
  if (CChildFrame* open = mainFrame.FindChildByKind(FRAME_KIND_HORSE)) {
    if (auto* frame = qobject_cast<CHorseFrame*>(open)) {
      frame->Update(NameBlocks{ruv::CountedBlock(ruv::CloneBlock(horses))});
    }
    return 0;
  }
  CHorseFrame* frame = nullptr;
  try {
    frame = new CHorseFrame(mainFrame);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  frame->m_blocks.records = ruv::CountedBlock(ruv::CloneBlock(horses));
  frame->CreateFrame(&mainFrame, mainFrame.GetNewChildStyle());
  return 0;
}

}  // namespace viewer
