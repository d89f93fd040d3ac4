// CSelectView: the list pane's base.
#include "viewer/windows/views/select_view.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "viewer/windows/frames/data_frame.h"
#include "viewer/windows/shell/dialog_units.h"
#include "viewer/windows/views/list_header.h"

namespace viewer {
namespace {

// The pixels the list's style keeps on either side of a cell's text; a text
// wider than what remains is cut short with "…".
int CellTextMargin(const QTreeWidget& list) {
  return list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
}

}  // namespace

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
  list_->installEventFilter(this);
  list_->header()->installEventFilter(this);
}

CSelectView::~CSelectView() = default;

void CSelectView::SetColumns(std::span<const ListColumn> columns) {
  // A style sheet's font reaches the list when it is polished.
  list_->ensurePolished();
  QHeaderView* header = list_->header();
  header->setMinimumSectionSize(0);
  header->setStretchLastSection(false);
  list_->setColumnCount(int(columns.size()));
  templateWidths_.clear();
  for (int c = 0; c < int(columns.size()); ++c) {
    const ListColumn& column = columns[size_t(c)];
    list_->headerItem()->setText(c, QString::fromUtf8(column.heading));
    list_->headerItem()->setTextAlignment(c, column.alignment | Qt::AlignVCenter);
    header->resizeSection(c, FontScaledWidth(column.width, list_->font()));
    templateWidths_.push_back(column.width);
  }
}

void CSelectView::FitColumnsToTexts() {
  list_->ensurePolished();
  QHeaderView* header = list_->header();
  header->ensurePolished();
  const QFontMetricsF metrics(list_->font());
  const int margins = 2 * CellTextMargin(*list_);
  for (int c = 0; c < list_->columnCount(); ++c) {
    // A closed column waits for the user to drag it open.
    if (header->sectionSize(c) == 0) continue;
    // Dates, places and race numbers repeat down a race list: each text is
    // measured once.
    QSet<QString> measured;
    qreal widest = 0;
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
      const QString text = list_->topLevelItem(row)->text(c);
      if (measured.contains(text)) continue;
      measured.insert(text);
      widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    // The header clips a heading wider than its section, with no "…".
    const int needed = std::max(int(std::ceil(widest)) + margins, header->sectionSizeHint(c));
    if (needed > header->sectionSize(c)) header->resizeSection(c, needed);
  }
  if (m_pFrame) m_pFrame->FitSelectPane();
}

void CSelectView::FitColumnsToFont() {
  fitQueued_ = false;
  QHeaderView* header = list_->header();
  for (int c = 0; c < list_->columnCount() && c < int(templateWidths_.size()); ++c) {
    if (header->sectionSize(c) == 0) continue;
    const int scaled = FontScaledWidth(templateWidths_[size_t(c)], list_->font());
    if (scaled > header->sectionSize(c)) header->resizeSection(c, scaled);
  }
  FitColumnsToTexts();
}

bool CSelectView::eventFilter(QObject* watched, QEvent* event) {
  const bool changed = event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
  if (changed && !fitQueued_) {
    fitQueued_ = true;
    QMetaObject::invokeMethod(this, &CSelectView::FitColumnsToFont, Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}

int CSelectView::PaneWidth() const {
  int scrollBar = list_->verticalScrollBar()->sizeHint().width();
  if (list_->style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, list_)) {
    scrollBar +=
        list_->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, list_);
  }
  const int listWidth = list_->header()->length() + 2 * list_->frameWidth() + scrollBar;
  return std::max(totalSize_.width(), listWidth + ListSideMargins());
}

void CSelectView::OnSize(int cx, int cy) {
  const int top = list_->y();
  list_->setGeometry(0, top, cx, std::max(0, cy - top));
}

void CSelectView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  OnSize(event->size().width(), event->size().height());
}

}  // namespace viewer
