// Generating race days from a seed: which races are run where, who runs in
// them, how they end and what the horses did before. The result is the race
// model of race_model.h, which the member encoders write out.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/samples/world/race_model.h"
#include "tools/samples/world/random.h"

namespace samples {

// One day's racing at a few racecourses.
struct DayPlan {
  int date = 0;  // yyyymmdd
  struct Meeting {
    int place = 0;    // racecourse, place code 0..9
    int meeting = 0;  // meeting number of the year
    int day = 0;      // day of the meeting
  };
  std::vector<Meeting> meetings;
};

struct GeneratorOptions {
  int races_per_meeting = 12;
  int min_runners = 8;
  int max_runners = 18;
  // When not empty, the runner counts of the races in order (repeated when
  // shorter than the calendar) instead of random ones.
  std::vector<int> field_sizes;
  // Horses already created are entered again on later days (a long calendar);
  // otherwise every runner is a new horse.
  bool reuse_horses = false;
  // Only what every page needs: the optional fields (names, records,
  // forecasts, workouts, laps, corner orders, notes, past races) stay blank.
  bool bare = false;
};

RaceDays GenerateRaceDays(const std::vector<DayPlan>& plans, const GeneratorOptions& options,
                          uint64_t seed);

// The frame (1..8) of horse number `number` in a field of `runners`, by the
// standard allocation: the outer frames take the second and third horses.
int StandardFrame(int number, int runners);

}  // namespace samples
