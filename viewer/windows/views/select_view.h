// CSelectView: the left-hand pane of a data window, a form holding list 1015
// (report view, one selection at a time, the selection always shown, column
// headers that do not sort, closed columns that a drag opens: CListHeader)
// and whatever controls a kind adds. The view is
// sized by its template, given in dialog units; the data frame makes the
// splitter's first column that wide.
//
// Changes of the list's current row reach OnItemChanged only once the list
// has been filled the first time (m_bReady), so filling never builds pages.
// A kind derives its view from this, adds its columns and controls in its
// constructor and answers OnItemChanged, usually with its frame's ShowRecord.
//
// The list's columns were sized for the Windows UI font, whose digits, dots
// and kanji are narrower than those of many faces a desktop or a style sheet
// may give the list: each open column is scaled to the list's font
// (SetColumns) and widened after each fill to the widest text it then holds
// or its heading (FitColumnsToTexts), and the view asks its frame for a pane
// wide enough to show those columns whole (PaneWidth). A style sheet gives
// the list its font only when the list is polished, and again whenever the
// sheet changes: the list is measured polished, and fitted again to each
// font a style sheet gives it while it is open.
#pragma once

#include <QSize>
#include <QWidget>
#include <span>
#include <vector>

#include "viewer/windows/views/list_column.h"

class QTreeWidget;

namespace viewer {

class CDataFrame;

class CSelectView : public QWidget {
  Q_OBJECT

 public:
  // `templateSize` in dialog units of the dialog font.
  CSelectView(QSize templateSize, QWidget* parent = nullptr);
  ~CSelectView() override;

  QTreeWidget* List() const { return list_; }
  // The template's size in pixels.
  QSize GetTotalSize() const { return totalSize_; }
  QSize sizeHint() const override { return totalSize_; }

  // The list's columns: headings, alignments, and widths scaled to the
  // list's font (closed columns stay closed).
  void SetColumns(std::span<const ListColumn> columns);
  // Widens every open column whose texts (with the margins the list keeps
  // about a cell's text) or heading (the header's size hint) are wider than
  // it to the wider of them; never narrows one, so a column the user widened
  // keeps its width. Then has the frame make the pane wide enough for the
  // list (CDataFrame::FitSelectPane). A kind calls it at the end of each
  // fill.
  void FitColumnsToTexts();
  // The pane width that shows the list's open columns whole beside a
  // vertical scroll bar, inside the list's frame and the view's margins
  // about the list; at least the template's width.
  int PaneWidth() const;

  CDataFrame* m_pFrame = nullptr;
  bool m_bReady = false;

 protected:
  // LVN_ITEMCHANGED of the list: its current row is now `row`.
  virtual void OnItemChanged(int row) { (void)row; }
  // Places the list in a view of cx x cy pixels: by default it fills the
  // view below its current top, with no margin.
  virtual void OnSize(int cx, int cy);
  // The pixels OnSize keeps between the list and the view's left and right
  // edges together.
  virtual int ListSideMargins() const { return 0; }
  void resizeEvent(QResizeEvent* event) override;
  // Font and style changes of the list and its header.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Fits the columns and the pane to the list's font as it is now: each open
  // column at least its width scaled to that font, then to its texts and
  // heading. Never narrows a column nor opens a closed one.
  void FitColumnsToFont();

  QTreeWidget* list_;
  QSize totalSize_;
  std::vector<int> templateWidths_;  // the columns' widths for the Windows UI font
  // A style sheet set or changed while the list is open sends the list and
  // its header several font and style changes, some with a font that is not
  // yet the last; one fit follows them all, from the event loop.
  bool fitQueued_ = false;
};

}  // namespace viewer
