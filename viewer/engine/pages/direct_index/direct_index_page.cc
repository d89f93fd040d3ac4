// The direct index page: the heading line, then the runner table (see
// direct_index_table.cc).
#include "viewer/engine/pages/direct_index/direct_index_page.h"

#include <algorithm>
#include <array>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/shared/race_formatters.h"
#include "viewer/engine/pages/shared/race_heading.h"
#include "viewer/engine/pages/shared/race_heading_text.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

// Offsets within a 256-byte entry: the date is 8 bytes from 12, the index 6 bytes from 60.
constexpr size_t kDate = 12, kDateWidth = 8;
constexpr size_t kIndex = 60, kIndexWidth = 6;
constexpr std::array<int32_t, 1> kHeadingChars = {34};

// A full-width blank between the date and the meeting.
std::string_view WideBlank() {
  static const TextTable t{"　"};
  return t.At(0);
}

}  // namespace

// Counts from the first entry while the race key matches it, at most kMaxRaceEntries and the
// entries there are: keys A, A, B, A give 2, as counting stops at the first entry of another race.
size_t CountRaceEntries(const ruv::RecordSpan& entries) {
  if (entries.empty()) return 0;
  size_t count = 1;
  while (count < kMaxRaceEntries && count < entries.size() &&
         SameRaceKey(entries[count], entries[0])) {
    ++count;
  }
  return count;
}

// kAsStored keeps positions 0 to n - 1 with value 0 and no sort; kByIndex reads each index field
// and sorts highest first, with stable_sort keeping equal values in stored order.
std::vector<IndexRow> IndexRows(const ruv::RecordSpan& entries, IndexRowOrder order) {
  std::vector<IndexRow> rows(CountRaceEntries(entries));
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i] = {i,
               order == IndexRowOrder::kByIndex ? FieldToInt(entries[i], kIndex, kIndexWidth) : 0};
  }
  if (order == IndexRowOrder::kByIndex) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const IndexRow& a, const IndexRow& b) { return a.value > b.value; });
  }
  return rows;
}

int AddIndexHeading(PageDoc* doc, PageTable* table, std::string_view first_entry) {
  // Fills cell (0, 0) with the date, a full-width blank and the meeting text of the first entry.
  return SetHeadingValue(doc, table, {0, 0, 0},
                         FormatYmd(FieldView(first_entry, kDate, kDateWidth)) +
                             std::string(WideBlank()) + FormatKeyMeeting(first_entry));
}

PageDocPtr BuildIndexPage(const ruv::RecordSpan& entries, IndexRowOrder order) {
  if (entries.empty()) return nullptr;
  const std::vector<IndexRow> rows = IndexRows(entries, order);
  PageDocPtr doc = NewStandardPageDoc();
  if (!doc) return nullptr;
  NewPageRow(doc.get());
  PageTable* heading = NewPageTable(doc.get(), HeadingFont(), 1, kHeadingChars);
  // Without a heading table no page is returned; a runner table that cannot be made still leaves a
  // page with only its heading.
  if (heading == nullptr) return nullptr;
  AddIndexHeading(doc.get(), heading, entries[0]);
  NewPageRow(doc.get());
  AddIndexTable(doc.get(), entries, rows);
  NewPageRow(doc.get());
  return doc;
}

}  // namespace ruv
