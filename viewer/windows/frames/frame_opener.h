// What every opener does once the dispatch has collected its blocks: the open
// window of its kind takes them through Update (and is made the active
// child), or a new window of the kind is made with them. A window of that
// kind but of another class leaves the blocks untaken; a frame that cannot be
// made opens nothing. Either way nothing is shown to the user.
//
// A frame class opened this way provides:
//   static constexpr FrameKind kKind;     its kind (the odds window's two
//                                         kinds are passed as `kind`)
//   using Blocks = ...;                   its blocks, by role
//   explicit Frame(CMainFrame&);          title and path from the dispatch
//   Blocks m_blocks;                      stored before CreateFrame
//   int Update(Blocks);                   an open window's new data
#pragma once

#include <new>
#include <utility>

#include "viewer/windows/frames/frame_kind.h"
#include "viewer/windows/shell/main_frame.h"

namespace viewer {

template <typename Frame>
void OpenDataFrame(CMainFrame& mainFrame, typename Frame::Blocks blocks,
                   FrameKind kind = Frame::kKind) {
  if (CChildFrame* open = mainFrame.FindChildByKind(kind)) {
    if (auto* frame = qobject_cast<Frame*>(open)) frame->Update(std::move(blocks));
    return;
  }
  Frame* frame = nullptr;
  try {
    frame = new Frame(mainFrame);
  } catch (const std::bad_alloc&) {
    return;
  }
  frame->m_blocks = std::move(blocks);
  frame->CreateFrame(&mainFrame, mainFrame.GetNewChildStyle());
}

}  // namespace viewer
