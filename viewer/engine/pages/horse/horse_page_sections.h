// The sections of the horse page, in the order BuildHorsePage adds them.
// Each reads the horse record (see horse_fields.h) and adds its items to the
// current page row; the builder starts the rows between them.
#pragma once

#include <span>
#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/pages/shared/runner_table.h"

namespace ruv {

// The name, with the second name in brackets when there is one.
void AddHorseTitle(PageDoc* doc, std::string_view horse);

// The profile line ("牡 3歳2021/4/12生 鹿 (外)(サラ)") and the four
// aptitude marks beside it.
void AddHorseProfile(PageDoc* doc, std::string_view horse);

// Connections, pedigree names (the sire with the distance aptitude) and
// prize money, side by side.
void AddHorseConnections(PageDoc* doc, std::string_view horse);

// The three note texts when the note flag is '1'; false when there are none.
bool AddHorseNotes(PageDoc* doc, std::string_view horse);

// The eight counter tables in three page rows, each closed with NewPageRow.
void AddPlacingCounterTables(PageDoc* doc, std::string_view horse);

// "成績" on a row of its own, then the past-race table (a heading row and
// one row per present past race) on the next row.
void AddPastRaceTable(PageDoc* doc, std::string_view horse);

// The columns of the past-race table: the 26 the page shows, then the
// workout column "調教", which it never shows.
std::span<const RunnerColumn> PastRaceColumns();
inline constexpr size_t kShownPastRaceColumns = 26;

}  // namespace ruv
