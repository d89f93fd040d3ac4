// CRaceListView: race list columns, filling and the horse button.
#include "viewer/windows/views/race_list_view.h"

#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <span>

#include "common/cp932.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/windows/race_windows/race_list_frame.h"
#include "viewer/windows/shell/dialog_units.h"
#include "viewer/windows/shell/main_frame.h"
#include "viewer/windows/shell/viewer_app.h"

namespace viewer {
namespace {

// The place column's width is the kind's own.
constexpr std::array<ListColumn, kRaceListColumns> kColumns = {{
    {"年月日", 50, Qt::AlignLeft},
    {"場所", 40, Qt::AlignLeft},
    {"R", 24, Qt::AlignHCenter},
    {"レース名", 0, Qt::AlignLeft},
    {"頭", 0, Qt::AlignRight},
    {"距離", 0, Qt::AlignHCenter},
}};

// Converts the records' CP932 bytes to a QString for the tree widget.
QString Decoded(const std::string& cp932Text) {
  return QString::fromStdU16String(cp932::ToUtf16(cp932Text));
}

}  // namespace

CRaceListView::CRaceListView(const RaceListLayout& layout, const RaceListFields& fields)
    : CSelectView(layout.templateSize),
      fields_(fields),
      columns_(std::clamp(layout.columns, 1, kRaceListColumns)),
      rows_(layout.rows),
      fit_(layout.fit),
      margin_(layout.margin) {
  setMinimumSize(0, 0);
  // Converts the layout's dialog units at the dialog font that the base constructor set on the
  // view.
  List()->setGeometry(DialogUnitsToPixels(layout.list, font()));
  std::array<ListColumn, kRaceListColumns> columns = kColumns;
  columns[kColumnPlace].width = layout.placeWidth;
  // The constant table is copied so that the kind's place width can replace its own. Only the
  // first `columns_` entries are passed, which hides the later columns.
  SetColumns(std::span(columns).first(size_t(columns_)));
  if (layout.horseButton) {
    horseButton_ = new QPushButton(QStringLiteral("競走馬情報表示"), this);
    horseButton_->setObjectName(QStringLiteral("button1017"));
    horseButton_->setGeometry(DialogUnitsToPixels(*layout.horseButton, font()));
    // The button stays off until FillList hands it a horse block.
    horseButton_->setEnabled(false);
    connect(horseButton_, &QPushButton::clicked, this, &CRaceListView::OnHorseButton);
  }
}

CRaceListView::~CRaceListView() = default;

void CRaceListView::FillList(const ruv::RecordSpan& races, const void* horses) {
  QTreeWidget* list = List();
  // Rows appear and the first one is selected without building a page: the
  // frame builds the one page an update needs itself.
  m_bReady = false;
  // Painting is held off while the old rows go and the new ones arrive in one batch.
  list->setUpdatesEnabled(false);
  list->clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(qsizetype(races.size()));
  for (size_t i = 0; i < races.size(); ++i) {
    // A race whose records are not consecutive gives one row per run.
    if (rows_ == RaceListRows::kOnePerKeyRun && i > 0 && ruv::SameRaceKey(races[i], races[i - 1])) {
      continue;
    }
    const auto texts = RaceListRowTexts(races[i], fields_);
    auto* item = new QTreeWidgetItem;
    for (int c = 0; c < columns_; ++c) {
      item->setText(c, Decoded(texts[size_t(c)]));
      item->setTextAlignment(c, kColumns[c].alignment | Qt::AlignVCenter);
    }
    // The stored value is the record's position in `races`, not the row number. In the A A B A
    // case, row 1 stands for record 2.
    item->setData(0, Qt::UserRole, qlonglong(i));
    items << item;
  }
  list->addTopLevelItems(items);
  // An empty block leaves no current item.
  if (!items.isEmpty()) list->setCurrentItem(items.front());
  list->setUpdatesEnabled(true);
  if (horseButton_) {
    m_pHorseBlock = horses;
    // A program without a horse window keeps the button off.
    const bool canShow = m_pFrame && m_pFrame->MainFrame().App().Profile().showHorse;
    horseButton_->setEnabled(horses != nullptr && canShow);
  }
  FitColumnsToTexts();
  // Only from here on do current-row changes reach OnItemChanged and so the frame's ShowRecord.
  m_bReady = true;
}

int CRaceListView::RecordOfRow(int row) const {
  const QTreeWidgetItem* item = List()->topLevelItem(row);
  // A row past the end, or a negative one, has no item and gives -1.
  return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void CRaceListView::OnSize(int cx, int cy) {
  QTreeWidget* list = List();
  switch (fit_) {
    case RaceListFit::kFill:
      CSelectView::OnSize(cx, cy);
      return;
    case RaceListFit::kKeepOrigin:
      // The width runs from the list's own left edge to `margin_` short of the right edge. For
      // example, cx 300, x 8 and margin 8 give 284, and the clamp keeps a small view from giving a
      // negative size.
      list->setGeometry(list->x(), list->y(), std::max(0, cx - list->x() - margin_),
                        std::max(0, cy - list->y() - margin_));
      return;
    case RaceListFit::kInset:
      list->setGeometry(margin_, margin_, std::max(0, cx - 2 * margin_),
                        std::max(0, cy - 2 * margin_));
      return;
  }
}

int CRaceListView::ListSideMargins() const {
  switch (fit_) {
    case RaceListFit::kFill:
      return 0;
    case RaceListFit::kKeepOrigin:
      // This must count the same pixels that OnSize leaves, or PaneWidth will make the pane too
      // narrow or too wide. For kKeepOrigin that is the list's left offset plus the right margin.
      return List()->x() + margin_;
    case RaceListFit::kInset:
      return 2 * margin_;
  }
  // Every case returns, so this line is reached only by a value outside the enum.
  return 0;
}

void CRaceListView::OnItemChanged(int row) {
  // Frames other than CRaceListFrame get nothing.
  if (auto* frame = qobject_cast<CRaceListFrame*>(m_pFrame)) frame->ShowRecord(RecordOfRow(row));
}

void CRaceListView::OnHorseButton() {
  if (!m_pHorseBlock || !m_pFrame) return;
  // The window keeps owning the block; only the pointer is passed on, together with the frame's
  // archive path.
  m_pFrame->MainFrame().ShowHorse(m_pFrame->m_strArchivePath, m_pHorseBlock);
}

}  // namespace viewer
