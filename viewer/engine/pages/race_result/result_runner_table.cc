// The race result's runner table: 25 columns, described once in column
// order by their headings, widths and renderers. The marks, frame, number,
// positions and name sit on the runner's frame colour; the rest on white.
#include <string>
#include <vector>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_result/race_result_fields.h"
#include "viewer/engine/pages/race_result/result_runner_table.h"
#include "viewer/engine/pages/shared/frame_colours.h"
#include "viewer/engine/pages/shared/runner_table.h"
#include "viewer/engine/pages/shared/runner_texts.h"
#include "viewer/engine/records/finish_texts.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

using F = ResultRunnerFields;

constexpr PageColourName kJockeyTextColour = PageColourName::kDarkGrey,
                         kHeadingTextColour = PageColourName::kDarkGrey;
// Passed to FrameColour so that a red corner position uses frame 3's colour.
constexpr int kRedFrame = 3;  // the frame colour of frame 3, used as a text colour

// clang-format off
struct Tables {
  // The path at the 4th corner, '0'..'4'.
  const TextTable paths{"最内", "内", "中", "外", "大外"};
  // The workout trend, '1'..'5'; blank and '0' are none.
  const TextTable trends{"", "一変", "平行", "下降", "良化", "下気"};
  // Body weight changes: none given, none at all.
  const TextTable weight_changes{"(***)", "(+-0)"};
};
// clang-format on

const Tables& Get() {
  // Built once on first use and shared by every renderer.
  static const Tables tables;
  return tables;
}

int Number(std::string_view runner, size_t offset, size_t width) {
  return FieldToInt(runner, offset, width);
}

// The runner's cells on its frame colour.
void SetFrameCell(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                  int32_t row, std::string_view text, CellAlign align) {
  // The frame is read as a single digit at kFrame, and it selects the colours of the cell.
  SetFrameColourCell(doc, table, Number(runner, F::kFrame, 1), column, row, text, align);
}

// The forecast marks under "本" and "出".
template <size_t kOffset>
void RenderMark(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                int32_t row) {
  // The template offset lets one function serve both mark columns: the main mark and the first
  // mark.
  SetFrameCell(doc, table, runner, column, row, ForecastMarkText(FieldByte(runner, kOffset)),
               CellAlign::kCentre);
}

void RenderFrame(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                 int32_t row) {
  SetFrameCell(doc, table, runner, column, row, std::to_string(Number(runner, F::kFrame, 1)),
               CellAlign::kCentre);
}

// "%d" of the horse number, "%d(%d)" when a second number is given and differs.
void RenderHorseNumber(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                       int32_t row) {
  const int number = Number(runner, F::kNumber, F::kNumberWidth);
  std::string text = std::to_string(number);
  // The second number is shown only when its field is not blank and it differs from the number.
  // Number 5 with second 12 gives "5(12)"; with second 5 it gives "5".
  if (!IsBlankField(runner, F::kSecondNumber, F::kNumberWidth)) {
    const int second = Number(runner, F::kSecondNumber, F::kNumberWidth);
    if (second != number) text += "(" + std::to_string(second) + ")";
  }
  SetFrameCell(doc, table, runner, column, row, text, CellAlign::kCentre);
}

// The finishing (確) or arrival (入) position, or what kept the runner from one.
template <size_t kOffset>
void RenderPosition(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                    int32_t row) {
  // kOffset is kFinish for the 確 column and kArrival for the 入 column. Both columns pass the same
  // result code.
  const std::string text = FinishText(Number(runner, kOffset, F::kPositionWidth),
                                      Number(runner, F::kResultCode, F::kPositionWidth));
  SetFrameCell(doc, table, runner, column, row, text, CellAlign::kCentre);
}

void RenderName(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                int32_t row) {
  // The blinkers byte is handed to HorseNameText together with the name.
  const std::string name =
      HorseNameText(FieldView(runner, F::kName, F::kNameWidth), FieldByte(runner, F::kBlinkers));
  SetFrameCell(doc, table, runner, column, row, name, CellAlign::kLeft);
}

void RenderSex(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
               int32_t row) {
  SetWhiteCell(doc, table, column, row, SexText(FieldByte(runner, F::kSex)), CellAlign::kCentre);
}

// The meeting year less the year of birth; nothing without a year of birth.
void RenderAge(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
               int32_t row) {
  std::string text;
  // A blank birth year leaves the cell empty rather than showing the meeting year. Year 45 with
  // birth year 42 gives "3".
  if (!IsBlankField(runner, F::kBirthYear, F::kBirthYearWidth)) {
    text = std::to_string(Number(runner, F::kYear, F::kYearWidth) -
                          Number(runner, F::kBirthYear, F::kBirthYearWidth));
  }
  SetWhiteCell(doc, table, column, row, text, CellAlign::kCentre);
}

// "%d" of a digit field, in the runner colour on white.
template <size_t kOffset, size_t kWidth, CellAlign kAlign>
void RenderNumber(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                  int32_t row) {
  // Printed without padding. The alignment comes from the template: centre for weight and time,
  // right for the rest.
  SetWhiteCell(doc, table, column, row, std::to_string(Number(runner, kOffset, kWidth)), kAlign);
}

void RenderJockey(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                  int32_t row) {
  const std::string jockey = JockeyText(FieldByte(runner, F::kAllowance),
                                        FieldView(runner, F::kJockey, F::kJockeyWidth), ' ');
  // The jockey alone is drawn in kJockeyTextColour; the other white cells use the default text
  // colour.
  SetWhiteCell(doc, table, column, row, jockey, CellAlign::kLeft, PageColour(kJockeyTextColour));
}

void RenderSpeedIndex(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                      int32_t row) {
  const int index = Number(runner, F::kSpeedIndex, F::kSpeedIndexWidth);
  // An index of 0, which a blank field also reads as, shows as "-".
  SetWhiteCell(doc, table, column, row, index == 0 ? "-" : std::to_string(index),
               CellAlign::kRight);
}

void RenderMargin(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                  int32_t row) {
  const std::string margin = MarginText(Number(runner, F::kMarginLengths, F::kMarginLengthsWidth),
                                        FieldByte(runner, F::kMarginCode));
  SetWhiteCell(doc, table, column, row, margin, CellAlign::kCentre);
}

// The position at corner `kCorner` (2nd, back straight, 3rd, 4th).
template <size_t kCorner>
void RenderCorner(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                  int32_t row) {
  const CornerPosition position =
      CornerPositionText(Number(runner, F::kCorner + kCorner * F::kCornerWidth, F::kCornerWidth));
  SetWhiteCell(doc, table, column, row, position.text, CellAlign::kRight,
               position.red ? FrameColour(kRedFrame) : RunnerTextColour());
}

void RenderFourthCornerPath(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                            int32_t row) {
  // The path byte is taken as a digit '0' to '4'.
  SetWhiteCell(doc, table, column, row,
               Get().paths.AtDigit(FieldByte(runner, F::kFourthCornerPath)), CellAlign::kLeft);
}

// w(+12) as stored, w(***) without a change given, w(+-0) for none ("000").
void RenderBodyWeight(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                      int32_t row) {
  std::string text = std::to_string(Number(runner, F::kBodyWeight, F::kBodyWeightWidth));
  const std::string change = DisplayField(runner, F::kWeightChange, F::kWeightChangeWidth);
  // An empty change, as DisplayField returns it, means no change was given.
  if (change.empty()) {
    text += Get().weight_changes.At(0);
  } else if (change == "000") {
    text += Get().weight_changes.At(1);
  } else {
    // Pads the change on the left to kWeightChangeWidth. With a width of 3, the change "+4" gives
    // "( +4)".
    text += "(" + std::string(F::kWeightChangeWidth - change.size(), ' ') + change + ")";
  }
  SetWhiteCell(doc, table, column, row, text, CellAlign::kRight);
}

void RenderWorkoutTrend(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                        int32_t row) {
  // Trend entry 0 is empty, so a '0' trend shows nothing.
  SetWhiteCell(doc, table, column, row, Get().trends.AtDigit(FieldByte(runner, F::kWorkoutTrend)),
               CellAlign::kLeft);
}

// Shorthand alignments for the column list below.
constexpr CellAlign kC = CellAlign::kCentre, kR = CellAlign::kRight;

// clang-format off
const RunnerColumnSet& Columns() {
  // Each entry holds the heading, a 1, the width in characters and the renderer, in column order:
  // 25 columns.
  static const RunnerColumnSet columns{
      {"本", 1, 2, RenderMark<F::kMainMark>},
      {"出", 1, 2, RenderMark<F::kFirstMark>},
      {"枠", 1, 2, RenderFrame},
      {"馬番", 1, 6, RenderHorseNumber},
      {"確", 1, 2, RenderPosition<F::kFinish>},
      {"入", 1, 2, RenderPosition<F::kArrival>},
      {"馬名", 1, 20, RenderName},
      {"性", 1, 2, RenderSex},
      {"年", 1, 2, RenderAge},
      {"斤量", 1, 4, RenderNumber<F::kWeight, F::kWeightWidth, kC>},
      {"騎手", 1, 10, RenderJockey},
      {"ﾀｲﾑ", 1, 4, RenderNumber<F::kTime, F::kTimeWidth, kC>},
      {"SI", 1, 4, RenderSpeedIndex},
      {"着差", 1, 6, RenderMargin},
      {"２", 1, 4, RenderCorner<0>},
      {"向", 1, 4, RenderCorner<1>},
      {"３", 1, 4, RenderCorner<2>},
      {"４", 1, 4, RenderCorner<3>},
      {"前3F", 1, 4, RenderNumber<F::kFirst3F, F::k3FWidth, kR>},
      {"後3F", 1, 4, RenderNumber<F::kLast3F, F::k3FWidth, kR>},
      {"４角", 1, 4, RenderFourthCornerPath},
      {"人気", 1, 4, RenderNumber<F::kPopularity, F::kPopularityWidth, kR>},
      {"ｵｯｽﾞ", 1, 4, RenderNumber<F::kOdds, F::kOddsWidth, kR>},
      {"馬体重", 1, 10, RenderBodyWeight},
      {"調教", 1, 4, RenderWorkoutTrend},
  };
  return columns;
}
// clang-format on

}  // namespace

PageTable* AddResultRunnerTable(PageDoc* doc, MutableRecordSpan runners) {
  // Sorts in place in the caller's block before any row is drawn, so the table and everything
  // shown after it use finishing order.
  SortResultRunners(runners);
  std::vector<std::string_view> records;
  records.reserve(runners.size());
  // One view per sorted record, in the sorted order, so the table rows follow finishing order.
  for (size_t i = 0; i < runners.size(); ++i) records.push_back(runners[i]);
  PageTable* table = Columns().AddTable(doc, records, PageColour(kHeadingTextColour));
  // Moves on to a new row after the table.
  NewPageRow(doc);
  return table;
}

}  // namespace ruv
