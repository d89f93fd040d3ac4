// A year of placings for the statistics sheets, counted from simulated
// starts so that every way of splitting them adds up to the same total.
#include <algorithm>

#include "tools/samples/world/generator_parts.h"

namespace samples {
namespace {

constexpr int kPlaceCount = 10;
constexpr int kDistanceRows = 8;

// Racecourses turned to the left: Chukyo, Tokyo, Niigata.
bool LeftHanded(int place) { return place == 2 || place == 4 || place == 7; }

// Prize money of a placing, in thousands of yen: main and added.
constexpr int64_t kMainPrize[] = {9000, 3600, 2300, 0};

}  // namespace

PeriodStats SimulatePeriod(Random& random, const PeriodShape& shape) {
  PeriodStats stats;
  for (int i = 0; i < shape.starts; ++i) {
    const bool jumps = shape.jumps && random.Percent(6);
    const bool turf = jumps || random.Percent(52);
    const int going = random.Percent(70) ? 0 : random.Between(1, 3);
    const int place = random.Below(kPlaceCount);
    const int row = random.Below(kDistanceRows);
    const int age = random.Pick({0, 0, 0, 1, 1, 2, 2});
    const int roll = random.Below(100);
    const size_t b = size_t(roll < shape.skill       ? 0
                            : roll < 2 * shape.skill ? 1
                            : roll < 3 * shape.skill ? 2
                                                     : 3);
    const size_t prize = jumps ? 2 : 0;
    stats.prizes[prize] += kMainPrize[b];
    if (b == 0) stats.prizes[prize + 1] += random.Between(0, 400);
    if (b <= 1) ++stats.styles[size_t(random.Below(4))];
    ++stats.racecourses[size_t(place)][b];
    ++stats.ages[size_t(age)][b];
    if (jumps) {
      ++stats.jumps[b];
      ++stats.going[size_t(8 + going)][b];
      ++stats.surfaces[2][b];
      continue;
    }
    ++stats.flat[b];
    ++stats.going[size_t((turf ? 0 : 4) + going)][b];
    ++stats.surfaces[turf ? 0 : 1][b];
    (turf ? stats.turf_distance : stats.dirt_distance)[size_t(row)][b]++;
    ++stats.courses[size_t((turf ? 0 : 2) + (LeftHanded(place) ? 1 : 0))][b];
    if (turf && place == 7 && row == 0) ++stats.courses[4][b];
  }
  // A few starts at local racecourses, counted apart.
  for (int i = random.Between(0, shape.starts / 40); i > 0; --i) {
    ++stats.local[size_t(random.Below(4))];
  }
  return stats;
}

}  // namespace samples
