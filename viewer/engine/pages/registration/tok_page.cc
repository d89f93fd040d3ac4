// The special-registration page: the two-row race heading, then the horse
// table, its seven columns described once in column order.
#include "viewer/engine/pages/registration/tok_page.h"

#include <array>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_card/race_card_fields.h"
#include "viewer/engine/pages/shared/race_heading.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/pages/shared/runner_table.h"
#include "viewer/engine/pages/shared/runner_texts.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"

namespace ruv {
namespace {

// A horse record (ruv_tok2) keeps the fields the page reads where the race
// card's runner record keeps them.
using F = DenmaRunnerFields;

// The heading table has two rows and two columns, 18 and 66 characters wide.
constexpr std::array<int32_t, 2> kHeadingChars = {18, 66};
constexpr int32_t kHeadingRows = 2;
// Names and other text cells use the dark grey colour, which is also passed as the runner table's
// colour in BuildTokPageOf; numbers and codes use black.
constexpr PageColourName kLabelTextColour = PageColourName::kDarkGrey,
                         kNumberTextColour = PageColourName::kBlack;

// Names are left aligned in colour 18, numbers and codes centred in 19.
void SetTextCell(PageDoc* doc, PageTable* table, int32_t column, int32_t row,
                 std::string_view text) {
  SetWhiteCell(doc, table, column, row, text, CellAlign::kLeft, PageColour(kLabelTextColour));
}

void SetCodeCell(PageDoc* doc, PageTable* table, int32_t column, int32_t row,
                 std::string_view text) {
  SetWhiteCell(doc, table, column, row, text, CellAlign::kCentre, PageColour(kNumberTextColour));
}

// The horses are numbered by their place in the table, whatever the record holds.
void RenderRowNumber(PageDoc* doc, PageTable* table, std::string_view, int32_t column,
                     int32_t row) {
  // The record is not read. The number shown is the table row index that the column set passes in.
  SetCodeCell(doc, table, column, row, std::to_string(row));
}

// The age and the weight carried: "%d" of a digit field.
template <size_t kOffset, size_t kWidth>
void RenderNumber(PageDoc* doc, PageTable* table, std::string_view horse, int32_t column,
                  int32_t row) {
  // The digit field goes through FieldToInt and then std::to_string, so leading zeros are dropped;
  // for example, "055" shows as 55.
  SetCodeCell(doc, table, column, row, std::to_string(FieldToInt(horse, kOffset, kWidth)));
}

void RenderName(PageDoc* doc, PageTable* table, std::string_view horse, int32_t column,
                int32_t row) {
  // The blinkers byte goes to HorseNameText along with the name field.
  SetTextCell(
      doc, table, column, row,
      HorseNameText(FieldView(horse, F::kName, F::kNameWidth), FieldByte(horse, F::kBlinkers)));
}

void RenderSex(PageDoc* doc, PageTable* table, std::string_view horse, int32_t column,
               int32_t row) {
  SetCodeCell(doc, table, column, row, SexText(FieldByte(horse, F::kSex)));
}

void RenderJockey(PageDoc* doc, PageTable* table, std::string_view horse, int32_t column,
                  int32_t row) {
  // JockeyText builds the cell from three fields: the allowance byte, the jockey's name field and
  // the jockey flag byte.
  SetTextCell(
      doc, table, column, row,
      JockeyText(FieldByte(horse, F::kAllowance), FieldView(horse, F::kJockey, F::kJockeyWidth),
                 FieldByte(horse, F::kJockeyFlag)));
}

void RenderTrainer(PageDoc* doc, PageTable* table, std::string_view horse, int32_t column,
                   int32_t row) {
  SetTextCell(doc, table, column, row, DisplayField(horse, F::kTrainer, F::kTrainerWidth));
}

// clang-format off
const RunnerColumnSet& Columns() {
  // The set is built once, on first use. Its entries are in column order, and each holds the
  // heading, a width in characters (24 for the name, 8 each for jockey and trainer) and the
  // renderer called for every horse row.
  static const RunnerColumnSet columns{
      {"No", 1, 2, RenderRowNumber},
      {"馬名", 1, 24, RenderName},
      {"性", 1, 2, RenderSex},
      {"年", 1, 2, RenderNumber<F::kAge, F::kAgeWidth>},
      {"斤量", 1, 4, RenderNumber<F::kWeight, F::kWeightWidth>},
      {"騎手", 1, 8, RenderJockey},
      {"厩舎", 1, 8, RenderTrainer},
  };
  return columns;
}
// clang-format on

PageTable* AddTokHeading(PageDoc* doc, std::string_view race, const RaceHeadingFields& fields,
                         const GradeMarks& marks) {
  // When the table cannot be made, nullptr is returned before any cell is set.
  PageTable* table = NewPageTable(doc, HeadingFont(), kHeadingRows, kHeadingChars);
  if (table == nullptr) return nullptr;
  // The meeting, title and summary cells all take their positions from kTokHeadingPlacement; only
  // the title receives the grade marks.
  SetMeetingCell(doc, table, race, fields, kTokHeadingPlacement);
  SetRaceTitleCell(doc, table, race, fields, kTokHeadingPlacement, marks);
  SetRaceSummaryCell(doc, table, race, fields, kTokHeadingPlacement);
  return table;
}

}  // namespace

PageDocPtr BuildTokPage(std::string_view race, const ruv::RecordSpan& horses) {
  // Reads the heading through the special-registration offsets kTokRaceHeading, with the standard
  // grade marks.
  return BuildTokPageOf(race, horses, kTokRaceHeading, StandardGradeMarks());
}

PageDocPtr BuildTokPageOf(std::string_view race, const ruv::RecordSpan& horses,
                          const RaceHeadingFields& fields, const GradeMarks& marks) {
  // An empty race record gives nullptr before any document is made.
  if (race.empty()) return nullptr;
  PageDocPtr doc = NewStandardPageDoc();
  if (!doc) return nullptr;
  // Each NewPageRow starts a page row: the first for the heading, then the table, then the closing
  // row.
  NewPageRow(doc.get());
  // When the heading fails, no page is returned at all.
  if (AddTokHeading(doc.get(), race, fields, marks) == nullptr) return nullptr;
  NewPageRow(doc.get());
  // LeadingRecords limits the horses to the race's runner count, capped by the records actually
  // present. The table's result is not checked, so the page is returned either way.
  Columns().AddTable(doc.get(), LeadingRecords(horses, RaceRunnerCount(race, fields)),
                     PageColour(kLabelTextColour));
  NewPageRow(doc.get());
  return doc;
}

}  // namespace ruv
