// Which runner records belong to the shown race, and their finishing order.
// The records are sorted where they lie, in the block the race result window
// owns, so that everything shown after the table sees the same order.
#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "viewer/engine/pages/race_result/race_result_fields.h"
#include "viewer/engine/pages/race_result/result_runner_table.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/engine/records/record_field.h"

namespace ruv {
namespace {

using F = ResultRunnerFields;

constexpr int kNoFinish = 99;  // the place of a runner without a finishing position

int OrderKey(std::string_view runner) {
  int finish = FieldToInt(runner, F::kFinish, F::kPositionWidth);
  if (finish <= 0) finish = kNoFinish;  // a blank field reads as 0
  return finish * 100 + FieldToInt(runner, F::kNumber, F::kNumberWidth);
}

}  // namespace

MutableRecordSpan ResultRunnersOfRace(std::string_view race, const RaceHeadingFields& fields,
                                      MutableRecordSpan runners) {
  const size_t stated = size_t(std::max(RaceRunnerCount(race, fields), 0));
  const size_t limit = std::min(stated, runners.size());
  size_t count = 0;
  while (count < limit && SameRaceKey(runners[count], race)) ++count;
  return runners.subspan(0, count);
}

int CompareResultRunners(std::string_view a, std::string_view b) {
  const int key_a = OrderKey(a), key_b = OrderKey(b);
  return (key_a > key_b) - (key_a < key_b);
}

void SortResultRunners(MutableRecordSpan runners) {
  const size_t count = runners.size(), size = runners.record_size();
  if (count < 2) return;
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&runners](size_t a, size_t b) {
    return CompareResultRunners(runners[a], runners[b]) < 0;
  });
  // Copy the records out once, then write them back in their new order.
  const std::string before(runners.record(0), count * size);
  for (size_t i = 0; i < count; ++i) {
    std::memcpy(runners.record(i), before.data() + order[i] * size, size);
  }
}

}  // namespace ruv
