// The sections of the race card page, in the order BuildRaceCardPage adds
// them: the heading table (race heading, post time, extra text, pace and
// estimated times, race forecast, time records), the prize table beside it,
// the runner table, the note on the second forecaster and one workout
// section per runner. Records are the RN3 race card records (see
// race_card_fields.h); `runners` are the race's runner records, already
// bounded by the records that are really there.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/pages/race_card/race_card_fields.h"
#include "viewer/engine/records/record_span.h"

namespace ruv {

// The heading table on the current page row: 10 columns, 7 rows (6 without
// a race forecast), one more for a G1 race (grade byte '0'), the last row
// left empty; filled with every heading cell. nullptr when the table cannot
// be made.
PageTable* AddRaceCardHeading(PageDoc* doc, std::string_view race, const RaceCardLayout& layout);

// The race forecast text: for each of the four groups "【%s】" of its label
// as stored, then "(一団)" for a number 30 and "(%d)" for 1..18; an empty
// text when no group has such a number.
std::string FormatRaceForecast(std::string_view race);

// A " " text in the page font, so an empty row gets a line's height and
// neighbouring items a gap.
int AddBlankText(PageDoc* doc);

// A blank, then the prize table (places 1 to 5 in ten-thousands of yen) on
// the current page row.
void AddPrizeTable(PageDoc* doc, std::string_view race, size_t first_prize);

// The runner table of `columns` on the current page row, one row per
// runner, closed with NewPageRow.
void AddRunnerTable(PageDoc* doc, std::span<const std::string_view> runners,
                    const RunnerColumnSet& columns);

// "※予想２の予想者は%s。" of the second forecaster's name, on a new row.
void AddForecasterNote(PageDoc* doc, std::string_view race, size_t forecaster);

// Per runner: a rule, the name (and the workout heading in brackets), the
// three workout lines with the comment after the second or third, and the
// workout counts; the heading and counts where the layout has them.
void AddWorkoutSections(PageDoc* doc, std::span<const std::string_view> runners,
                        const RaceCardLayout& layout);

// The page of a race record, its runners and their horses of `layout` (see
// race_card_page.h).
PageDocPtr BuildRaceCardPageOf(std::string_view race, const RecordSpan& runners,
                               const RecordSpan& horses, const RaceCardLayout& layout);

}  // namespace ruv
