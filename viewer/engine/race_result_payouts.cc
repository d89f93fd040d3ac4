// The payout table beside the race result's heading: the payouts of the
// eight bet types, one row each, in lists described once by a table of
// where they sit and how their combinations read.
#include <array>

#include "viewer/engine/page_colours.h"
#include "viewer/engine/page_layout.h"
#include "viewer/engine/race_result_sections.h"
#include "viewer/engine/record_field.h"
#include "viewer/engine/text_table.h"

namespace ruv {
namespace {

// One bet type's list of payouts in the race record: up to `max_entries`
// entries from `first`, each the combination, the payout in yen and (but for
// win and place) the popularity; the list ends at an entry whose first byte
// is blank.
struct PayoutList {
  size_t first;
  size_t max_entries;
  size_t combination_width;
  size_t number_width;  // digits of each number of the combination
  size_t payout_width;
  size_t popularity_width;  // 0: none
  size_t entry_size() const { return combination_width + payout_width + popularity_width; }
  size_t entry(size_t i) const { return first + i * entry_size(); }
};

// 単勝, 複勝, 枠連, 馬連, ワイド, 馬連単, ３連複, ３連単, in the order of the labels.
constexpr std::array<PayoutList, 8> kPayoutLists = {{
    {2100, 3, 2, 2, 6, 0},
    {2124, 5, 2, 2, 6, 0},
    {2164, 3, 2, 1, 6, 2},
    {2194, 3, 4, 2, 7, 3},
    {2236, 7, 4, 2, 7, 3},
    {2334, 6, 4, 2, 7, 3},
    {2418, 3, 6, 2, 7, 3},
    {2466, 6, 6, 2, 9, 4},
}};

// clang-format off
const TextTable& Words() {
  static const TextTable words{
      "単勝", "複勝", "枠連", "馬連", "ワイド", "馬連単", "３連複", "３連単", "円", "人気"};
  return words;
}
// clang-format on
constexpr size_t kYen = kPayoutLists.size(), kPopular = kYen + 1;

constexpr std::array<int32_t, 4> kColumnChars = {8, 8, 10, 8};
constexpr int kTextColour = 18, kLabelBackground = 3, kValueBackground = 0;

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
void SetPayoutRow(PageDoc* doc, PageTable* table, std::string_view race, size_t bet, size_t i,
                  int32_t row) {
  const PayoutList& list = kPayoutLists[bet];
  const size_t entry = list.entry(i);
  const size_t payout = entry + list.combination_width;
  SetCell(doc, table, 0, row, i == 0 ? Words().At(bet) : " ");
  SetCell(doc, table, 1, row,
          FormatCombination(FieldView(race, entry, list.combination_width), list.number_width));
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

std::string FormatCombination(std::string_view digits, size_t number_width) {
  // The numbers are cut from the value the digits read as, so a damaged
  // field shows the numbers that value holds.
  const int value = FieldToInt(digits);
  const size_t numbers = number_width == 0 ? 0 : digits.size() / number_width;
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

void AddPayoutTable(PageDoc* doc, std::string_view race) {
  size_t rows = 0;
  for (const PayoutList& list : kPayoutLists) rows += EntryCount(race, list);
  PageTable* table = NewPageTable(doc, PageFont(1, 0, 0, 1), int32_t(rows), kColumnChars);
  int32_t row = 0;
  for (size_t bet = 0; bet < kPayoutLists.size(); ++bet) {
    const size_t count = EntryCount(race, kPayoutLists[bet]);
    for (size_t i = 0; i < count; ++i) SetPayoutRow(doc, table, race, bet, i, row++);
  }
}

}  // namespace ruv
