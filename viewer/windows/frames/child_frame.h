// CChildFrame: the base of every window inside the main frame's MDI client,
// carrying its window kind, title and the path of the archive its data came
// from. A plain CChildFrame is the empty window of File New (kind
// FRAME_KIND_NONE, no data, always maximised); the data windows derive from
// CDataFrame (data_frame.h), which derives from this.
//
// Like every window of the shell, a child frame deletes itself when closed
// (WA_DeleteOnClose); what it owns goes with it.
#pragma once

#include <QMdiSubWindow>
#include <QString>

#include "viewer/windows/frames/frame_kind.h"

namespace viewer {

class CMainFrame;

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT

 public:
  explicit CChildFrame(CMainFrame& mainFrame);
  ~CChildFrame() override;

  CMainFrame& MainFrame() const { return mainFrame_; }

  // The resource number of the menu shown while this window is active
  // (IDR_MAINFRAME when the program gives its child windows no menu).
  int MenuId() const { return m_nMenuId; }

  // Shows the window in the MDI client maximised, whatever it is given; only
  // the empty window of File New is shown through here.
  virtual void ActivateFrame();
  // Moves the focus to the next (or previous) pane; a window without panes
  // does nothing.
  virtual void OnNextPane(bool previous) { (void)previous; }

  int m_nKind = FRAME_KIND_NONE;
  QString m_strWindowTitle;
  QString m_strArchivePath;

 protected:
  int m_nMenuId;

 private:
  CMainFrame& mainFrame_;
};

}  // namespace viewer
