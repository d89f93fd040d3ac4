// The race heading: the first two rows of the heading table that opens the
// race card, special-registration, race result and odds pages. Every page
// puts the meeting, title and summary cells in columns of its own, and reads
// its own record type through that type's RaceHeadingFields.
//
//   PageTable* heading = NewPageTable(doc, HeadingFont(), rows, widths);
//   SetMeetingCell(doc, heading, race, kDenmaRaceHeading, kRaceCardHeadingPlacement);
//   SetRaceTitleCell(doc, heading, race, kDenmaRaceHeading, kRaceCardHeadingPlacement,
//                    StandardGradeMarks());
//   SetRaceSummaryCell(doc, heading, race, kDenmaRaceHeading, kRaceCardHeadingPlacement);
//
// Heading cells share one style: the fixed-pitch Gothic at 9 points, text
// colour 18, left aligned, flat border; labels on colour 3, values on white.
// Like every cell setter they do nothing on a missing document or table.
#pragma once

#include <cstdint>
#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/pages/shared/race_heading_text.h"

namespace ruv {

// One cell of a table: a row and a run of columns, both inclusive.
struct TableCellSpan {
  int32_t row = 0;
  int32_t col_from = 0;
  int32_t col_to = 0;
};

// Where a page puts the three cells of its race heading.
struct RaceHeadingPlacement {
  TableCellSpan meeting;
  TableCellSpan title;
  TableCellSpan summary;
};

inline constexpr RaceHeadingPlacement kRaceCardHeadingPlacement{
    .meeting = {0, 0, 1}, .title = {0, 2, 7}, .summary = {1, 0, 7}};
inline constexpr RaceHeadingPlacement kTokHeadingPlacement{
    .meeting = {0, 0, 0}, .title = {0, 1, 1}, .summary = {1, 0, 1}};
inline constexpr RaceHeadingPlacement kResultHeadingPlacement{
    .meeting = {0, 0, 1}, .title = {0, 2, 12}, .summary = {1, 0, 12}};

// The font of the heading table and its cells.
PageFontHandle HeadingFont();

// A value cell (white) and a label cell (colour 3) in the heading style.
int SetHeadingValue(PageDoc* doc, PageTable* table, TableCellSpan cell, std::string_view text);
int SetHeadingLabel(PageDoc* doc, PageTable* table, TableCellSpan cell, std::string_view text);

// The three cells, at the page's placement (see race_heading_text.h).
int SetMeetingCell(PageDoc* doc, PageTable* table, std::string_view race,
                   const RaceHeadingFields& fields, const RaceHeadingPlacement& placement);
int SetRaceTitleCell(PageDoc* doc, PageTable* table, std::string_view race,
                     const RaceHeadingFields& fields, const RaceHeadingPlacement& placement,
                     const GradeMarks& marks);
int SetRaceSummaryCell(PageDoc* doc, PageTable* table, std::string_view race,
                       const RaceHeadingFields& fields, const RaceHeadingPlacement& placement);

}  // namespace ruv
