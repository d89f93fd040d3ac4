#include "viewer/engine/pages/odds/odds_text.h"

#include <cstdint>

#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

constexpr char kNotShown = '*';

const ruv::TextTable& Marks() {
  static const ruv::TextTable marks{"※"};
  return marks;
}

// The cell's leading number, blanks skipped; 0 when it has none. The widest
// cell has ten digits, which an int64 holds whole.
int64_t CellValue(std::string_view cell) {
  size_t at = 0;
  while (at < cell.size() && cell[at] == ' ') ++at;
  int64_t value = 0;
  for (; at < cell.size() && cell[at] >= '0' && cell[at] <= '9'; ++at) {
    if (value > (INT64_MAX - 9) / 10) break;  // more digits than any cell holds
    value = value * 10 + (cell[at] - '0');
  }
  return value;
}

}  // namespace

std::string OddsCellText(std::string_view cell) {
  if (!cell.empty() && cell.front() == kNotShown) return std::string(Marks().At(0));
  const int64_t tenths = CellValue(cell);
  if (tenths == 0) return {};
  return FormatTenths(tenths);
}

std::string OddsRangeText(std::string_view low, std::string_view high) {
  const std::string low_text = OddsCellText(low);
  const std::string high_text = OddsCellText(high);
  if (low_text.empty() || high_text.empty()) return {};
  return low_text + '-' + high_text;
}

}  // namespace ruv
