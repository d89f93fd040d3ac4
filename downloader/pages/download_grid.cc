// The download list's table: layout, filling and the NEW3 mark.
#include "downloader/pages/download_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QSet>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace pelmora {
namespace {

// Pixel sizes; the widths follow GridColumn order and kGridColumnCount sizes the array, so a new
// column needs a new width.
constexpr int kRowHeight = 21;
constexpr int kColumnWidths[kGridColumnCount] = {26, 145, 177, 240, 33};

// Paints a file name and, for a new file, the NEW3 picture right after the
// text, vertically centred.
class FileNameDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The base paint draws background and text first; the mark is laid over it afterwards.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(kNewMarkRole).toBool()) return;
    const QPixmap& mark = NewMarkPicture();
    // The mark starts at the cell's left + 4 + text width + 2: a 100 px name in a cell starting at
    // x 26 puts it at 26 + 4 + 100 + 2 = 132.
    const int text_width = option.fontMetrics.horizontalAdvance(index.data().toString());
    const int left = option.rect.left() + 4 + text_width + 2;
    // Centring: in a 21 px row the 13 px mark starts (21 − 13) / 2 = 4 px below the top.
    const int top = option.rect.top() + (option.rect.height() - mark.height()) / 2;
    painter->save();
    // The clip keeps the mark of a long name inside its own cell; save and restore drop the clip
    // before the next cell is painted.
    painter->setClipRect(option.rect);
    painter->drawPixmap(left, top, mark);
    painter->restore();
  }
};

// Enabled and selectable but without an editable flag, so the text cannot be changed from the
// table.
QTableWidgetItem* ReadOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

// User-checkable and starting unticked; these are the only cells whose changes the page acts on.
QTableWidgetItem* CheckBoxItem() {
  auto* item = new QTableWidgetItem;
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
  item->setTextAlignment(Qt::AlignCenter);
  return item;
}

}  // namespace

const QPixmap& NewMarkPicture() {
  // Drawn on the first call and kept; each later call returns the same pixmap.
  static const QPixmap mark = [] {
    QPixmap picture(30, 13);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xE6, 0x1E, 0x1E));
    painter.setPen(Qt::NoPen);
    // The filled rounded box covers the whole 30 × 13 picture, and "NEW" is drawn on it in bold 10
    // px white text.
    painter.drawRoundedRect(picture.rect(), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("NEW"));
    return picture;
  }();
  return mark;
}

QTableWidget* MakeDownloadGrid(QWidget* parent) {
  auto* grid = new QTableWidget(0, kGridColumnCount, parent);
  grid->setObjectName(QStringLiteral("grid1"));
  // The check column's header is left empty.
  grid->setHorizontalHeaderLabels({QString(), QStringLiteral("ファイル名"),
                                   QStringLiteral("データ種別"), QStringLiteral("保存先"),
                                   QStringLiteral("結果")});
  for (int column = 0; column < kGridColumnCount; ++column) {
    grid->setColumnWidth(column, kColumnWidths[column]);
  }
  grid->verticalHeader()->setVisible(false);
  grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid->horizontalHeader()->setHighlightSections(false);
  // No selection and no edit triggers leave ticking as the only change a user can make;
  // kTickedRowColour goes into the Highlight role of the palette.
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setItemDelegateForColumn(kFileNameColumn, new FileNameDelegate(grid));
  QPalette palette = grid->palette();
  palette.setColor(QPalette::Highlight, kTickedRowColour);
  grid->setPalette(palette);
  return grid;
}

QString KindCellText(const TRuv& entry, bool payPerUse) {
  if (!payPerUse) return entry.Kind;
  // Pay per use: kind "A" with Price 300 shows "A/300円".
  return entry.Kind + QLatin1Char('/') + QString::number(entry.Price) + QStringLiteral("円");
}

void FillDownloadGrid(QTableWidget& grid, const RuvList& list, bool payPerUse,
                      const QStringList& newNames) {
  // Signals are blocked for the whole fill, so setting check states fires no itemChanged; painting
  // is held off until the last line turns updates back on.
  const QSignalBlocker quiet(&grid);
  grid.setUpdatesEnabled(false);
  // Dropping to zero rows first deletes the old items, so every row gets fresh cells even when the
  // count is unchanged.
  grid.setRowCount(0);
  grid.setRowCount(int(list.size()));
  // Looked up once a row: a set keeps the fill in proportion to the rows.
  const QSet<QString> marked =
      payPerUse ? QSet<QString>() : QSet<QString>(newNames.begin(), newNames.end());
  for (int i = 0; i < list.size(); ++i) {
    const TRuv& entry = list[i];
    grid.setItem(i, kCheckColumn, CheckBoxItem());
    QTableWidgetItem* name = ReadOnlyItem(entry.FileName);
    // Exact, case-sensitive match on the file name.
    name->setData(kNewMarkRole, marked.contains(entry.FileName));
    grid.setItem(i, kFileNameColumn, name);
    grid.setItem(i, kKindColumn, ReadOnlyItem(KindCellText(entry, payPerUse)));
    grid.setItem(i, kFolderColumn, ReadOnlyItem(entry.Folder));
    QTableWidgetItem* result = ReadOnlyItem(QString());
    result->setTextAlignment(Qt::AlignCenter);
    grid.setItem(i, kResultColumn, result);
  }
  grid.setUpdatesEnabled(true);
}

// clearContents deletes the items and setRowCount removes the rows, both with signals blocked.
void ClearDownloadGrid(QTableWidget& grid) {
  const QSignalBlocker quiet(&grid);
  grid.clearContents();
  grid.setRowCount(0);
}

bool IsRowTicked(const QTableWidget& grid, int row) {
  // A row without a check item, or out of range so item() gives null, counts as unticked.
  const QTableWidgetItem* box = grid.item(row, kCheckColumn);
  return box && box->checkState() == Qt::Checked;
}

void SetRowTicked(QTableWidget& grid, int row, bool ticked) {
  // Unlike the fill, signals are not blocked here, so the change reaches grid1CheckBoxClick.
  if (QTableWidgetItem* box = grid.item(row, kCheckColumn)) {
    box->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
}

bool HasNewMark(const QTableWidget& grid, int row) {
  const QTableWidgetItem* name = grid.item(row, kFileNameColumn);
  return name && name->data(kNewMarkRole).toBool();
}

}  // namespace pelmora
