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
#pragma once

#include <QSize>
#include <QWidget>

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

  CDataFrame* m_pFrame = nullptr;
  bool m_bReady = false;

 protected:
  // LVN_ITEMCHANGED of the list: its current row is now `row`.
  virtual void OnItemChanged(int row) { (void)row; }
  // Places the list in a view of cx x cy pixels: by default it fills the
  // view below its current top, with no margin.
  virtual void OnSize(int cx, int cy);
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTreeWidget* list_;
  QSize totalSize_;
};

}  // namespace viewer
