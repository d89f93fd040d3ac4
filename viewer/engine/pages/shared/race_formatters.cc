// Pace, time, date and weight texts.
#include "viewer/engine/pages/shared/race_formatters.h"

#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

// Built once, on the first call, and shared by every later call. The pace rows come first, in the
// order ' ', '0', '1', '2', so that PaceText can reach a pace row by adding the digit to
// kHighPace.
const ruv::TextTable& Words() {
  // Paces by byte ' ', '0', '1', '2'; then the date words.
  static const ruv::TextTable words{"**", "Ｈ", "Ｍ", "Ｓ", "年", "月", "日"};
  return words;
}
// The rows of Words(), in the same order; adding a row to the table means adding it here at the
// same place.
enum WordRow { kNoPace, kHighPace, kMiddlePace, kSlowPace, kYear, kMonth, kDay };

// The last two decimal digits of `value`, with a leading zero kept: 7 gives "07" and 134 gives
// "34".
std::string TwoDigits(int value) {
  return std::string(1, char('0' + value / 10 % 10)) + char('0' + value % 10);
}

}  // namespace

std::string_view PaceText(char pace) {
  if (pace == ' ') return Words().At(kNoPace);
  // A digit byte picks its row by adding to kHighPace: '1' gives row kHighPace + 1, kMiddlePace,
  // "Ｍ".
  if (pace >= '0' && pace <= '2') return Words().At(size_t(kHighPace + (pace - '0')));
  return {};
}

// For "1345": value is 1345, tenths 5, then value 134, minutes 1 and seconds TwoDigits(34) "34",
// so the result is "1.34.5". Only the first four bytes of the field are read.
std::string FormatRaceTime(std::string_view field) {
  int value = ruv::FieldToInt(field.substr(0, 4));
  const int tenths = value % 10;
  value /= 10;
  const int minutes = value / 100;
  const std::string seconds_and_tenths = TwoDigits(value % 100) + '.' + std::to_string(tenths);
  if (minutes == 0) return seconds_and_tenths;
  return std::to_string(minutes) + '.' + seconds_and_tenths;
}

std::string FormatYmd(std::string_view field) {
  // Each part is taken on its own, so a damaged date never yields half a character.
  return ruv::StoredField(field, 0, 4) + std::string(Words().At(kYear)) +
         ruv::ToFullWidthDigit(ruv::StoredField(field, 4, 2)) + std::string(Words().At(kMonth)) +
         ruv::ToFullWidthDigit(ruv::StoredField(field, 6, 2)) + std::string(Words().At(kDay));
}

// A text that is already four bytes or longer is returned as FormatTenths wrote it.
std::string FormatTenthsWidth4(int tenths) {
  std::string text = FormatTenths(tenths);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

std::string FormatRecordWeight(int tenths) {
  // Whole kilograms drop the decimal part: 570 gives "57". Otherwise the width-4 form is used: 575
  // gives "57.5".
  if (tenths % 10 == 0) return std::to_string(tenths / 10);
  return FormatTenthsWidth4(tenths);
}

}  // namespace ruv
