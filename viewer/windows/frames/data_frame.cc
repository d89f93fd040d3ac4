// CDataFrame: the data-window skeleton.
#include "viewer/windows/frames/data_frame.h"

#include <QTreeWidget>

#include "viewer/windows/shell/command_ids.h"
#include "viewer/windows/shell/main_frame.h"
#include "viewer/windows/shell/viewer_app.h"
#include "viewer/windows/views/page_view.h"
#include "viewer/windows/views/select_view.h"

namespace viewer {

// Runs after CChildFrame's constructor, so this choice of menu wins. The archive path is copied
// now; a later change on the main frame reaches this window only through TakeArchivePath.
CDataFrame::CDataFrame(CMainFrame& mainFrame, FrameKind kind) : CChildFrame(mainFrame) {
  m_nKind = kind;
  m_strArchivePath = mainFrame.m_strArchivePath;
  m_strWindowTitle = FrameTitle(kind, m_strArchivePath);
  m_nMenuId = mainFrame.App().m_hDataMenu ? IDR_DATAMENU : IDR_MAINFRAME;
}

CDataFrame::~CDataFrame() = default;

bool CDataFrame::CreateFrame(CMainFrame* parent, uint32_t style) {
  setWindowIcon(parent->App().Resources().Icon(FrameKindInfoOf(m_nKind).icon));
  if (!OnCreateClient()) {
    // The frame deletes itself on failure, so the caller's pointer must not be used after false.
    delete this;
    return false;
  }
  // The frame is added to the MDI client only once its client area exists.
  parent->AddChild(this, style);
  return true;
}

bool CDataFrame::OnCreateClient() {
  // The splitter has no parent yet, so it is deleted by hand below if the select view fails.
  m_wndSplitter = new QSplitter(Qt::Horizontal);
  m_wndSplitter->setChildrenCollapsible(true);
  m_pSelView = CreateSelectView();
  if (!m_pSelView) {
    delete m_wndSplitter;
    m_wndSplitter = nullptr;
    return false;
  }
  // The page view gets the app's resources and the profile's lastDrawnKind.
  m_pPageView =
      new CPageView(MainFrame().App().Resources(), MainFrame().App().Profile().lastDrawnKind);
  m_wndSplitter->addWidget(m_pSelView);
  m_wndSplitter->addWidget(m_pPageView);
  // Only the page pane grows when the window is resized; the select pane keeps its width.
  m_wndSplitter->setStretchFactor(0, 0);
  m_wndSplitter->setStretchFactor(1, 1);
  // The back-pointer is set before OnFirstContent and OnFillList run.
  m_pSelView->m_pFrame = this;
  // The subwindow takes ownership of the splitter and, through it, of both views.
  setWidget(m_wndSplitter);

  // The first page comes before the fill. The derived OnFillList sets m_bReady and makes the view
  // active.
  OnFirstContent();
  OnFillList();
  // Column 0 is as wide as the select view's template, or wider where the
  // list's columns, as the fill left them, need more.
  const int selectWidth = m_pSelView->PaneWidth();
  // For example, a frame 800 wide with a PaneWidth of 150 gives {150, 650}. max keeps the page
  // pane at least 1 when the select pane is as wide as the frame.
  m_wndSplitter->setSizes({selectWidth, std::max(1, width() - selectWidth)});
  return true;
}

void CDataFrame::FitSelectPane() {
  if (!m_wndSplitter || !m_pSelView) return;
  const QList<int> sizes = m_wndSplitter->sizes();
  const int needed = m_pSelView->PaneWidth();
  // Leaves the sizes alone when there are not two panes, when the select pane is closed (0), or
  // when it is already wide enough. For example, {100, 700} with needed 150 becomes {150, 650},
  // keeping the total.
  if (sizes.size() != 2 || sizes[0] == 0 || sizes[0] >= needed) return;
  m_wndSplitter->setSizes({needed, std::max(1, sizes[0] + sizes[1] - needed)});
}

// The default only sizes the scroll area of the still-empty page view.
void CDataFrame::OnFirstContent() { m_pPageView->UpdateScrollSizes(); }

void CDataFrame::ShowPage(ruv::PageDocPtr doc) {
  // The view takes ownership of the page; a null doc shows nothing.
  m_pPageView->SetPage(std::move(doc));
  m_pPageView->UpdateScrollSizes();
  m_pPageView->viewport()->update();
}

void CDataFrame::TakeArchivePath() {
  m_strArchivePath = MainFrame().m_strArchivePath;
  m_strWindowTitle = FrameTitle(m_nKind, m_strArchivePath);
  setWindowTitle(m_strWindowTitle);
}

void CDataFrame::SetActiveSelectView() { m_pSelView->List()->setFocus(); }

void CDataFrame::OnNextPane(bool) {
  // Two panes: the next and the previous pane are the same, the other one.
  if (m_pPageView->hasFocus()) {
    SetActiveSelectView();
  } else {
    m_pPageView->setFocus();
  }
}

}  // namespace viewer
