// CDataFrame: the pattern every data window follows. The frame owns its data
// blocks (ruv::CountedBlock members of the derived class, freed with the
// frame), splits its client area into a select view on the left and a
// CPageView on the right, fills the list and shows the page of the chosen
// entry.
//
// A kind of data window derives from this and supplies:
//   - its constructor: CDataFrame(mainFrame, its FrameKind); the title and
//     archive path are taken from the main frame's m_strArchivePath, which
//     the dispatch sets; the opener then moves the blocks in;
//   - CreateSelectView(): its CSelectView, pane (0,0);
//   - OnFirstContent(): its first page (race lists: ShowPage of the first
//     entry's page; the default only sizes the empty page view);
//   - OnFillList(): fill the list, set m_bReady, make the view active;
//   - ShowRecord(entry) and Update(blocks) of its own, using ShowBuiltPage
//     and TakeArchivePath below.
//
//   auto* frame = new CDenmaFrame(mainFrame);   // an opener
//   frame->races = std::move(racesBlock);
//   frame->CreateFrame(&mainFrame, mainFrame.GetNewChildStyle());
#pragma once

#include <QSplitter>
#include <cstdint>
#include <utility>

#include "viewer/engine/page/page_doc.h"
#include "viewer/windows/frames/child_frame.h"
#include "viewer/windows/shell/wait_cursor.h"

namespace viewer {

class CPageView;
class CSelectView;

class CDataFrame : public CChildFrame {
  Q_OBJECT

 public:
  CDataFrame(CMainFrame& mainFrame, FrameKind kind);
  ~CDataFrame() override;

  // Gives the window its kind's icon and makes its client area
  // (OnCreateClient); then shows it in `parent`'s MDI client with `style`
  // (maximised with WS_MAXIMIZE) as the active child. False, with the frame
  // deleted, when the client area cannot be made.
  bool CreateFrame(CMainFrame* parent, uint32_t style);

  // The last step of showing an entry: the page view takes `doc` (null shows
  // nothing), scrolls back to the top and repaints.
  void ShowPage(ruv::PageDocPtr doc);
  // Builds a page under the wait cursor and shows it: `build` returns a
  // ruv::PageDocPtr (null for none).
  template <typename Build>
  void ShowBuiltPage(Build&& build) {
    ruv::PageDocPtr doc;
    {
      WaitCursor wait;
      doc = std::forward<Build>(build)();
    }
    ShowPage(std::move(doc));
  }
  // Update's title step: path from the main frame's m_strArchivePath, title
  // from the kind's prefix and the path, and the window text.
  void TakeArchivePath();

  // Widens the select pane to the select view's PaneWidth when it is
  // narrower, so that the list shows its columns whole after a fill widened
  // them. A pane the user has closed stays closed; none is ever narrowed.
  void FitSelectPane();

  // The select view becomes the active view (it takes the focus).
  void SetActiveSelectView();
  void OnNextPane(bool previous) override;

  QSplitter* m_wndSplitter = nullptr;
  CSelectView* m_pSelView = nullptr;
  CPageView* m_pPageView = nullptr;

 protected:
  virtual CSelectView* CreateSelectView() = 0;
  virtual void OnFirstContent();
  virtual void OnFillList() {}

 private:
  // The splitter, the two views, the first content and the list.
  bool OnCreateClient();
};

}  // namespace viewer
