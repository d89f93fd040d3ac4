// The heading cell style and the three race heading cells.
#include "viewer/engine/pages/shared/race_heading.h"

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"

namespace ruv {
namespace {

// The heading style: one text colour for every heading cell, with only the background telling
// labels from values.
constexpr PageColourName kHeadingTextColour = PageColourName::kDarkGrey;
constexpr PageColourName kValueBackground = PageColourName::kWhite;
constexpr PageColourName kLabelBackground = PageColourName::kSilver;

// Every heading cell goes through here, so font, text colour, left alignment and flat border stay
// the same everywhere. The span's columns and row are passed in SetTableCellSpan's order (from,
// to, row), and the setter's result is returned unchanged.
int SetHeadingCell(PageDoc* doc, PageTable* table, TableCellSpan cell, PageColourName background,
                   std::string_view text) {
  return SetTableCellSpan(doc, table, HeadingFont(), PageColour(kHeadingTextColour),
                          PageColour(background), cell.col_from, cell.col_to, cell.row,
                          int32_t(CellAlign::kLeft), kBorderFlat, text);
}

}  // namespace

// The same PageFont arguments as RunnerFont, so heading and runner tables share one font.
PageFontHandle HeadingFont() { return PageFont(1, 0, 0, 1); }

int SetHeadingValue(PageDoc* doc, PageTable* table, TableCellSpan cell, std::string_view text) {
  return SetHeadingCell(doc, table, cell, kValueBackground, text);
}

int SetHeadingLabel(PageDoc* doc, PageTable* table, TableCellSpan cell, std::string_view text) {
  return SetHeadingCell(doc, table, cell, kLabelBackground, text);
}

// The meeting text goes into the page's own meeting span; the caller's placement is the only thing
// that differs between pages.
int SetMeetingCell(PageDoc* doc, PageTable* table, std::string_view race,
                   const RaceHeadingFields& fields, const RaceHeadingPlacement& placement) {
  return SetHeadingValue(doc, table, placement.meeting, FormatMeeting(race, fields));
}

// The grade marks come from the caller, so the result page can pass ResultGradeMarks and the other
// pages StandardGradeMarks.
int SetRaceTitleCell(PageDoc* doc, PageTable* table, std::string_view race,
                     const RaceHeadingFields& fields, const RaceHeadingPlacement& placement,
                     const GradeMarks& marks) {
  return SetHeadingValue(doc, table, placement.title, FormatRaceTitle(race, fields, marks));
}

// The summary usually spans the full width of the second row, as in every shown placement.
int SetRaceSummaryCell(PageDoc* doc, PageTable* table, std::string_view race,
                       const RaceHeadingFields& fields, const RaceHeadingPlacement& placement) {
  return SetHeadingValue(doc, table, placement.summary, FormatRaceSummary(race, fields));
}

}  // namespace ruv
