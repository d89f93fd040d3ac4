// Name-index windows opened from generated archives through File Open, and
// what a test reads of them: the names under each kana row and the page
// shown.
#pragma once

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "tests/windows/race_window_fixture.h"
#include "tests/windows/user_input.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/windows/name_windows/name_frames.h"
#include "viewer/windows/race_windows/denma_frame.h"

namespace viewer::testing {

// What the window should list for `bytes`, a member of `traits`' records:
// the records sorted by the kind's sort, each under the row of its kana.
inline std::vector<std::vector<std::string>> ExpectedRows(const NameWindowTraits& traits,
                                                          std::string bytes) {
  EXPECT_TRUE(traits.sort(ruv::MutableRecordSpan(bytes.data(), bytes.size(), traits.recordSize),
                          ruv::AllocBlock));
  const ruv::RecordSpan records(bytes, traits.recordSize);
  std::vector<std::vector<std::string>> rows(KANA_BUCKET_COUNT);
  for (size_t i = 0; i < records.size(); ++i) {
    const std::string_view record = records[i];
    const int bucket = KanaBucketOf(record.substr(traits.kanaOffset, 2));
    rows[size_t(bucket)].push_back(
        cp932::ToUtf8(ruv::DisplayField(record, traits.nameOffset, traits.nameLength)));
  }
  return rows;
}
// The record of `bytes` (sorted as the window sorts) listed `row`th under `bucket`.
inline std::string RecordUnder(const NameWindowTraits& traits, std::string bytes, int bucket,
                               size_t row) {
  EXPECT_TRUE(traits.sort(ruv::MutableRecordSpan(bytes.data(), bytes.size(), traits.recordSize),
                          ruv::AllocBlock));
  const ruv::RecordSpan records(bytes, traits.recordSize);
  for (size_t i = 0; i < records.size(); ++i) {
    if (KanaBucketOf(records[i].substr(traits.kanaOffset, 2)) != bucket) continue;
    if (row-- == 0) return std::string(records[i]);
  }
  ADD_FAILURE() << "no record " << row << " under row " << bucket;
  return {};
}

class NameWindowTest : public RaceWindowTest {
 protected:
  static QTreeWidget* NameList(CNameIndexFrame* frame) { return frame->NameView()->List(); }
  static QComboBox* Combo(CNameIndexFrame* frame) { return frame->NameView()->KanaCombo(); }
  static std::string Shown(CNameIndexFrame* frame) {
    return ruv::DumpPageDoc(frame->m_pPageView->Page());
  }
  // The user picks kana row `bucket`.
  static void ChooseRow(CNameIndexFrame* frame, int bucket) {
    Combo(frame)->setCurrentIndex(bucket);
  }
  static void ChooseItem(CNameIndexFrame* frame, int row) {
    NameList(frame)->setCurrentItem(NameList(frame)->topLevelItem(row));
  }
  // The user steps the kana combo box to row `bucket` with the arrow keys.
  static void KeyToRow(CNameIndexFrame* frame, int bucket) {
    QComboBox* combo = Combo(frame);
    for (int step = 0; step < KANA_BUCKET_COUNT && combo->currentIndex() != bucket; ++step) {
      QTest::keyClick(combo, combo->currentIndex() < bucket ? Qt::Key_Down : Qt::Key_Up);
    }
    EXPECT_EQ(combo->currentIndex(), bucket);
  }
  // The user clicks row `row` of the name list (the window must be shown).
  static void ClickItem(CNameIndexFrame* frame, int row) { ClickListRow(NameList(frame), row); }
  // The names listed under the row chosen now.
  static std::vector<std::string> ListedNames(CNameIndexFrame* frame) {
    std::vector<std::string> names;
    QTreeWidget* list = NameList(frame);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      names.push_back(list->topLevelItem(i)->text(0).toStdString());
    }
    return names;
  }
  // Every name of every row, row by row (the combo box ends on "ア" again).
  static std::vector<std::vector<std::string>> NamesByRow(CNameIndexFrame* frame) {
    std::vector<std::vector<std::string>> rows;
    for (int b = 0; b < KANA_BUCKET_COUNT; ++b) {
      ChooseRow(frame, b);
      rows.push_back(ListedNames(frame));
    }
    ChooseRow(frame, 0);
    return rows;
  }
};

}  // namespace viewer::testing
