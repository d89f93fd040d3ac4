// The race card's heading table: the race heading in its first two rows,
// then the post time and extra text beside it, the pace and estimated times,
// the race forecast and the time records.
#include <array>

#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_card/race_card_fields.h"
#include "viewer/engine/pages/race_card/race_card_sections.h"
#include "viewer/engine/pages/shared/course_record_rows.h"
#include "viewer/engine/pages/shared/race_formatters.h"
#include "viewer/engine/pages/shared/race_heading.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

using F = DenmaRaceFields;

constexpr std::array<int32_t, 10> kColumnChars = {14, 4, 4, 12, 8, 8, 4, 8, 14, 4};
// Meeting and summary, pace, two record rows and an empty last row; one
// more for the race forecast and one for a G1 race's record row.
constexpr int32_t kRows = 6;
constexpr int32_t kLastColumn = 9;
constexpr int32_t kPaceRow = 2, kForecastRow = 3;
constexpr CourseRecordColumns kRecordColumns{.time = {1, 2},
                                             .horse = {3, 5},
                                             .weight = {6, 6},
                                             .jockey = {7, 7},
                                             .date = {8, 8},
                                             .last = {9, 9}};
constexpr int kNumberGroup = 30;  // a forecast number that stands for the rest of the field
constexpr int kHighestHorseNumber = 18;

// clang-format off
const ruv::TextTable& Words() {
  static const ruv::TextTable words{
      "発走 ", "ペース", "推定タイム", "良 ", "重 ", "展開予想", "【", "】", "(一団)"};
  return words;
}
// clang-format on
enum Word { kPostTime, kPace, kEstimatedTime, kGood, kHeavy, kForecast, kOpen, kClose, kGroup };

std::string WordText(Word word) { return std::string(Words().At(word)); }

std::string EstimatedTime(std::string_view race, Word going, size_t offset) {
  return WordText(going) + FormatRaceTime(ruv::FieldView(race, offset, F::kEstimatedWidth));
}

// "(一団)" for the rest of the field, "(%d)" of a horse number; empty for any
// other number (0 or blank is an unused slot).
std::string ForecastNumberText(int number) {
  if (number == kNumberGroup) return WordText(kGroup);
  if (number >= 1 && number <= kHighestHorseNumber) return "(" + std::to_string(number) + ")";
  return {};
}

void SetPostTimeCell(PageDoc* doc, PageTable* table, std::string_view race,
                     const RaceCardLayout& layout) {
  SetHeadingValue(
      doc, table, {0, 8, kLastColumn},
      WordText(kPostTime) + ruv::DisplayField(race, layout.post_time, F::kPostTimeWidth));
}

void SetRaceExtraCell(PageDoc* doc, PageTable* table, std::string_view race, size_t extra) {
  SetHeadingValue(doc, table, {1, 8, kLastColumn}, ruv::StoredField(race, extra, F::kExtraWidth));
}

void AddPaceRow(PageDoc* doc, PageTable* table, std::string_view race,
                const RaceCardLayout& layout) {
  SetHeadingLabel(doc, table, {kPaceRow, 0, 0}, Words().At(kPace));
  SetHeadingValue(doc, table, {kPaceRow, 1, 2}, PaceText(ruv::FieldByte(race, layout.pace)));
  SetHeadingLabel(doc, table, {kPaceRow, 3, 3}, Words().At(kEstimatedTime));
  SetHeadingValue(doc, table, {kPaceRow, 4, 4}, EstimatedTime(race, kGood, layout.estimated_good));
  SetHeadingValue(doc, table, {kPaceRow, 5, 5},
                  EstimatedTime(race, kHeavy, layout.estimated_heavy));
  if (layout.extra) SetHeadingValue(doc, table, {kPaceRow, 6, kLastColumn}, " ");
}

void AddRaceForecastRow(PageDoc* doc, PageTable* table, std::string_view race) {
  SetHeadingLabel(doc, table, {kForecastRow, 0, 0}, Words().At(kForecast));
  SetHeadingValue(doc, table, {kForecastRow, 1, kLastColumn}, FormatRaceForecast(race));
}

}  // namespace

std::string FormatRaceForecast(std::string_view race) {
  std::string text;
  bool any_number = false;
  for (size_t g = 0; g < F::kForecastGroups; ++g) {
    const size_t group = F::kForecast + g * F::kForecastGroupSize;
    text +=
        WordText(kOpen) + ruv::StoredField(race, group, F::kForecastLabelWidth) + WordText(kClose);
    for (size_t i = 0; i < F::kForecastNumbers; ++i) {
      const size_t offset = group + F::kForecastLabelWidth + i * F::kForecastNumberWidth;
      const std::string mark =
          ForecastNumberText(ruv::FieldToInt(race, offset, F::kForecastNumberWidth));
      text += mark;
      any_number = any_number || !mark.empty();
    }
  }
  return any_number ? text : std::string();
}

PageTable* AddRaceCardHeading(PageDoc* doc, std::string_view race, const RaceCardLayout& layout) {
  const RaceHeadingFields& fields = layout.heading;
  const bool g1 = RaceGradeByte(race, fields) == '0';
  const int32_t forecast_rows = layout.forecast ? 1 : 0;
  PageTable* table =
      NewPageTable(doc, HeadingFont(), kRows + forecast_rows + (g1 ? 1 : 0), kColumnChars);
  if (table == nullptr) return nullptr;
  SetMeetingCell(doc, table, race, fields, layout.placement);
  SetRaceTitleCell(doc, table, race, fields, layout.placement, layout.grade_marks());
  SetPostTimeCell(doc, table, race, layout);
  SetRaceSummaryCell(doc, table, race, fields, layout.placement);
  if (layout.extra) SetRaceExtraCell(doc, table, race, *layout.extra);
  AddPaceRow(doc, table, race, layout);
  if (layout.forecast) AddRaceForecastRow(doc, table, race);
  SetCourseRecordRows(doc, table, race, layout.records, kRecordColumns,
                      kPaceRow + 1 + forecast_rows, g1);
  return table;
}

}  // namespace ruv
