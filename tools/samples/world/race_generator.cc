// The race-day generator's outer loop: people, then for every day, meeting
// and race the card, the runners and the result. The steps live in
// race_card.cc, horse_factory.cc and race_result.cc.
#include "tools/samples/world/race_generator.h"

#include <algorithm>

#include "tools/samples/world/generator_parts.h"
#include "tools/samples/world/name_pools.h"

namespace samples {
namespace {

// Jockey codes run 1001..1090 and trainer codes 1101..1220. FillRunnerCard's allowance test (code
// % 9) and its east test (trainer code parity) depend on these.
constexpr int kJockeyCount = 90;
constexpr int kTrainerCount = 120;
constexpr int kFirstJockeyCode = 1001;
constexpr int kFirstTrainerCode = 1101;
// Seeds the statistics, pedigrees and comments apart from the races.
constexpr uint64_t kSheetSeedMix = 0x9E3779B97F4A7C15ULL;

std::vector<Person> People(Random& random, int count, int first_code) {
  std::vector<Person> people;
  for (int i = 0; i < count; ++i) {
    const PersonName name = MakePersonName(random);
    Person person;
    person.name = name.full;
    person.short_name = name.short_form;
    person.code = first_code + i;
    person.kana = name.kana;
    people.push_back(std::move(person));
  }
  return people;
}

// The ages that may run under an age row of the conditions.
int DrawAge(Random& random, char age_row) {
  switch (age_row) {
    case '1':
      return 2;
    case '2':
      return 3;
    case '4':
      return random.Between(4, 7);
    case '8':
    case '9':
      return random.Between(4, 8);
    default:
      return random.Percent(45) ? 3 : random.Between(4, 6);
  }
}

// Chooses the horses of a race: new ones, or on a long calendar often horses
// that ran before and have rested for two weeks or more.
class HorsePicker {
 public:
  explicit HorsePicker(GenerationContext& context) : context_(context) {}

  // With reuse on, once 150 horses of an age exist, 80 percent of picks try up to 12 random horses
  // of that age. A horse qualifies if it last ran 14 or more days earlier and is not already in
  // this race. Otherwise a new horse is made. by_age_ has 10 slots, and DrawAge gives at most 8.
  int Pick(int age, int date, const std::vector<int>& taken) {
    if (context_.options.reuse_horses) {
      std::vector<int>& pool = by_age_[size_t(age)];
      if (pool.size() >= 150 && context_.random.Percent(80)) {
        for (int attempt = 0; attempt < 12; ++attempt) {
          const int horse = context_.random.Pick(pool);
          // For date 20240120, a horse that last ran on or before 20240106 counts as rested.
          const bool rested = last_run_[size_t(horse)] <= AddDays(date, -14);
          if (rested && std::find(taken.begin(), taken.end(), horse) == taken.end()) {
            return Ran(horse, date);
          }
        }
      }
    }
    const int horse = NewHorse(context_, age, date);
    by_age_[size_t(age)].push_back(horse);
    // Grows last_run_ to cover the new horse's index before Ran writes it.
    last_run_.resize(context_.days.horses.size(), 0);
    return Ran(horse, date);
  }

 private:
  int Ran(int horse, int date) {
    last_run_[size_t(horse)] = date;
    return horse;
  }

  GenerationContext& context_;
  std::vector<int> by_age_[10];
  std::vector<int> last_run_;
};

int FieldSize(GenerationContext& context, const Race& race, size_t race_index) {
  const GeneratorOptions& options = context.options;
  if (!options.field_sizes.empty()) {
    // Fixed sizes cycle by the race's overall index. {5, 18} gives 5 runners to races 0, 2, 4 and
    // so on.
    return options.field_sizes[race_index % options.field_sizes.size()];
  }
  const int max_runners =
      race.steeplechase ? std::min(14, options.max_runners) : options.max_runners;
  // Steeplechases are capped at 14 runners. A minimum above the cap is lowered to it.
  return context.random.Between(std::min(options.min_runners, max_runners), max_runners);
}

void AddRunners(GenerationContext& context, HorsePicker& picker, Race& race, int runners) {
  Random& random = context.random;
  // Drawing jockeys from a permutation means no jockey rides twice in a race. It also means a
  // field can have no more runners than the 90 jockeys.
  const std::vector<int> jockeys = random.Permutation(int(context.days.jockeys.size()));
  std::vector<int> horses;
  for (int number = 1; number <= runners; ++number) {
    Runner runner;
    runner.number = number;
    runner.frame = StandardFrame(number, runners);
    runner.horse = picker.Pick(DrawAge(random, race.age_row), race.key.date, horses);
    horses.push_back(runner.horse);
    runner.trainer = context.days.horses[size_t(runner.horse)].trainer;
    runner.jockey = jockeys[size_t(number - 1)];
    FillRunnerCard(context, race, runner);
    race.runners.push_back(std::move(runner));
  }
}

}  // namespace

// With 14 runners, base is 1, extra is 6 and inner is 2. Numbers 1 and 2 take frames 1 and 2.
// Number 3 takes frame 2 + 0 / 2 + 1 = 3, and number 14 takes 2 + 11 / 2 + 1 = 8. With 18 runners,
// numbers 13..18 fill frames 7 and 8, three each.
int StandardFrame(int number, int runners) {
  if (runners <= 8) return number;
  // Frames hold runners / 8 horses; the last runners % 8 frames one more.
  const int base = runners / 8;
  const int extra = runners % 8;
  const int inner = (8 - extra) * base;  // horses in the frames without an extra one
  if (number <= inner) return (number - 1) / base + 1;
  return 8 - extra + (number - inner - 1) / (base + 1) + 1;
}

RaceDays GenerateRaceDays(const std::vector<DayPlan>& plans, const GeneratorOptions& options,
                          uint64_t seed) {
  Random random(seed);
  RaceDays days;
  // People come first, since MakeRecord, FillRunnerCard and AddRunners draw from these lists.
  days.jockeys = People(random, kJockeyCount, kFirstJockeyCode);
  days.trainers = People(random, kTrainerCount, kFirstTrainerCode);
  GenerationContext context{random, options, days};
  HorsePicker picker(context);
  for (const DayPlan& plan : plans) {
    for (size_t m = 0; m < plan.meetings.size(); ++m) {
      const DayPlan::Meeting& meeting = plan.meetings[m];
      for (int number = 1; number <= options.races_per_meeting; ++number) {
        const RaceKey key{meeting.place, plan.date / 10000, meeting.meeting, meeting.day,
                          number,        plan.date};
        Race race = PlanRace(context, key, int(m));
        // The race index passed is days.races.size() before the push, so field_sizes follows race
        // order across the whole calendar.
        AddRunners(context, picker, race, FieldSize(context, race, days.races.size()));
        FillRaceForecast(context, race);
        RunRace(context, race);
        days.races.push_back(std::move(race));
      }
    }
  }
  // The sheets, pedigrees and comments are made only after every race has been run, since they
  // read the finished races.
  Random sheets(seed ^ kSheetSeedMix);
  AddPeopleSheets(sheets, options, days);
  AddSiresAndPedigrees(sheets, options, days);
  AddRaceComments(sheets, options, days);
  return days;
}

}  // namespace samples
