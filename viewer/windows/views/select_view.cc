// CSelectView: the list pane's base.
#include "viewer/windows/views/select_view.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QTreeWidget>

#include "viewer/windows/shell/dialog_units.h"
#include "viewer/windows/views/list_header.h"

namespace viewer {

CSelectView::CSelectView(QSize templateSize, QWidget* parent)
    : QWidget(parent), list_(new QTreeWidget(this)) {
  setFont(DialogFont());
  totalSize_ = DialogUnitsToPixels(templateSize, font());
  list_->setObjectName(QStringLiteral("list1015"));
  // Columns 0 pixels wide wait at the end of a list until the user drags
  // them open.
  list_->setHeader(new CListHeader(list_));
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->header()->setSectionsClickable(false);
  list_->header()->setSortIndicatorShown(false);
  list_->setSortingEnabled(false);
  connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    if (m_bReady && current) OnItemChanged(list_->indexOfTopLevelItem(current));
  });
}

CSelectView::~CSelectView() = default;

void CSelectView::OnSize(int cx, int cy) {
  const int top = list_->y();
  list_->setGeometry(0, top, cx, std::max(0, cy - top));
}

void CSelectView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  OnSize(event->size().width(), event->size().height());
}

}  // namespace viewer
