// The payout table beside the race result's heading: the payouts of the
// eight bet types, one row each, in lists described once by a table of
// where they sit and how their combinations read.
#include <array>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_result/race_result_fields.h"
#include "viewer/engine/pages/race_result/race_result_sections.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

// clang-format off
const TextTable& Words() {
  static const TextTable words{
      "単勝", "複勝", "枠連", "馬連", "ワイド", "馬連単", "３連複", "３連単", "円", "人気"};
  return words;
}
// clang-format on
constexpr size_t kYen = std::tuple_size_v<PayoutLists>, kPopular = kYen + 1;

constexpr std::array<int32_t, 4> kColumnChars = {8, 8, 10, 8};
constexpr PageColourName kTextColour = PageColourName::kDarkGrey,
                         kLabelBackground = PageColourName::kSilver,
                         kValueBackground = PageColourName::kWhite;

int Power(int base, size_t exponent) {
  int power = 1;
  while (exponent-- > 0) power *= base;
  return power;
}

size_t EntryCount(std::string_view race, const PayoutList& list) {
  size_t count = 0;
  while (count < list.max_entries && FieldByte(race, list.entry(count)) != ' ') ++count;
  return count;
}

void SetCell(PageDoc* doc, PageTable* table, int32_t col, int32_t row, std::string_view text) {
  const bool label = col == 0;
  SetTableCell(doc, table, PageFont(1, 0, 0, 1), PageColour(kTextColour),
               PageColour(label ? kLabelBackground : kValueBackground), col, row,
               int32_t(label ? CellAlign::kLeft : CellAlign::kRight), kBorderFlat, text);
}

// The row of payout entry i of `list`: the bet's label on its first row only.
void SetPayoutRow(PageDoc* doc, PageTable* table, std::string_view race, const PayoutList& list,
                  size_t bet, size_t i, int32_t row) {
  const size_t entry = list.entry(i);
  const size_t payout = entry + list.combination_width;
  SetCell(doc, table, 0, row, i == 0 ? Words().At(bet) : " ");
  SetCell(doc, table, 1, row,
          FormatCombination(FieldView(race, entry, list.combination_width), list.combination_width,
                            list.number_width));
  SetCell(
      doc, table, 2, row,
      std::to_string(FieldToInt(race, payout, list.payout_width)) + std::string(Words().At(kYen)));
  std::string popularity = " ";
  if (list.popularity_width > 0) {
    popularity =
        std::to_string(FieldToInt(race, payout + list.payout_width, list.popularity_width)) +
        std::string(Words().At(kPopular));
  }
  SetCell(doc, table, 3, row, popularity);
}

}  // namespace

std::string FormatCombination(std::string_view digits, size_t field_width, size_t number_width) {
  // The numbers are cut from the value the digits read as, so a damaged
  // field shows the numbers that value holds.
  const int value = FieldToInt(digits);
  const size_t numbers = number_width == 0 ? 0 : field_width / number_width;
  if (numbers <= 1) return std::to_string(value);
  int base = 1;
  for (size_t d = 0; d < number_width; ++d) base *= 10;
  std::string text;
  for (size_t i = numbers; i-- > 0;) {
    const std::string number = std::to_string(value / Power(base, i) % base);
    text += std::string(number.size() < 2 ? 1 : 0, ' ') + number + (i > 0 ? "-" : "");
  }
  return text;
}

void AddPayoutTable(PageDoc* doc, std::string_view race, const PayoutLists& lists) {
  size_t rows = 0;
  for (const PayoutList& list : lists) rows += EntryCount(race, list);
  PageTable* table = NewPageTable(doc, PageFont(1, 0, 0, 1), int32_t(rows), kColumnChars);
  int32_t row = 0;
  for (size_t bet = 0; bet < lists.size(); ++bet) {
    const size_t count = EntryCount(race, lists[bet]);
    for (size_t i = 0; i < count; ++i) SetPayoutRow(doc, table, race, lists[bet], bet, i, row++);
  }
}

}  // namespace ruv
