// CNameSelView: the list pane of the name-index windows. Combo box 1016
// picks a kana row ("ア" ... "ワ", "その他"); list 1015 lists the records of
// that row by name, in sort order, and choosing one shows its page through
// the frame's ShowRecord. The view reads the frame's records and keeps only
// their kana index (record indices, see KanaIndex).
#pragma once

#include <QComboBox>

#include "viewer/engine/records/record_span.h"
#include "viewer/windows/name_windows/kana_index.h"
#include "viewer/windows/name_windows/name_window_table.h"
#include "viewer/windows/views/select_view.h"

namespace viewer {

class CNameSelView : public CSelectView {
  Q_OBJECT

 public:
  explicit CNameSelView(const NameWindowTraits& traits);
  ~CNameSelView() override;

  // BuildKanaIndex of `records` with the view's bucket allocator; nothing
  // when a bucket cannot be made.
  std::optional<KanaIndex> BuildKanaIndex(const ruv::RecordSpan& records) const;
  // SetData: indexes `records` (which must outlive their use here: the
  // frame's block), selects "ア", fills the list and shows its first record.
  // -1, with the view left as it was, when the index cannot be built; else 0.
  int SetData(const ruv::RecordSpan& records);
  // As SetData, with the index already built from `records`.
  void SetIndexedData(const ruv::RecordSpan& records, KanaIndex index);

  // Fills the list with the records of `bucket` and shows the first; an
  // empty bucket empties the list and leaves the page as it is.
  void FillList(int bucket);
  // Shows entry `row` of the bucket chosen in the combo box.
  void ShowSelectedRecord(int row);
  // CBN_SELCHANGE: the list of the chosen row.
  void OnKanaSelChange();

  QComboBox* KanaCombo() const { return combo_; }
  const KanaIndex& Index() const { return index_; }
  const NameWindowTraits& Traits() const { return traits_; }

  // Lets a test make bucket allocation fail.
  void SetBucketAllocatorForTesting(KanaIndex::BucketAllocator allocate) { allocate_ = allocate; }

 protected:
  void OnItemChanged(int row) override;
  // Keeps the row's margin about the list (none: the list fills the view
  // below its top).
  void OnSize(int cx, int cy) override;
  int ListSideMargins() const override;

 private:
  const NameWindowTraits& traits_;
  QComboBox* combo_;
  ruv::RecordSpan records_;
  KanaIndex index_;
  KanaIndex::BucketAllocator allocate_ = ruv::AllocBlock;
};

}  // namespace viewer
