// The direct index page (直結指数) of one race: a heading line with the
// race's date, meeting, racecourse, day and race number, and a table with a
// row per runner: frame, horse number, name, the runner's index, its place
// rate ("複勝率") and return rate ("回収率"), and the index of each of its
// last five runs.
//
// The builder reads the RN3 index member (ruv_tyo, 256-byte entries, one per
// runner, a race's entries consecutive): `entries` runs from the race's first
// entry to the end of the block. A race is the run of entries that share the
// first one's race key, at most 18 of them; the walk never passes the last
// entry there is. Building is quick and shows no cursor: a window that wants
// the wait cursor puts it up around the call.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/records/record_span.h"

namespace ruv {

inline constexpr size_t kDciEntrySize = 256;
inline constexpr size_t kMaxRaceEntries = 18;

// The order of the runner table's rows: as the entries are stored (what the
// index window shows), or by index value, the highest first.
enum class IndexRowOrder { kAsStored, kByIndex };

// One row of the runner table: the position of its entry among `entries` and
// the value it is ordered by.
struct IndexRow {
  size_t position = 0;
  int value = 0;
};

// A new page owned by the caller; nullptr when there is no entry, or when the
// document or its heading table cannot be made.
PageDocPtr BuildIndexPage(const ruv::RecordSpan& entries,
                          IndexRowOrder order = IndexRowOrder::kAsStored);

// The number of entries of the race that starts at entries[0]: 0 to 18.
size_t CountRaceEntries(const ruv::RecordSpan& entries);

// The rows of the race in the given order (ties by index keep their stored order).
std::vector<IndexRow> IndexRows(const ruv::RecordSpan& entries, IndexRowOrder order);

// Fills the one cell of the heading table: "%s年%s月%s日　%s回%s%s日目%sＲ"
// of the first entry's date, meeting, racecourse, day and race number.
int AddIndexHeading(PageDoc* doc, PageTable* table, std::string_view first_entry);

// The runner table on the current page row, one row per entry of the race
// (CountRaceEntries), row r + 1 showing the entry at rows[r].position; then
// a new page row. nullptr when the table cannot be made.
PageTable* AddIndexTable(PageDoc* doc, const ruv::RecordSpan& entries,
                         std::span<const IndexRow> rows);

}  // namespace ruv
