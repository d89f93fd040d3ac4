// Accident and margin texts, each table written once.
#include "viewer/engine/records/finish_texts.h"

#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

// The five accident codes map in order onto rows 0..4 of both accident tables, so code 33 reads
// row 2, "中止" or "止".
constexpr int kFirstAccident = 31, kLastAccident = 35;

// clang-format off
struct Tables {
  const TextTable accident_names{"落馬", "失格", "中止", "取消", "除外"};
  const TextTable accident_marks{"落", "失", "止", "消", "除"};
  // Margin codes '0'..'8'; "" where the code gives a fraction or nothing.
  const TextTable margin_words{"ﾊﾅ", "ｱﾀﾏ", "ｸﾋﾞ", "", "", "", "", "大差", "同着"};
  const TextTable margin_fractions{"", "", "", "1/2", "1/4", "3/4"};
};
// clang-format on

const Tables& Get() {
  // Built once, on the first call; the static keeps every view that At hands out valid for the
  // rest of the program.
  static const Tables tables;
  return tables;
}

}  // namespace

bool IsAccidentCode(int code) { return code >= kFirstAccident && code <= kLastAccident; }

std::string_view AccidentName(int code) {
  return IsAccidentCode(code) ? Get().accident_names.At(size_t(code - kFirstAccident))
                              : std::string_view();
}

std::string_view AccidentMark(int code) {
  return IsAccidentCode(code) ? Get().accident_marks.At(size_t(code - kFirstAccident))
                              : std::string_view();
}

// A word wins over any fraction. For code '3' with lengths 2, the word row is empty and the
// fraction is "1/2", giving "2 1/2"; with lengths 0, only "1/2" is returned. A non-digit code
// finds no row in either table.
std::string MarginText(int lengths, char code) {
  const std::string_view word = Get().margin_words.AtDigit(code);
  if (!word.empty()) return std::string(word);
  const std::string fraction(Get().margin_fractions.AtDigit(code));
  if (lengths > 0) return std::to_string(lengths) + " " + fraction;
  return fraction;
}

}  // namespace ruv
