// The sections of the odds page, in the order BuildOddsPage adds them: the
// heading table with the race heading, the odds grid of the win, place,
// bracket quinella, quinella, wide and exacta odds, and one axis table of
// trio and trifecta odds per runner. The sections read the unpacked odds
// (odds_matrices.h); a runner count outside 0..18 is held to it.
#pragma once

#include <string>
#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/pages/odds/odds_matrices.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/pages/shared/race_heading_text.h"

namespace ruv {

// The runner count of an odds record, held to the 18 runners the odds cover.
int OddsRunnerCount(std::string_view odds, const RaceHeadingFields& fields);

// The edition, the trimmed race name and, when that name is not empty, the
// grade mark: a race without a name shows no mark on the odds page.
std::string FormatOddsRaceTitle(std::string_view odds, const RaceHeadingFields& fields,
                                const GradeMarks& marks);

// The heading table on the current page row: 2 rows, 2 columns of 16 and 66
// characters; the meeting and title cells in row 0, the summary (without a
// course part) across row 1. nullptr when the table cannot be made.
PageTable* AddOddsHeading(PageDoc* doc, std::string_view odds, const RaceHeadingFields& fields,
                          const GradeMarks& marks);

// The grid on the current page row, closed with NewPageRow: a heading row,
// then a block of six rows per runner (win, place, bracket quinella,
// quinella, wide, exacta) with one column per runner.
void AddOddsGrid(PageDoc* doc, const OddsMatrices& odds, int runners);

// One table per axis runner, each on a page row of its own: the trio and
// trifecta odds with the axis runner first, by second (column) and third
// (row) runner.
void AddOddsAxisTables(PageDoc* doc, const OddsMatrices& odds, int runners);

}  // namespace ruv
