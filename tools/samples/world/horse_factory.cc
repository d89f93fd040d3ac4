// New horses for the generator: a profile, pedigree names and connections,
// and a career of earlier starts from which the placing counters are summed
// and the last five races written out in detail.
#include <algorithm>
#include <cstdio>

#include "tools/samples/world/generator_parts.h"
#include "tools/samples/world/name_pools.h"

namespace samples {
namespace {

// Repeated entries make a value likelier under Pick: 3 fills three of the eleven slots, 1 and 4
// two each.
constexpr int kCoats[] = {1, 1, 2, 3, 3, 3, 4, 4, 5, 6, 7};
// Entries of 73 or more (73, 75 and both 121s, four of fifteen) give the horse mark 6 in NewHorse.
constexpr int kBirthplaces[] = {3, 3, 5, 6, 6, 7, 7, 8, 9, 10, 44, 121, 121, 73, 75};
// Joined as "head tail" into a second name, drawn only for horses made without the bare option.
constexpr const char* kSecondNameHeads[] = {"Silver", "Ocean", "Royal", "Star", "Wind"};
constexpr const char* kSecondNameTails[] = {"Arrow", "Dancer", "Crown", "Light", "Song"};

// Row of the distance counters: up to 1000 m, 1200, ..., over 2200.
int DistanceRow(int distance) {
  // Rows 0 to 7, e.g. 1000 gives 0, 1200 gives (199 / 200) + 1 = 1, 2200 gives 6, 2400 gives 7.
  if (distance <= 1000) return 0;
  if (distance > 2200) return 7;
  return (distance - 1001) / 200 + 1;
}

// One earlier start, as much as the counters and the past-race entry need.
struct Start {
  int date = 0;
  int place = 0;
  bool steeplechase = false;
  bool turf = false;
  int distance = 0;
  int going = 0;  // 0 good .. 3 heavy
  int runners = 0;
  int finish = 0;
};

// Draws in a fixed order, so the sequence left to later draws depends on each branch taken. Only
// horses of four or more can jump, and a jump start is always turf at 2880 m; flat starts are 1000
// to 2400 m in 200 m steps.
Start MakeStart(Random& random, const Horse& horse, int date) {
  Start s;
  s.date = date;
  s.place = random.Below(10);
  s.steeplechase = horse.age >= 4 && random.Percent(3);
  s.turf = s.steeplechase || random.Percent(50);
  s.distance = s.steeplechase ? 2880 : 1000 + 200 * random.Between(0, 7);
  s.going = random.Percent(70) ? 0 : random.Between(1, 3);
  s.runners = random.Between(8, 18);
  // Better horses finish nearer the front.
  const int spread = std::max(1, s.runners * (110 - horse.ability) / 100);
  s.finish = std::min(s.runners, 1 + random.Below(spread));
  return s;
}

void Count(Horse& horse, const Start& s) {
  // Fourth and every worse finish share the last counter slot, so the slot index is 0..3.
  const size_t place = size_t(std::min(s.finish, 4) - 1);
  ++horse.overall[place];
  if (s.finish <= 2) ++horse.style[size_t(horse.running_style)];
  // Racecourses 2, 4 and 7 run left-handed; DescribeStart uses the same test for its course code.
  const bool left = s.place == 2 || s.place == 4 || s.place == 7;
  if (s.steeplechase) {
    ++horse.steeplechase[place];
    // Jump going rows are 8..11, after turf 0..3 and dirt 4..7; jump starts get no direction or
    // distance counters.
    ++horse.going[size_t(8 + s.going)][place];
    return;
  }
  const int surface = s.turf ? 0 : 1;
  ++horse.going[size_t(surface * 4 + s.going)][place];
  Counters& direction = s.turf ? (left ? horse.turf_left : horse.turf_right)
                               : (left ? horse.dirt_left : horse.dirt_right);
  ++direction[place];
  (s.turf ? horse.turf_distance : horse.dirt_distance)[size_t(DistanceRow(s.distance))][place]++;
  // Only turf 1000 m at racecourse 7 counts as a straight course start.
  if (s.turf && s.place == 7 && s.distance == 1000) ++horse.straight[place];
}

PastRace DescribeStart(GenerationContext& context, const Horse& horse, const Start& s) {
  Random& random = context.random;
  PastRace p;
  // The third key field comes from the month: October gives (10 + 1) / 3 + 1 = 4, January 1,
  // December 5.
  p.key = {s.place,
           s.date / 10000,
           (s.date / 100 % 100 + 1) / 3 + 1,
           random.Between(1, 8),
           random.Between(1, 12),
           s.date};
  p.steeplechase = s.steeplechase;
  if (random.Percent(30)) {
    p.short_name = SpecialRace(random).short_form;
    p.class_code = 10000;
  } else {
    p.class_code = horse.age == 2 ? 3 : random.Pick({3, 5000, 10000});
  }
  p.course = {s.turf ? '1' : '0', (s.place == 2 || s.place == 4 || s.place == 7) ? '1' : '0', ' ',
              s.turf ? char('0' + random.Below(4)) : ' '};
  p.distance = s.distance;
  p.runners = s.runners;
  p.withdrawn = random.Percent(10) ? 1 : 0;
  p.pace = char('0' + random.Below(3));
  p.going = char('0' + s.going);
  p.number = random.Between(1, s.runners);
  p.frame = StandardFrame(p.number, s.runners);
  p.blinkers = random.Percent(15);
  p.weight = 540 + 10 * random.Between(0, 3);
  p.body_weight = random.Between(430, 530);
  p.weight_change = WeightChange(random);
  p.speed_index = random.Between(65, 108);
  p.jockey = random.Pick(context.days.jockeys).short_name;
  p.forecast = random.Percent(50) ? ' ' : char('0' + random.Below(5));
  p.popularity = random.Between(1, s.runners);
  p.finish = s.finish;
  p.arrival = s.finish;
  // Tenths per 200 m: a 1600 m turf third takes 8 * 120 + 6 = 966 tenths give or take 5, written
  // as 1366.
  const int pace = s.steeplechase ? 138 : s.turf ? 120 : 125;
  const int tenths = s.distance / 200 * pace + (s.finish - 1) * 3 + random.Between(-5, 5);
  p.time = TimeField(tenths);
  // Winners get 0..5 tenths, others three tenths a place behind, so tenth place is 27 tenths and 4
  // lengths.
  const int behind = s.finish == 1 ? random.Between(0, 5) : (s.finish - 1) * 3;
  p.time_behind = std::min(behind, 997);
  p.margin_lengths = s.finish == 1 ? 0 : std::min(behind / 2, 9);
  p.margin_kind = s.finish == 1 ? ' ' : random.Pick({'2', '3', '4', '5', ' '});
  p.first3f = random.Between(340, 375);
  p.last3f = random.Between(330, 385);
  // Running style 0..3 sets a field position: style 2 in 16 runners sits 1 + 32 / 4 = 9th, each
  // corner within two of it.
  const int position = std::clamp(1 + horse.running_style * s.runners / 4, 1, s.runners);
  for (size_t i = 1; i < 4; ++i) {
    p.corners[i] = std::clamp(position + random.Between(-2, 2), 1, s.runners);
  }
  // Under 1600 m the first corner keeps whatever default PastRace gives it.
  if (s.distance >= 1600) p.corners[0] = p.corners[1];
  p.fourth_path = char('0' + random.Between(0, 4));
  // The workout is four days before the start, at the east centre when the trainer index is even.
  p.workout = MakeWorkout(context, '1', AddDays(s.date, -4), horse.trainer % 2 == 0);
  p.other_horse = HorseName(random);
  // Values drawn from the ones above, so the random sequence of every other
  // member stays as it was: graded and open specials, apprentice marks and
  // wide margins.
  if (!p.short_name.empty() && p.number % 2 == 0) {
    p.class_code = 4;
    // Even horse numbers of specials: number 2 gives '0', 4 gives '1', 6 gives '2', 8 gives ' '.
    p.grade = " 012"[p.number / 2 % 4];
  }
  // Popularity 10 gives '2', 11 gives '3', 12 gives '1'.
  if (p.popularity > 9) p.jockey_mark = char('1' + p.popularity % 3);
  // Thirty tenths behind means eleventh or worse.
  if (behind >= 30) {
    p.margin_kind = '7';  // 大差
    p.margin_lengths = 0;
  }
  return p;
}

// Walks back in time from `date`, so the first five starts, the ones described, are the most
// recent. The 20% chance of a long first gap is drawn only for the first start.
void AddCareer(GenerationContext& context, Horse& horse, int date) {
  Random& random = context.random;
  const int starts = horse.age == 2   ? random.Between(0, 3)
                     : horse.age == 3 ? random.Between(1, 10)
                                      : random.Between(4, 30);
  int when = date;
  int64_t main = 0, steeplechase = 0;
  for (int i = 0; i < starts; ++i) {
    when = AddDays(when, -random.Between(14, i == 0 && random.Percent(20) ? 200 : 70));
    const Start start = MakeStart(random, horse, when);
    Count(horse, start);
    // Finishes 1 to 4 earn 8, 6, 4 and 2 million; fifth earns 10 - 10 = 0.
    const int64_t prize = start.finish <= 5 ? int64_t(10 - 2 * start.finish) * 1000000 : 0;
    main += prize;
    if (start.steeplechase) steeplechase += prize;
    if (i < 5) horse.past.push_back(DescribeStart(context, horse, start));
  }
  horse.prizes[0] = main;
  horse.prizes[1] = main + main / 4;
  horse.prizes[2] = steeplechase;
  horse.prizes[3] = steeplechase + steeplechase / 4;
  horse.prizes[4] = main / 20;  // added money
}

}  // namespace

// An even change from -16 to 16; "%+03d" writes 4 as "+04" and -12 as "-12".
std::string WeightChange(Random& random) {
  const int change = random.Between(-8, 8) * 2;
  if (change == 0) return "000";
  char text[8];
  std::snprintf(text, sizeof text, "%+03d", change);
  return text;
}

// Appends the horse to days.horses and returns its index there.
int NewHorse(GenerationContext& context, int age, int date) {
  Random& random = context.random;
  RaceDays& days = context.days;
  Horse h;
  h.trainer = random.Below(int(days.trainers.size()));
  h.ability = random.Between(20, 95);
  h.running_style = random.Below(4);
  h.age = age;
  h.birth_year = date / 10000 - age;
  h.birth_month = random.Between(2, 5);
  h.birth_day = random.Between(1, 28);
  char id[16];
  // Two digits of birth year and a five-digit sequence: born 2021 as the 43rd horse gives
  // "2100043".
  std::snprintf(id, sizeof id, "%02d%05d", h.birth_year % 100,
                int(days.horses.size() + 1) % 100000);
  h.id = id;
  h.name = HorseName(random);
  // The 6% gelding draw happens only for horses older than two.
  h.sex = age > 2 && random.Percent(6) ? '2' : random.Percent(45) ? '1' : '0';
  h.coat = random.Pick(kCoats);
  h.breed = 1;
  h.birthplace = random.Pick(kBirthplaces);
  h.mark = h.birthplace >= 73 ? 6 : random.Percent(8) ? 4 : 0;  // (外) or (市)
  h.sire = HorseName(random);
  h.dam = HorseName(random);
  h.dam_sire = HorseName(random);
  h.dam_dam = HorseName(random);
  const PersonName owner = MakeOwnerName(random);
  h.owner = owner.full;
  h.owner_short = owner.short_form;
  const PersonName breeder = MakeBreederName(random);
  h.breeder = breeder.full;
  h.breeder_short = breeder.short_form;
  const Person& trainer = days.trainers[size_t(h.trainer)];
  // East or west follows the trainer's code parity, the same test the people sheets use.
  h.affiliation = (trainer.code % 2 == 0 ? "美浦・" : "栗東・") + trainer.name;
  // Bare horses get no second name, notes, aptitudes, update date or career, so their counters and
  // prizes stay at their defaults.
  if (!context.options.bare) {
    if (random.Percent(5)) {
      const char* tail = random.Pick(kSecondNameTails);
      h.second_name = std::string(random.Pick(kSecondNameHeads)) + " " + tail;
    }
    if (random.Percent(5)) {
      h.has_notes = true;
      h.notes = {"外厩調整", "放牧", "10月入厩"};
    }
    h.distance_aptitude = char('1' + random.Below(3));
    for (char& mark : h.aptitude) mark = random.Pick({'1', '2', '3', ' '});
    h.update_date = date;
    AddCareer(context, h, date);
  }
  days.horses.push_back(std::move(h));
  return int(days.horses.size() - 1);
}

}  // namespace samples
