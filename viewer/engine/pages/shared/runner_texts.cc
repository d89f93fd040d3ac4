/*
 * Turns single code bytes and name fields of a runner into display text. The mark strings come
 * from one Tables object, which Get builds on its first call and which every function here shares.
 */
#include "viewer/engine/pages/shared/runner_texts.h"

#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

// clang-format off
struct Tables {
  // Marks '0'..'4', then '9' and blank.
  const ruv::TextTable forecast_marks{"◎", "○", "▲", "△", "×", "消", " "};
  // Allowance marks '1'..'3'; row 0 is none.
  const ruv::TextTable allowance_marks{"", "☆", "△", "▲"};
};
// clang-format on
constexpr size_t kStruckOut = 5, kNoMark = 6;

const Tables& Get() {
  static const Tables tables;
  return tables;
}

}  // namespace

std::string_view ForecastMarkText(char mark) {
  // Blank and '9' are tested first because their rows sit after the five digit marks, at 6 and 5.
  if (mark == ' ') return Get().forecast_marks.At(kNoMark);
  if (mark == '9') return Get().forecast_marks.At(kStruckOut);
  // A digit is its own row: '3' gives row 3, "△".
  if (mark >= '0' && mark <= '4') return Get().forecast_marks.At(size_t(mark - '0'));
  return {};
}

std::string HorseNameText(std::string_view name, char blinkers) {
  std::string text(ruv::DisplayText(name));
  if (blinkers == '1') text += "(B)";
  return text;
}

std::string JockeyText(char allowance, std::string_view name, char flag) {
  std::string text;
  if (allowance >= '1' && allowance <= '3') {
    // '2' gives row 2, "△". Row 0 is never reached here, so any other byte leaves the text empty
    // before the name.
    text = Get().allowance_marks.At(size_t(allowance - '0'));
  }
  text += ruv::DisplayText(name);
  if (flag == '1') text += "(*)";
  return text;
}

std::string_view SexText(char sex) {
  // The byte's distance from '0' is the code passed to SexName.
  return sex >= '0' && sex <= '2' ? ruv::SexName(sex - '0') : std::string_view();
}

}  // namespace ruv
