// The jockeys' and trainers' statistics sheets: a profile that agrees with
// the race cards (east or west by the trainer's code, as the horses'
// affiliations say), this year's and last year's placings and a career.
#include <algorithm>

#include "tools/samples/world/generator_parts.h"

namespace samples {
namespace {

constexpr int kMaxCareer = 99999;

int Year(int date) { return date / 10000; }

int BirthDate(Random& random, int first_year, int last_year) {
  const int year = random.Between(first_year, last_year);
  const int month = random.Between(1, 12);
  return year * 10000 + month * 100 + random.Between(1, 28);
}

// Both years' placings, and a career of as many years as the licence is old.
void AddPlacings(Random& random, Person& person, const PeriodShape& this_year,
                 const PeriodShape& last_year, int as_of) {
  person.periods = {SimulatePeriod(random, this_year), SimulatePeriod(random, last_year)};
  const int years = std::max(1, Year(as_of) - person.licence_year);
  for (size_t c = 0; c < 4; ++c) {
    const int64_t flat = int64_t(person.periods[0].flat[c] + person.periods[1].flat[c]);
    const int64_t jumps = int64_t(person.periods[0].jumps[c] + person.periods[1].jumps[c]);
    person.career_flat[c] = int(std::min<int64_t>(kMaxCareer, flat * years / 2 + flat));
    person.career_jumps[c] = int(std::min<int64_t>(kMaxCareer, jumps * years / 2 + jumps));
  }
}

void AddTrainerSheet(Random& random, bool bare, int as_of, Person& trainer) {
  const bool east = trainer.code % 2 == 0;  // as the horses' affiliations have it
  trainer.region = east ? '2' : '1';
  trainer.centre = east ? (random.Percent(50) ? '2' : '3') : '1';
  trainer.update_date = as_of;
  if (bare) return;
  trainer.birth_date = BirthDate(random, 1950, 1985);
  trainer.licence_year = Year(trainer.birth_date) + random.Between(30, 40);
  trainer.mark = random.Percent(5) ? '1' : '0';
  const int skill = random.Between(4, 14);
  const PeriodShape last_year{random.Between(100, 480), skill, random.Percent(30)};
  const PeriodShape this_year{random.Between(60, 400), skill, random.Percent(30)};
  AddPlacings(random, trainer, this_year, last_year, as_of);
}

void AddJockeySheet(Random& random, bool bare, int as_of, const std::vector<Person>& trainers,
                    Person& jockey) {
  const bool east = jockey.code % 2 == 0;
  jockey.region = east ? '2' : '1';
  jockey.update_date = as_of;
  jockey.licence_kind = random.Pick({'1', '2', '2', '2', '3'});
  // Most jockeys belong to a stable of their own centre; the others ride free-lance.
  if (random.Percent(70)) {
    std::vector<int> stables;
    for (size_t t = 0; t < trainers.size(); ++t) {
      if ((trainers[t].code % 2 == 0) == east) stables.push_back(int(t));
    }
    if (!stables.empty()) jockey.stable = random.Pick(stables);
  }
  jockey.centre = jockey.stable >= 0 ? trainers[size_t(jockey.stable)].centre : ' ';
  if (bare) return;
  jockey.birth_date = BirthDate(random, 1966, 2005);
  jockey.licence_year = std::min(Year(as_of), Year(jockey.birth_date) + random.Between(18, 20));
  const int licence_age = Year(as_of) - jockey.licence_year;
  if (licence_age < 3) jockey.allowance = char('3' - licence_age);
  jockey.mark = random.Percent(5) ? '1' : '0';
  const bool jumps = jockey.licence_kind != '2';
  const int skill = random.Between(3, 20);
  const PeriodShape last_year{random.Between(80, 880), skill, jumps};
  const PeriodShape this_year{random.Between(40, 700), skill, jumps};
  AddPlacings(random, jockey, this_year, last_year, as_of);
}

}  // namespace

int LastRaceDate(const RaceDays& days) {
  int date = 0;
  for (const Race& race : days.races) date = std::max(date, race.key.date);
  return date;
}

void AddPeopleSheets(Random& random, const GeneratorOptions& options, RaceDays& days) {
  const int as_of = LastRaceDate(days);
  for (Person& trainer : days.trainers) AddTrainerSheet(random, options.bare, as_of, trainer);
  for (Person& jockey : days.jockeys) {
    AddJockeySheet(random, options.bare, as_of, days.trainers, jockey);
  }
}

}  // namespace samples
