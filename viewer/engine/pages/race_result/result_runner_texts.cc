// The texts of the runner table that stand for codes: the finishing
// position or what kept a runner from one, and the corner positions.
#include <string>

#include "viewer/engine/pages/race_result/result_runner_table.h"
#include "viewer/engine/records/finish_texts.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

// clang-format off
struct Tables {
  // Corner positions 31 and 32: fell, stopped.
  const TextTable corner_marks{"落", "止"};
};
// clang-format on

const Tables& Get() {
  static const Tables tables;
  return tables;
}

constexpr int kCornerFell = 31, kCornerStopped = 32;
constexpr int kLostGround = 40;  // a corner position above this is shown less it, in red

}  // namespace

std::string FinishText(int position, int result_code) {
  if (IsAccidentCode(result_code)) return std::string(AccidentMark(result_code));
  return std::to_string(position);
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
