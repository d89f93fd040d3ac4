// The race result's heading table: the race heading in its first two rows,
// then the pace, estimated times, going and weather, the time records, the
// lap times and one row per corner-order line.
#include <array>

#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_result/race_result_fields.h"
#include "viewer/engine/pages/race_result/race_result_sections.h"
#include "viewer/engine/pages/shared/course_record_rows.h"
#include "viewer/engine/pages/shared/race_formatters.h"
#include "viewer/engine/pages/shared/race_heading.h"
#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

using F = ResultRaceFields;

// Widths of the 13 columns in characters, 80 in all. The pace row spreads its cells over them: for
// example, the going label covers columns 6 to 7 and the weather value covers 11 to kLastColumn.
constexpr std::array<int32_t, 13> kColumnChars = {14, 8, 14, 8, 6, 2, 2, 6, 2, 4, 8, 2, 4};
constexpr int32_t kRows = 7;  // one more for a G1 race's record row, one per corner line
constexpr int32_t kLastColumn = 12;
constexpr int32_t kPaceRow = 2, kFirstRecordRow = 3, kLapRow = 5;  // laps: one lower for a G1
// Column spans of the time-record cells handed to SetCourseRecordRows: the horse takes columns 2
// to 4, the date 9 to 11, and the last cell column 12 alone.
constexpr CourseRecordColumns kRecordColumns{.time = {1, 1},
                                             .horse = {2, 4},
                                             .weight = {5, 6},
                                             .jockey = {7, 8},
                                             .date = {9, 11},
                                             .last = {12, 12}};

// clang-format off
struct Tables {
  // Indexed by the Word enum below, so the order must match it: WordText(kGoing) reads entry 4,
  // "馬場状態". The trailing space in "良 " and "重 " separates the going word from the time that
  // EstimatedTime appends.
  const TextTable words{"ペース", "推定タイム", "良 ", "重 ", "馬場状態", "天気", "ラップタイム"};
  // Weather '0'..'6'.
  const TextTable weather{"晴", "曇", "雨", "小雨", "雪", "風", "小雪"};
  // Corner-order lines: the lap prefix '0'..'4', then the place by code 0..13.
  const TextTable corner_laps{"", "逆", "１周", "逆１周", "２周"};
  // The 14 places, codes 0 to 13. CornerLabel indexes this directly with the number read from the
  // line.
  const TextTable corner_places{"Ｓ前", "向正面", "２角", "３角", "４角", "タスキ", "バンケット",
                                "水濠", "大竹柵", "大土塁", "赤レンガ", "発馬", "１角", "大いけ垣"};
};
// clang-format on
enum Word { kPace, kEstimatedTime, kGood, kHeavy, kGoing, kWeather, kLaps };

// Built once on first use and shared by every call in this file.
const Tables& Get() {
  static const Tables tables;
  return tables;
}

std::string_view WordText(Word word) { return Get().words.At(word); }

size_t CornerLine(const ResultRaceLayout& layout, size_t k) {
  return layout.corner_line + k * F::kCornerLineSize;
}

// The good and heavy estimates differ only in their going prefix and their offset. Each one reads
// kEstimatedWidth bytes as a race time.
std::string EstimatedTime(std::string_view race, Word going, size_t offset) {
  return std::string(WordText(going)) + FormatRaceTime(FieldView(race, offset, F::kEstimatedWidth));
}

// The spans {row, first, last} run from column 0 to kLastColumn with no gap, so every column of
// the pace row gets a cell.
void AddResultPaceRow(PageDoc* doc, PageTable* table, std::string_view race,
                      const ResultRaceLayout& layout) {
  SetHeadingLabel(doc, table, {kPaceRow, 0, 0}, WordText(kPace));
  SetHeadingValue(doc, table, {kPaceRow, 1, 1}, PaceText(FieldByte(race, layout.pace)));
  SetHeadingLabel(doc, table, {kPaceRow, 2, 2}, WordText(kEstimatedTime));
  SetHeadingValue(doc, table, {kPaceRow, 3, 3}, EstimatedTime(race, kGood, layout.estimated_good));
  SetHeadingValue(doc, table, {kPaceRow, 4, 5},
                  EstimatedTime(race, kHeavy, layout.estimated_heavy));
  SetHeadingLabel(doc, table, {kPaceRow, 6, 7}, WordText(kGoing));
  SetHeadingValue(doc, table, {kPaceRow, 8, 9}, GoingName(FieldByte(race, layout.going)));
  SetHeadingLabel(doc, table, {kPaceRow, 10, 10}, WordText(kWeather));
  // The weather byte is taken as a digit '0' to '6' that selects the weather word.
  SetHeadingValue(doc, table, {kPaceRow, 11, kLastColumn},
                  Get().weather.AtDigit(FieldByte(race, layout.weather)));
}

// The lap prefix and the place of corner-order line k ("逆１周３角").
std::string CornerLabel(std::string_view race, const ResultRaceLayout& layout, size_t k) {
  const size_t line = CornerLine(layout, k);
  // The place is read as a number of kCornerPositionWidth digits and used directly as the index
  // into corner_places.
  const int place = FieldToInt(race, line + F::kCornerPosition, F::kCornerPositionWidth);
  // The lap digit picks the prefix. For example, lap byte '3' with place 3 gives "逆１周" + "３角".
  return std::string(Get().corner_laps.AtDigit(FieldByte(race, line + F::kCornerLap))) +
         std::string(Get().corner_places.At(size_t(place)));
}

// The corner lines take the rows directly below lap_row. AddResultHeading must therefore size the
// table with the same count of corner lines.
void AddLapAndCornerRows(PageDoc* doc, PageTable* table, std::string_view race,
                         const ResultRaceLayout& layout, int32_t lap_row) {
  SetHeadingLabel(doc, table, {lap_row, 0, 0}, WordText(kLaps));
  SetHeadingValue(doc, table, {lap_row, 1, kLastColumn}, FormatLapText(race, layout));
  // This recount reads the same race bytes as the one in AddResultHeading, so it matches the rows
  // the table was made with.
  const int lines = CountCornerLines(race, layout);
  for (int k = 0; k < lines; ++k) {
    const int32_t row = lap_row + 1 + k;
    SetHeadingLabel(doc, table, {row, 0, 0}, CornerLabel(race, layout, size_t(k)));
    SetHeadingValue(
        doc, table, {row, 1, kLastColumn},
        DisplayField(race, CornerLine(layout, size_t(k)) + F::kCornerOrder, F::kCornerOrderWidth));
  }
}

}  // namespace

// Stops at the first line whose order field starts with a blank, or after kCornerLineCount lines.
// A filled line after a blank one is not counted.
int CountCornerLines(std::string_view race, const ResultRaceLayout& layout) {
  int lines = 0;
  while (size_t(lines) < F::kCornerLineCount &&
         FieldByte(race, CornerLine(layout, size_t(lines)) + F::kCornerOrder) != ' ') {
    ++lines;
  }
  return lines;
}

// Reads up to kLapCount fields of kLapWidth digits from layout.lap. The first lap that reads as 0
// ends the list, and the laps after it are dropped.
std::string FormatLapText(std::string_view race, const ResultRaceLayout& layout) {
  std::string text;
  for (size_t i = 0; i < F::kLapCount; ++i) {
    const int lap = FieldToInt(race, layout.lap + i * F::kLapWidth, F::kLapWidth);
    if (lap == 0) break;
    // The "-" goes only before the second and later laps, so the text never starts with one.
    if (!text.empty()) text += "-";
    text += FormatTenthsWidth4(lap);
  }
  return text;
}

PageTable* AddResultHeading(PageDoc* doc, std::string_view race, const ResultRaceLayout& layout) {
  const RaceHeadingFields& fields = layout.heading;
  // The race counts as G1 only when the grade byte is '0'. A G1 race gets an extra record row,
  // which pushes the laps down one row.
  const bool g1 = RaceGradeByte(race, fields) == '0';
  const int32_t lap_row = kLapRow + (g1 ? 1 : 0);
  // Rows are 7, plus 1 for G1, plus the corner lines. A G1 race with 4 corner lines gets 12 rows:
  // laps on row 6, corners on rows 7 to 10, and row 11 left empty.
  PageTable* table = NewPageTable(
      doc, HeadingFont(), kRows + (g1 ? 1 : 0) + CountCornerLines(race, layout), kColumnChars);
  // On failure nothing is filled. BuildResultPageBody treats nullptr as a failed page.
  if (table == nullptr) return nullptr;
  SetMeetingCell(doc, table, race, fields, kResultHeadingPlacement);
  SetRaceTitleCell(doc, table, race, fields, kResultHeadingPlacement, layout.grade_marks());
  SetRaceSummaryCell(doc, table, race, fields, kResultHeadingPlacement);
  AddResultPaceRow(doc, table, race, layout);
  // Record rows start at row 3. g1 tells the record rows to add the extra row that the G1 table
  // has room for.
  SetCourseRecordRows(doc, table, race, layout.records, kRecordColumns, kFirstRecordRow, g1);
  AddLapAndCornerRows(doc, table, race, layout, lap_row);
  return table;
}

}  // namespace ruv
