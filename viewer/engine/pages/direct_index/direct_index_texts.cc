// The direct index table's texts; see direct_index_texts.h. Numbers are
// written by hand, never with printf's "%f", so no locale can change them.
#include "viewer/engine/pages/direct_index/direct_index_texts.h"

#include <array>
#include <cstdlib>

#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

// Stored indexes below kHighFrom drop kLowOffset and the rest drop kHighOffset, so 800 decodes to
// -200 tenths and shows as "-20.0".
constexpr int kLowOffset = 100, kHighOffset = 1000, kHighFrom = 800;
constexpr int kBracketWidth = 2;
constexpr ColourRef kWhite = 0xFFFFFF;
constexpr std::array<ColourRef, 4> kRunColours = {kWhite, 0xEEEEFF, 0xFFEEEE, 0xEEFFEE};

const ruv::TextTable& Words() {
  static const ruv::TextTable words{"☆", "----", "    "};
  return words;
}
// Each value indexes Words(), so the enum and the table entries must stay in the same order.
enum Word { kNotGiven, kNoIndex, kNoBracket };

std::string WordText(Word word) { return std::string(Words().At(word)); }

}  // namespace

int DecodeIndex(int stored) {
  // Zero means no index and is caught first; through the offset rule it would decode to -100.
  if (stored == 0) return 0;
  return stored < kHighFrom ? stored - kLowOffset : stored - kHighOffset;
}

std::string FormatIndex(int stored) {
  const int value = DecodeIndex(stored);
  const char* sign = value < 0 ? "-" : value > 0 ? "+" : " ";
  return sign + FormatTenths(std::abs(value));
}

// Only a stored 0 gets the blank; a stored 1000 decodes to zero and still shows " 0.0".
std::string IndexCellText(int stored) { return stored == 0 ? " " : FormatIndex(stored); }

std::string ReturnRateText(std::string_view field) {
  if (ruv::FieldByte(field, 0) == '*') return WordText(kNotGiven);
  return FormatTenths(ruv::FieldToInt(field));
}

std::string PastRunText(int stored_index, int bracket) {
  if (stored_index == 0) return WordText(kNoIndex);
  // The four blanks stand in for the four-character bracket text, so a one-digit bracket 7 ("[
  // 7]") and no bracket take the same width.
  if (bracket < 1) return FormatIndex(stored_index) + WordText(kNoBracket);
  std::string number = std::to_string(bracket);
  if (number.size() < kBracketWidth) number.insert(0, kBracketWidth - number.size(), ' ');
  return FormatIndex(stored_index) + "[" + number + "]";
}

ColourRef DciRunColour(char digit) {
  // The comparison with '0' comes first, so the subtraction never wraps when cast to size_t and
  // bytes below '0' fall to white.
  if (digit < '0' || size_t(digit - '0') >= kRunColours.size()) return kWhite;
  return kRunColours[size_t(digit - '0')];
}

}  // namespace ruv
