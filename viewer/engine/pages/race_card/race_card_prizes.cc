// The prize table beside the race card's heading: the prize money of places
// 1 to 5 in ten-thousands of yen.
#include <array>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_card/race_card_fields.h"
#include "viewer/engine/pages/race_card/race_card_sections.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

using F = DenmaRaceFields;

// Character widths of the label column and the value column.
constexpr std::array<int32_t, 2> kColumnChars = {12, 14};
constexpr PageColourName kTextColour = PageColourName::kDarkGrey,
                         kLabelBackground = PageColourName::kSilver,
                         kValueBackground = PageColourName::kWhite;
constexpr PageColourName kBlankColour = PageColourName::kBlack;
// The record stores whole yen and the table shows ten-thousands. Integer division drops the
// remainder: 15,500,000 becomes "1550万円" and anything under 10,000 becomes "0万円".
constexpr int kYenPerUnit = 10000;

// clang-format off
const ruv::TextTable& Labels() {
  static const ruv::TextTable labels{
      "賞金　１着", "　　　２着", "　　　３着", "　　　４着", "　　　５着", "万円"};
  return labels;
}
// clang-format on
constexpr size_t kUnit = F::kPrizeCount;

PageFontHandle Font() { return PageFont(1, 0, 0, 1); }

}  // namespace

// The blank goes in before the prize table so it keeps a gap from the heading table on the same
// row.
int AddBlankText(PageDoc* doc) { return AddPageText(doc, " ", PageColour(kBlankColour), Font()); }

void AddPrizeTable(PageDoc* doc, std::string_view race, size_t first_prize) {
  AddBlankText(doc);
  // One row per place: column 0 holds the label on silver and column 1 the amount on white. Place
  // i is read kPrizeWidth bytes after place i−1, starting at `first_prize`.
  PageTable* table = NewPageTable(doc, Font(), int32_t(F::kPrizeCount), kColumnChars);
  for (size_t i = 0; i < F::kPrizeCount; ++i) {
    const int yen = ruv::FieldToInt(race, first_prize + i * F::kPrizeWidth, F::kPrizeWidth);
    SetTableCell(doc, table, Font(), PageColour(kTextColour), PageColour(kLabelBackground), 0,
                 int32_t(i), int32_t(CellAlign::kCentre), kBorderFlat, Labels().At(i));
    SetTableCell(doc, table, Font(), PageColour(kTextColour), PageColour(kValueBackground), 1,
                 int32_t(i), int32_t(CellAlign::kRight), kBorderFlat,
                 std::to_string(yen / kYenPerUnit) + std::string(Labels().At(kUnit)));
  }
}

}  // namespace ruv
