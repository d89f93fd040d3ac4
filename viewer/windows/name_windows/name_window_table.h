// What sets the seven name-index windows apart, one row each: the record
// size, the template's control positions, the sort, the kana field, the list
// columns and the page builder. The windows themselves are one pattern
// (CNameIndexFrame, CNameSelView); a format whose records differ gives rows
// of its own.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <cstddef>
#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/records/record_span.h"
#include "viewer/windows/frames/frame_kind.h"
#include "viewer/windows/name_windows/name_sort.h"
#include "viewer/windows/views/list_column.h"

namespace viewer {

struct NameWindowTraits {
  FrameKind kind;
  int dialog;         // the select view's template
  size_t recordSize;  // bytes; a shorter tail of the block is no record
  QPoint comboAt;     // combo box 1016, dialog units
  QPoint listAt;      // list 1015, dialog units
  // SortHorseRecords ...: the records in place, ascending by name; false,
  // with the records as they were, when `allocate` fails the sort.
  bool (*sort)(ruv::MutableRecordSpan records, ruv::BlockAllocator allocate);
  size_t kanaOffset;  // the field whose first character picks the kana row
  ListColumn nameColumn;
  size_t nameOffset, nameLength;  // the name column's bytes
  ListColumn secondColumn;        // heading null for none
  // The second column's text of a record; null for none.
  QString (*secondText)(std::string_view record);
  ruv::PageDocPtr (*buildPage)(std::string_view record);
  // The select view's template, dialog units.
  QSize templateSize{100, 60};
  // List 1015's size in dialog units; empty: to the template's edges.
  QSize listSize;
  // Pixels kept between the list and the view's left, right and bottom
  // edges as the view is resized; 0 lets the list fill the view.
  int listMargin = 0;
};

// Vistrel's row for `kind`; null for a kind that is no name-index window.
const NameWindowTraits* VistrelNameWindow(int kind);

// The second columns' texts of the RN3 records.
QString HorseSexAgeText(std::string_view horse);    // "性齢": "牝 3歳"
QString SireAgeText(std::string_view sire);         // "年齢": "12歳" this year
QString JockeyRegionText(std::string_view jockey);  // "東西": 東, 西 or 招
QString StableCentreText(std::string_view stable);  // "所属": 栗東, 美南, 美北 or 招待

}  // namespace viewer
