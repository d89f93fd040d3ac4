// The race card's runner table: 29 columns, described once in column order
// by their headings, widths and renderers. The first nine cells of a runner
// sit on its frame colour; the forecasts, speed indexes, rotation marks,
// place-course counters and rest reason on white.
#include <vector>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_card/race_card_columns.h"
#include "viewer/engine/pages/race_card/race_card_fields.h"
#include "viewer/engine/pages/race_card/race_card_sections.h"
#include "viewer/engine/pages/shared/race_formatters.h"
#include "viewer/engine/pages/shared/runner_table.h"
#include "viewer/engine/pages/shared/runner_texts.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

using F = DenmaRunnerFields;

constexpr PageColourName kForecastTextColour = PageColourName::kDarkGrey,
                         kHeadingTextColour = PageColourName::kBlack;

// Drops leading zeros, so a stored "05" shows as "5".
std::string Number(std::string_view runner, size_t offset, size_t width) {
  return std::to_string(FieldToInt(runner, offset, width));
}

// The frame, horse number, age and weight carried: "%d" of a digit field.
template <size_t kOffset, size_t kWidth>
void RenderNumberInFrame(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                         int32_t row) {
  // The offset and width are template arguments, so each column's renderer is a plain function
  // with the shared renderer signature.
  SetFrameCell(doc, table, runner, column, row, Number(runner, kOffset, kWidth),
               CellAlign::kCentre);
}

}  // namespace

// The one-digit frame field picks the background, so all of a runner's frame-coloured cells share
// one colour even when drawn by different renderers.
void SetFrameCell(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                  int32_t row, std::string_view text, CellAlign align) {
  SetFrameColourCell(doc, table, FieldToInt(runner, F::kFrame, 1), column, row, text, align);
}

void RenderFrame(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                 int32_t row) {
  // The frame digit is both the colour key and the text shown.
  RenderNumberInFrame<F::kFrame, 1>(doc, table, runner, column, row);
}

void RenderHorseNumber(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                       int32_t row) {
  RenderNumberInFrame<F::kNumber, F::kNumberWidth>(doc, table, runner, column, row);
}

void RenderAge(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
               int32_t row) {
  RenderNumberInFrame<F::kAge, F::kAgeWidth>(doc, table, runner, column, row);
}

void RenderWeight(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                  int32_t row) {
  RenderNumberInFrame<F::kWeight, F::kWeightWidth>(doc, table, runner, column, row);
}

void RenderName(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                int32_t row) {
  // The name and the blinkers byte are combined into one cell text.
  const std::string name = HorseNameText(ruv::FieldView(runner, F::kName, F::kNameWidth),
                                         FieldByte(runner, F::kBlinkers));
  SetFrameCell(doc, table, runner, column, row, name, CellAlign::kLeft);
}

void RenderSex(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
               int32_t row) {
  SetFrameCell(doc, table, runner, column, row, SexText(FieldByte(runner, F::kSex)),
               CellAlign::kCentre);
}

void RenderJockey(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                  int32_t row) {
  // The allowance byte, the jockey name and the jockey flag byte are combined into one cell text.
  const std::string jockey = JockeyText(FieldByte(runner, F::kAllowance),
                                        ruv::FieldView(runner, F::kJockey, F::kJockeyWidth),
                                        FieldByte(runner, F::kJockeyFlag));
  SetFrameCell(doc, table, runner, column, row, jockey, CellAlign::kLeft);
}

void RenderTrainer(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                   int32_t row) {
  SetFrameCell(doc, table, runner, column, row,
               ruv::DisplayField(runner, F::kTrainer, F::kTrainerWidth), CellAlign::kLeft);
}

// Shared so that another table can read a rating at a different offset. A rating of 0 or less
// leaves the cell empty but still on the frame colour. Other values go through FormatTenths, so
// the stored number counts tenths.
void RenderRatingAt(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                    int32_t row, size_t offset) {
  const int rating = FieldToInt(runner, offset, F::kRatingWidth);
  SetFrameCell(doc, table, runner, column, row, rating > 0 ? FormatTenths(rating) : "",
               CellAlign::kRight);
}

namespace {

void RenderRating(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                  int32_t row) {
  RenderRatingAt(doc, table, runner, column, row, F::kRating);
}

// The two forecast marks, on white.
template <size_t kOffset>
void RenderForecastMark(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                        int32_t row) {
  // Unlike the first nine columns, these sit on white whatever the frame, in the forecast text
  // colour.
  SetWhiteCell(doc, table, column, row, ForecastMarkText(FieldByte(runner, kOffset)),
               CellAlign::kCentre, PageColour(kForecastTextColour));
}

// Fills kSpeedIndexCount adjacent cells from `first_column`, one stored index each; its column
// entry spans that many table columns. A stored 0 leaves its cell empty.
void RenderSpeedIndexes(PageDoc* doc, PageTable* table, std::string_view runner,
                        int32_t first_column, int32_t row) {
  for (size_t i = 0; i < F::kSpeedIndexCount; ++i) {
    const int index =
        FieldToInt(runner, F::kSpeedIndex + i * F::kSpeedIndexWidth, F::kSpeedIndexWidth);
    SetWhiteCell(doc, table, first_column + int32_t(i), row, index == 0 ? "" : FormatTenths(index),
                 CellAlign::kRight);
  }
}

const ruv::TextTable& RotationTexts() {
  static const ruv::TextTable texts{"・"};
  return texts;
}

// "・" for a blank mark, the two bytes as stored when they read as 0 (a
// mark that is not a number), else the number.
std::string RotationText(std::string_view runner, size_t offset) {
  // Checks the first byte before parsing, because a blank mark must show "・" and not the stored
  // blanks.
  if (FieldByte(runner, offset) == ' ') return std::string(RotationTexts().At(0));
  const int value = FieldToInt(runner, offset, F::kRotationWidth);
  // A non-blank field that parses to 0 is not a number, so its two bytes are shown as stored. A
  // numeric field such as "03" shows as "3".
  if (value == 0) return ruv::StoredField(runner, offset, F::kRotationWidth);
  return std::to_string(value);
}

void RenderRotation(PageDoc* doc, PageTable* table, std::string_view runner, int32_t first_column,
                    int32_t row) {
  // Each mark is kRotationWidth bytes after the previous one and takes its own centred cell.
  for (size_t i = 0; i < F::kRotationCount; ++i) {
    SetWhiteCell(doc, table, first_column + int32_t(i), row,
                 RotationText(runner, F::kRotation + i * F::kRotationWidth), CellAlign::kCentre);
  }
}

void RenderPlaceCourse(PageDoc* doc, PageTable* table, std::string_view runner,
                       int32_t first_column, int32_t row) {
  // Unlike the speed indexes, a 0 counter is still written as "0".
  for (size_t i = 0; i < F::kPlaceCourseCount; ++i) {
    SetWhiteCell(doc, table, first_column + int32_t(i), row,
                 Number(runner, F::kPlaceCourse + i * F::kPlaceCourseWidth, F::kPlaceCourseWidth),
                 CellAlign::kCentre);
  }
}

// The rest reason gets the 60-character column.
void RenderRestReason(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                      int32_t row) {
  SetWhiteCell(doc, table, column, row,
               ruv::DisplayField(runner, F::kRestReason, F::kRestReasonWidth), CellAlign::kLeft);
}

}  // namespace

// clang-format off
const RunnerColumnSet& RaceCardRunnerColumns() {
  // Entries are in table column order: heading, number of table columns spanned, width in
  // characters, renderer. An entry that spans several columns passes its renderer the first of
  // them. Changing a count or width here reshapes the whole table.
  static const RunnerColumnSet columns{
      {"枠", 1, 2, RenderFrame},
      {"馬", 1, 2, RenderHorseNumber},
      {"馬名", 1, 24, RenderName},
      {"性", 1, 2, RenderSex},
      {"年", 1, 2, RenderAge},
      {"斤量", 1, 4, RenderWeight},
      {"騎手", 1, 10, RenderJockey},
      {"厩舎", 1, 8, RenderTrainer},
      {"ﾚｲﾃｨﾝｸﾞ", 1, 7, RenderRating},
      {"予想", 1, 6, RenderForecastMark<F::kForecast>},
      {"予想２", 1, 6, RenderForecastMark<F::kSecondForecast>},
      {"スピード指数", int32_t(F::kSpeedIndexCount), 5, RenderSpeedIndexes},
      {"ローテーション", int32_t(F::kRotationCount), 2, RenderRotation},
      {"場所コース成績", int32_t(F::kPlaceCourseCount), 3, RenderPlaceCourse},
      {"休養理由", 1, 60, RenderRestReason},
  };
  return columns;
}
// clang-format on

void AddRunnerTable(PageDoc* doc, std::span<const std::string_view> runners,
                    const RunnerColumnSet& columns) {
  // The column set draws the headings and one row per runner.
  columns.AddTable(doc, runners, PageColour(kHeadingTextColour));
  // Ends the row so the next section starts on a fresh page row.
  NewPageRow(doc);
}

}  // namespace ruv
