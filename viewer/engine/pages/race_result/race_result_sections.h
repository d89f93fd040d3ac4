// The sections of the race result page, in the order BuildRaceResultPage
// adds them: the heading table (race heading, pace, estimated times, going
// and weather, time records, laps and corner orders), the payout and prize
// tables beside it, the runner table (result_runner_table.h), the race
// notes, the workout lines, the note text and the update line. Records are
// the RN3 race result records (see race_result_fields.h); `runners` are the
// race's runner records, already bounded and sorted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/pages/race_result/race_result_fields.h"
#include "viewer/engine/records/record_span.h"

namespace ruv {

// The heading table on the current page row: 13 columns, 7 rows, one more
// for a G1 race (grade byte '0') and one per corner-order line, the last row
// left empty; filled with every heading cell. nullptr when the table cannot
// be made.
PageTable* AddResultHeading(PageDoc* doc, std::string_view race, const ResultRaceLayout& layout);

// The corner-order lines present (0 to 9): they end at the first whose order
// text is blank.
int CountCornerLines(std::string_view race, const ResultRaceLayout& layout);

// The lap times as "12.3-11.0- 9.8": "%4.1f" of each lap in tenths, joined
// by "-", up to the first lap of 0; empty without laps.
std::string FormatLapText(std::string_view race, const ResultRaceLayout& layout);

// The payout table on the current page row: one row per payout of the eight
// bet types, in the order 単勝, 複勝, 枠連, 馬連, ワイド, 馬連単, ３連複, ３連単.
void AddPayoutTable(PageDoc* doc, std::string_view race, const PayoutLists& lists);

// A combination as the payout table shows it: "%d" of a single number, else
// "%2d" of each number, joined by "-" (bracket quinella "36" gives " 3- 6",
// trio "010203" gives " 1- 2- 3"). The count of numbers comes from the field's
// width, not from `digits`, which a NUL byte in the field cuts short.
std::string FormatCombination(std::string_view digits, size_t field_width, size_t number_width);

// The prize table on the current page row: the leading prizes above 0
// (places 1 to 7), then the added money.
void AddResultPrizeTable(PageDoc* doc, std::string_view race, const ResultRaceLayout& layout);

// Each race note line on a row of its own, up to the first blank one.
void AddResultNotes(PageDoc* doc, std::string_view race, const ResultRaceLayout& layout);

// The page down to the workout lines and the two rows after them, from a
// race record of `layout`; sorts the race's runners. nullptr for an empty
// race record, or when the document or its heading table cannot be made.
struct ResultPageBody {
  PageDocPtr doc;
  MutableRecordSpan runners;  // the race's own, in finishing order
};
ResultPageBody BuildResultPageBody(std::string_view race, MutableRecordSpan runners,
                                   const ResultRaceLayout& layout);

// A blank row, then per runner the name and the workout line.
void AddResultWorkouts(PageDoc* doc, RecordSpan runners);

// The note text cut before each "【" (whole characters only: a trail byte
// never starts one), trimmed; one piece for a blank text.
std::vector<std::string> SplitNoteText(std::string_view text);

// A blank, then each piece of the note record's text on a row of its own.
void AddResultNoteText(PageDoc* doc, std::string_view note);

// "Lastupdate: %s:%s:%s" of the update times of the race, of the first
// runner (the winner, once sorted) and of the note (empty without one).
void AddResultUpdateLine(PageDoc* doc, std::string_view race, std::string_view first_runner,
                         std::string_view note);

}  // namespace ruv
