// The texts of the runner table that stand for codes: the finishing
// position or what kept a runner from one, the margin, the corner positions.
#include <string>

#include "viewer/engine/pages/race_result/result_runner_table.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

// clang-format off
struct Tables {
  // Result codes 31..35: fell, disqualified, stopped, scratched, excluded.
  const TextTable results{"落", "失", "止", "消", "除"};
  // Margin codes '0'..'8'; "" where the code gives a fraction or nothing.
  const TextTable margin_words{"ﾊﾅ", "ｱﾀﾏ", "ｸﾋﾞ", "", "", "", "", "大差", "同着"};
  const TextTable margin_fractions{"", "", "", "1/2", "1/4", "3/4"};
  // Corner positions 31 and 32: fell, stopped.
  const TextTable corner_marks{"落", "止"};
};
// clang-format on

const Tables& Get() {
  static const Tables tables;
  return tables;
}

constexpr int kFirstResultCode = 31, kLastResultCode = 35;
constexpr int kCornerFell = 31, kCornerStopped = 32;
constexpr int kLostGround = 40;  // a corner position above this is shown less it, in red

size_t MarginRow(char code) { return code >= '0' && code <= '9' ? size_t(code - '0') : 99; }

}  // namespace

std::string FinishText(int position, int result_code) {
  if (result_code >= kFirstResultCode && result_code <= kLastResultCode) {
    return std::string(Get().results.At(size_t(result_code - kFirstResultCode)));
  }
  return std::to_string(position);
}

std::string MarginText(int lengths, char code) {
  const std::string_view word = Get().margin_words.At(MarginRow(code));
  if (!word.empty()) return std::string(word);
  const std::string fraction(Get().margin_fractions.At(MarginRow(code)));
  if (lengths > 0) return std::to_string(lengths) + " " + fraction;
  return fraction;
}

CornerPosition CornerPositionText(int position) {
  if (position == 0) return {"  ", false};
  if (position == kCornerFell || position == kCornerStopped) {
    return {std::string(Get().corner_marks.At(size_t(position - kCornerFell))), true};
  }
  if (position > kLostGround) return {std::to_string(position - kLostGround), true};
  return {std::to_string(position), false};
}

}  // namespace ruv
