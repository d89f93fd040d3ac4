// The runner table of the race result page: the race's runner records are
// first sorted in place, in the caller's block, into finishing order, then
// shown one row each in 25 columns (marks, frame and number, finishing and
// arrival positions, name, sex, age, weight carried, jockey, time, SI,
// margin, the four corner positions, first and last 3 furlongs, the path at
// the 4th corner, popularity, odds, body weight and workout trend). Every
// record read here is a race result runner record (ruv_sei2, 600 bytes).
#pragma once

#include <string>
#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/records/record_span.h"

namespace ruv {

// The race's own runners in `runners` (the block from the race's first
// runner on): at most the race's runner count, ending before the first
// record with another race key and at the end of the block. Only these are
// ever sorted, so the records of other races keep their bytes.
MutableRecordSpan ResultRunnersOfRace(std::string_view race, const RaceHeadingFields& fields,
                                      MutableRecordSpan runners);

// The finishing order of two runner records, for a sort: negative, zero or
// positive. The key is finish × 100 + horse number, with the finishing
// position taken as 99 when blank or not above 0, so runners without one
// come last, by horse number.
int CompareResultRunners(std::string_view a, std::string_view b);

// Sorts the records in place by CompareResultRunners; records with equal
// keys (a horse number given twice) keep their order.
void SortResultRunners(MutableRecordSpan runners);

// "落", "失", "止", "消", "除" for result codes 31 to 35, else "%d" of the
// position.
std::string FinishText(int position, int result_code);

// A position at a corner: 0 two blanks; 31 "落" and 32 "止" in red; above
// 40, "%d" of the position - 40 in red (a runner that lost ground there);
// else "%d" in the runner colour.
struct CornerPosition {
  std::string text;
  bool red = false;
};
CornerPosition CornerPositionText(int position);

// Sorts `runners` (the race's runners, see ResultRunnersOfRace) into
// finishing order, then adds their table on the current page row and closes
// the row. The table is nullptr when it cannot be made; the sort is done
// all the same.
PageTable* AddResultRunnerTable(PageDoc* doc, MutableRecordSpan runners);

}  // namespace ruv
