// CChildFrame: the MDI child window base.
#include "viewer/windows/frames/child_frame.h"

#include "viewer/windows/shell/command_ids.h"
#include "viewer/windows/shell/main_frame.h"
#include "viewer/windows/shell/viewer_app.h"

namespace viewer {

// The menu is chosen once: IDR_NEWCHILD when the app has a new-child menu, else IDR_MAINFRAME.
// CDataFrame replaces it after this constructor runs.
CChildFrame::CChildFrame(CMainFrame& mainFrame)
    : m_nMenuId(mainFrame.App().m_hNewChildMenu ? IDR_NEWCHILD : IDR_MAINFRAME),
      mainFrame_(mainFrame) {
  // Closing deletes the window, so no pointer to it may be used after it closes.
  setAttribute(Qt::WA_DeleteOnClose);
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::ActivateFrame() { showMaximized(); }

}  // namespace viewer
