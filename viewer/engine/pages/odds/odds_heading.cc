// The odds page's heading table: the race heading in two rows.
#include <algorithm>
#include <array>

#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/odds/frame_allocation.h"
#include "viewer/engine/pages/odds/odds_sections.h"
#include "viewer/engine/pages/shared/race_heading.h"
#include "viewer/engine/records/record_text.h"

namespace ruv {
namespace {

// Two rows of two columns, 16 and 66 characters wide.
constexpr std::array<int32_t, 2> kColumnChars = {16, 66};
constexpr int32_t kRows = 2;
constexpr RaceHeadingPlacement kOddsHeadingPlacement{
    .meeting = {0, 0, 0}, .title = {0, 1, 1}, .summary = {1, 0, 1}};

}  // namespace

int OddsRunnerCount(std::string_view odds, const RaceHeadingFields& fields) {
  // Clamping keeps the count within 0 to 18, the size of the runner matrices; for example, a count
  // of 20 gives 18 and -1 gives 0.
  return std::clamp(RaceRunnerCount(odds, fields), 0, kMostRunners);
}

std::string FormatOddsRaceTitle(std::string_view odds, const RaceHeadingFields& fields,
                                const GradeMarks& marks) {
  const std::string name = ruv::DisplayField(odds, fields.name, RaceHeadingWidths::kName);
  std::string title = FormatEdition(odds, fields) + name;
  // The grade mark is appended only after a non-empty name, so a race without a name shows just
  // its edition.
  if (!name.empty()) title += FormatGradeMark(odds, fields, marks);
  return title;
}

PageTable* AddOddsHeading(PageDoc* doc, std::string_view odds, const RaceHeadingFields& fields,
                          const GradeMarks& marks) {
  PageTable* table = NewPageTable(doc, HeadingFont(), kRows, kColumnChars);
  // With no table, nothing is filled in and null is returned, so callers must check the result
  // before using it.
  if (table == nullptr) return nullptr;
  SetMeetingCell(doc, table, odds, fields, kOddsHeadingPlacement);
  SetHeadingValue(doc, table, kOddsHeadingPlacement.title,
                  FormatOddsRaceTitle(odds, fields, marks));
  SetRaceSummaryCell(doc, table, odds, fields, kOddsHeadingPlacement);
  return table;
}

}  // namespace ruv
