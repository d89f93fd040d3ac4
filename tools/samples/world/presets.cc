// The calendars behind the presets; see presets.h.
#include "tools/samples/world/presets.h"

#include "tools/samples/world/edge_cases.h"
#include "tools/samples/world/generator_parts.h"
#include "tools/samples/world/race_generator.h"

namespace samples {
namespace {

// A Sunday in October: Tokyo, Kyoto and Niigata.
DayPlan RaceDayPlan() { return {20241020, {{4, 4, 6}, {0, 4, 6}, {7, 3, 4}}}; }

// Every Saturday and Sunday of 2024 at three racecourses, the courses
// changing with the season as the calendar does.
std::vector<DayPlan> YearPlan() {
  struct Season {
    int until;  // mmdd of the season's last day
    int places[3];
  };
  // The seasons must stay in ascending order of `until`, and the last must end on 1231, because
  // the scan below walks forward without a bound check. For example, day 20240706 has mmdd 706,
  // which is past 331 and 630 but not 831, so it races at places {7, 8, 9}.
  constexpr Season kSeasons[] = {
      {331, {5, 2, 3}}, {630, {4, 1, 6}}, {831, {7, 8, 9}}, {1231, {4, 0, 5}}};
  std::vector<DayPlan> plans;
  // Counts the days already raced at each place code 0..9 over the whole year. A count of c
  // becomes meeting c / 8 + 1 and day c % 8 + 1, so the ninth day at a place (c = 8) is meeting 2,
  // day 1.
  int meeting_days[10] = {};
  // Steps one week at a time from the first date. The inner loop adds the following day, and the
  // outer loop stops once the year is no longer 2024.
  for (int date = 20240106; date / 10000 == 2024; date = AddDays(date, 7)) {
    for (int weekend_day = 0; weekend_day < 2; ++weekend_day) {
      const int day = AddDays(date, weekend_day);
      // A second day that falls in the next year ends that week.
      if (day / 10000 != 2024) break;
      const Season* season = kSeasons;
      while (day % 10000 > season->until) ++season;
      DayPlan plan{day, {}};
      for (int place : season->places) {
        const int count = meeting_days[place]++;
        plan.meetings.push_back({place, count / 8 + 1, count % 8 + 1});
      }
      plans.push_back(plan);
    }
  }
  return plans;
}

}  // namespace

std::string_view PresetName(Preset preset) {
  switch (preset) {
    case Preset::kRaceDay:
      return "raceday";
    case Preset::kMinimal:
      return "minimal";
    case Preset::kEdge:
      return "edge";
    case Preset::kLarge:
      return "large";
  }
  return "";
}

// Linear search over kAllPresets. An unknown name gives nullopt.
std::optional<Preset> PresetNamed(std::string_view name) {
  for (Preset preset : kAllPresets) {
    if (PresetName(preset) == name) return preset;
  }
  return std::nullopt;
}

RaceDays GeneratePreset(Preset preset, uint64_t seed) {
  switch (preset) {
    case Preset::kRaceDay:
      return GenerateRaceDays({RaceDayPlan()}, GeneratorOptions{}, seed);
    case Preset::kMinimal: {
      GeneratorOptions options;
      options.races_per_meeting = 1;
      options.min_runners = options.max_runners = 8;
      options.bare = true;
      return GenerateRaceDays({{20241020, {{5, 4, 6}}}}, options, seed);
    }
    case Preset::kEdge:
      return EdgeRaceDays(seed);
    case Preset::kLarge: {
      GeneratorOptions options;
      options.reuse_horses = true;
      return GenerateRaceDays(YearPlan(), options, seed);
    }
  }
  // Reached only for a value outside the enum, giving empty race days.
  return {};
}

}  // namespace samples
