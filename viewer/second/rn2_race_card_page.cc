// Vistrok's race card page and its 10-column runner table.
#include "viewer/second/rn2_race_card_page.h"

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/pages/race_card/race_card_columns.h"
#include "viewer/engine/pages/race_card/race_card_fields.h"
#include "viewer/engine/pages/race_card/race_card_sections.h"
#include "viewer/engine/pages/shared/runner_table.h"
#include "viewer/engine/pages/shared/runner_texts.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/second/rn2_race_card_fields.h"

namespace ruv::rn2 {
namespace {

// First renderer of RaceCardRunnerColumns: it reads the runner record's single byte at
// DenmaRunnerFields::kForecast and writes the mark text for that byte into the frame cell,
// centred.
void RenderForecastInFrame(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                           int32_t row) {
  SetFrameCell(doc, table, runner, column, row,
               ForecastMarkText(FieldByte(runner, DenmaRunnerFields::kForecast)),
               CellAlign::kCentre);
}

// Fixes RenderRatingAt's offset at kRunnerRating (705), so the rating column fits the column
// renderer signature. The per-horse grid's rating in kRaceCardLayout reads the same offset.
void RenderRating(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                  int32_t row) {
  RenderRatingAt(doc, table, runner, column, row, kRunnerRating);
}

}  // namespace

// clang-format off
const TextTable& PastRaceGradeMarks() {
  // The function-local static is built on the first call and shared after that. This lets
  // kRaceCardLayout hold a pointer to this function before any table exists. The seven texts are
  // "ＯＰ", then the three G grades, then the three jump grades.
  static const TextTable marks{"ＯＰ", "ＧⅠ", "ＧⅡ", "ＧⅢ", "JG１", "JG２", "JG３"};
  return marks;
}

const RunnerColumnSet& RaceCardRunnerColumns() {
  // Built once on the first call, like the grade marks. Row order is the column order from the
  // header: the forecast mark, then 枠 to ﾚｲﾃｨﾝｸﾞ. The first and last rows use this file's two
  // adapters.
  static const RunnerColumnSet columns{
      {"予", 1, 2, RenderForecastInFrame},
      {"枠", 1, 2, RenderFrame},
      {"馬", 1, 2, RenderHorseNumber},
      {"馬名", 1, 24, RenderName},
      {"性", 1, 2, RenderSex},
      {"年", 1, 2, RenderAge},
      {"斤量", 1, 4, RenderWeight},
      {"騎手", 1, 10, RenderJockey},
      {"厩舎", 1, 8, RenderTrainer},
      {"ﾚｲﾃｨﾝｸﾞ", 1, 7, RenderRating},
  };
  return columns;
}
// clang-format on

PageDocPtr BuildRaceCardPage(std::string_view race, const RecordSpan& runners,
                             const RecordSpan& horses) {
  // All the work is done by BuildRaceCardPageOf with kRaceCardLayout. That call chooses between
  // the per-horse grid and the 10-column table, and returns null for an empty race record.
  return BuildRaceCardPageOf(race, runners, horses, kRaceCardLayout);
}

}  // namespace ruv::rn2
