// CNameSelView: the kana row and the name list.
#include "viewer/windows/name_windows/name_sel_view.h"

#include <QSignalBlocker>
#include <QTreeWidget>
#include <span>

#include "common/cp932.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/windows/name_windows/name_index_frame.h"
#include "viewer/windows/shell/dialog_units.h"

namespace viewer {
namespace {

// The combo box is 48 dialog units wide, its drop-down list 174 high.
constexpr int kComboWidth = 48;
constexpr int kComboHeight = 12;
constexpr int kDropDownHeight = 174;

}  // namespace

CNameSelView::CNameSelView(const NameWindowTraits& traits)
    : CSelectView(traits.templateSize), traits_(traits), combo_(new QComboBox(this)) {
  setMinimumSize(0, 0);
  combo_->setObjectName(QStringLiteral("combo1016"));
  // Positions are given in dialog units and converted with the view's font, so the layout scales
  // with that font.
  combo_->setGeometry(
      DialogUnitsToPixels(QRect(traits.comboAt, QSize(kComboWidth, kComboHeight)), font()));
  for (int b = 0; b < KANA_BUCKET_COUNT; ++b) combo_->addItem(QString::fromUtf8(KanaBucketItem(b)));
  // Clamped to 1 so the division below is never by zero; a 174-unit drop-down of 290 px over 16 px
  // items shows 18 items.
  const int itemHeight = std::max(1, combo_->fontMetrics().height());
  combo_->setMaxVisibleItems(
      std::max(1, DialogUnitsToPixels(QSize(1, kDropDownHeight), font()).height() / itemHeight));
  connect(combo_, &QComboBox::currentIndexChanged, this, [this] { OnKanaSelChange(); });

  QTreeWidget* list = List();
  // An empty listSize runs the list from listAt to the template's far corner: a 200x150 template
  // with listAt (5,20) gives 195x130.
  const QSize listSize = traits.listSize.isEmpty()
                             ? traits.templateSize - QSize(traits.listAt.x(), traits.listAt.y())
                             : traits.listSize;
  list->setGeometry(DialogUnitsToPixels(QRect(traits.listAt, listSize), font()));
  const ListColumn columns[] = {traits.nameColumn, traits.secondColumn};
  // A null second heading means a single column; the second entry of columns is then left out.
  const bool second = traits.secondColumn.heading != nullptr;
  SetColumns(std::span(columns).first(second ? 2 : 1));
}

CNameSelView::~CNameSelView() = default;

// The list's horizontal margins, one on each side.
int CNameSelView::ListSideMargins() const { return 2 * traits_.listMargin; }

void CNameSelView::OnSize(int cx, int cy) {
  const int margin = traits_.listMargin;
  // Margin 0 keeps the base view's layout; otherwise the list keeps its top and is inset by the
  // margin on left, right and bottom, clamped at 0: cx 300 with margin 4 gives width 292.
  if (margin == 0) {
    CSelectView::OnSize(cx, cy);
    return;
  }
  QTreeWidget* list = List();
  const int top = list->y();
  list->setGeometry(margin, top, std::max(0, cx - 2 * margin), std::max(0, cy - top - margin));
}

std::optional<KanaIndex> CNameSelView::BuildKanaIndex(const ruv::RecordSpan& records) const {
  return KanaIndex::Build(records, traits_.kanaOffset, allocate_);
}

// -1 when the index cannot be built; the view's records and list are then left as they were.
int CNameSelView::SetData(const ruv::RecordSpan& records) {
  std::optional<KanaIndex> index = BuildKanaIndex(records);
  if (!index) return -1;
  SetIndexedData(records, std::move(*index));
  return 0;
}

void CNameSelView::SetIndexedData(const ruv::RecordSpan& records, KanaIndex index) {
  // records_ and index_ are set together, since the index's entries are positions in records_.
  records_ = records;
  index_ = std::move(index);
  {
    // A row chosen by the program is no user's choice: fill once, below.
    const QSignalBlocker blocker(combo_);
    combo_->setCurrentIndex(0);
  }
  OnKanaSelChange();
  m_bReady = true;
}

// Bucket numbers are combo box indices: item b is bucket b, as added in the constructor.
void CNameSelView::OnKanaSelChange() { FillList(combo_->currentIndex()); }

void CNameSelView::FillList(int bucket) {
  QTreeWidget* list = List();
  // The rows appear and the first is selected without a page per row: the
  // one page of a fill is shown below.
  const bool ready = m_bReady;
  m_bReady = false;
  list->setUpdatesEnabled(false);
  list->clear();
  // An invalid bucket, such as -1 when the combo box has no current item, counts 0 and lists
  // nothing.
  const size_t count = index_.Count(bucket);
  const bool second = traits_.secondText != nullptr;
  QList<QTreeWidgetItem*> items;
  items.reserve(qsizetype(count));
  for (size_t row = 0; row < count; ++row) {
    const std::optional<uint32_t> record = index_.RecordAt(bucket, row);
    // A missing or out-of-range index ends the list at that row instead of reading past records_.
    if (!record || *record >= records_.size()) break;
    const std::string_view bytes = records_[*record];
    auto* item = new QTreeWidgetItem;
    // The name is taken by DisplayField from nameOffset for nameLength bytes of the CP932 record,
    // then converted to UTF-16 for display.
    const std::string name = ruv::DisplayField(bytes, traits_.nameOffset, traits_.nameLength);
    item->setText(0, QString::fromStdU16String(cp932::ToUtf16(name)));
    item->setTextAlignment(0, traits_.nameColumn.alignment | Qt::AlignVCenter);
    if (second) {
      item->setText(1, traits_.secondText(bytes));
      item->setTextAlignment(1, traits_.secondColumn.alignment | Qt::AlignVCenter);
    }
    items << item;
  }
  list->addTopLevelItems(items);
  if (!items.isEmpty()) list->setCurrentItem(items.front());
  list->setUpdatesEnabled(true);
  FitColumnsToTexts();
  // m_bReady goes back to its value on entry before the first row's page is shown.
  m_bReady = ready;
  if (!items.isEmpty()) ShowSelectedRecord(0);
}

void CNameSelView::ShowSelectedRecord(int row) {
  if (row < 0) return;
  // The row is read against the bucket currently chosen in the combo box.
  const std::optional<uint32_t> record = index_.RecordAt(combo_->currentIndex(), size_t(row));
  // An index always names a record of the block it was built from; the
  // check keeps a stale one from reading past the block the view holds.
  if (!record || *record >= records_.size()) return;
  if (auto* frame = qobject_cast<CNameIndexFrame*>(m_pFrame)) frame->ShowRecord(records_[*record]);
}

void CNameSelView::OnItemChanged(int row) { ShowSelectedRecord(row); }

}  // namespace viewer
