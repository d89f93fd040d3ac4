// The prize table beside the race result's payouts: the prize money of the
// leading places that have one, in yen, and the added money.
#include <array>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_result/race_result_fields.h"
#include "viewer/engine/pages/race_result/race_result_sections.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

using F = ResultRaceFields;

// The label column is 10 characters wide, the yen column 14.
constexpr std::array<int32_t, 2> kColumnChars = {10, 14};
constexpr PageColourName kTextColour = PageColourName::kDarkGrey,
                         kLabelBackground = PageColourName::kSilver,
                         kValueBackground = PageColourName::kWhite;

// clang-format off
const TextTable& Labels() {
  // Places 1 to 7 are indexed by place, with the sixth and seventh labels blank. Next comes the
  // added-money label at kPrizeCount, then "円". kAddedMoney and kYen depend on this order.
  static const TextTable labels{
      "賞金　１着", "　　　２着", "　　　３着", "　　　４着", "　　　５着", "　　　　　",
      "　　　　　", "付加賞", "円"};
  return labels;
}
// clang-format on
constexpr size_t kAddedMoney = F::kPrizeCount, kYen = kAddedMoney + 1;

// place is 0-based. The prizes are kPrizeWidth-digit fields laid one after another from `first`.
int Prize(std::string_view race, size_t first, size_t place) {
  return FieldToInt(race, first + place * F::kPrizeWidth, F::kPrizeWidth);
}

void SetPrizeRow(PageDoc* doc, PageTable* table, int32_t row, std::string_view label, int yen) {
  const PageFontHandle font = PageFont(1, 0, 0, 1);
  SetTableCell(doc, table, font, PageColour(kTextColour), PageColour(kLabelBackground), 0, row,
               int32_t(CellAlign::kLeft), kBorderFlat, label);
  SetTableCell(doc, table, font, PageColour(kTextColour), PageColour(kValueBackground), 1, row,
               int32_t(CellAlign::kRight), kBorderFlat,
               std::to_string(yen) + std::string(Labels().At(kYen)));
}

}  // namespace

void AddResultPrizeTable(PageDoc* doc, std::string_view race, const ResultRaceLayout& layout) {
  size_t places = 0;
  while (places < F::kPrizeCount && Prize(race, layout.prize, places) > 0) ++places;
  // One more row for the added money, which is always shown, even when it is 0.
  PageTable* table = NewPageTable(doc, PageFont(1, 0, 0, 1), int32_t(places) + 1, kColumnChars);
  for (size_t i = 0; i < places; ++i) {
    SetPrizeRow(doc, table, int32_t(i), Labels().At(i), Prize(race, layout.prize, i));
  }
  // The added money takes the row directly after the last prize.
  SetPrizeRow(doc, table, int32_t(places), Labels().At(kAddedMoney),
              FieldToInt(race, layout.added_money, F::kAddedMoneyWidth));
}

}  // namespace ruv
