// The race card side of the generator: what each race of a meeting is (the
// usual card of twelve races, from two-year-old maidens to the main race),
// its course, records and prizes, and each runner's weight, marks, workouts
// and indexes.
#include <algorithm>
#include <cstdio>

#include "tools/samples/world/generator_parts.h"
#include "tools/samples/world/name_pools.h"

namespace samples {
namespace {

// One slot of a day's card.
struct RaceType {
  char age_row;    // '1' two-year-olds, '3' three and up, '8' steeplechase
  int class_code;  // 1 newcomers, 3 maidens, 5000/10000/16000 prize limits, 4 open
  bool special;    // has a name of its own
  const char* weight_rule;
  int first_prize;  // in ten thousands of yen
};

// PlanRace picks a slot by (race - 1) % 12, so race 1 takes the first slot. Races 9 to 11 have
// names of their own. Race 11 is the open race that may be graded. first_prize is multiplied by
// 10000 there to give yen.
constexpr RaceType kCard[12] = {
    {'1', 3, false, "馬齢", 550},     {'1', 3, false, "馬齢", 550},
    {'1', 3, false, "馬齢", 550},     {'1', 1, false, "馬齢", 700},
    {'1', 1, false, "馬齢", 700},     {'3', 5000, false, "定量", 780},
    {'3', 5000, false, "定量", 780},  {'3', 10000, false, "定量", 1140},
    {'3', 10000, true, "定量", 1140}, {'3', 16000, true, "ハンデ", 1820},
    {'3', 4, true, "別定", 2400},     {'3', 5000, false, "定量", 780}};
// Replaces the first slot only for race 1 of the day's second meeting.
constexpr RaceType kSteeplechase{'8', 3, false, "定量", 790};

// Left-handed courses; the others turn right.
bool TurnsLeft(int place) { return place == 2 || place == 4 || place == 7; }
// Courses with an inner and an outer turf loop.
bool HasOuterLoop(int place) { return place == 0 || place == 1 || place == 5 || place == 7; }

constexpr int kTurfDistances[] = {1200, 1400, 1600, 1800, 2000, 2200, 2400};
constexpr int kDirtDistances[] = {1200, 1400, 1600, 1700, 1800, 1900, 2100};
constexpr int kJuvenileDistances[] = {1200, 1400, 1600, 1800};

constexpr const char* kForecastLabels[] = {"逃げ", "先行", "差し", "追込"};
constexpr const char* kWorkoutComments[] = {
    "前走後は放牧でリフレッシュ。帰厩後の動きは上々で仕上がりは良好。",
    "併せ馬で先着。反応が良く、状態は前走以上。", "坂路で終い重点。まだ良化途上だが能力は上位。",
    "休み明けでも乗り込み量は十分。息遣いも問題なし。",
    "気性面の成長がうかがえる。スムーズなら上位争い。"};
constexpr const char* kWorkoutHeadings[] = {"好気配", "仕上がり良好", "叩き良化", "上積み十分"};
constexpr const char* kShortComments[] = {"動き軽快", "併せて先着", "気配上々",   "反応良し",
                                          "余力十分", "まずまず",   "終い伸びる", "馬なり楽走"};
constexpr const char* kActions[] = {"馬なり", "強め", "一杯", "末強め"};
constexpr const char* kRestReasons[] = {"放牧のため", "脚部不安のため", "骨折のため", "ソエのため",
                                        "体調を整えるため"};

// Truncates toward zero to a multiple of step. For example, 2340500 with step 10000 gives 2340000.
int Round(int64_t value, int step) { return static_cast<int>(value / step * step); }

// Days run only to 28, so every month gives a real date. The jockey is drawn from
// context.days.jockeys, which GenerateRaceDays fills before any race is planned.
CourseRecord MakeRecord(GenerationContext& context, int date_limit, int best_time, int place) {
  Random& random = context.random;
  CourseRecord record;
  record.label = '1';
  const int year = random.Between(2005, date_limit / 10000 - 1);
  const int month = random.Between(1, 12);
  record.date = year * 10000 + month * 100 + random.Between(1, 28);
  record.time = TimeField(best_time);
  record.horse = HorseName(random);
  record.weight = 540 + 5 * random.Between(0, 8);
  record.jockey = random.Pick(context.days.jockeys).short_name;
  record.place = place;
  return record;
}

// Seconds per 200 metres, in tenths, of a good winning time.
int FurlongPace(const Race& race) {
  // Reads course[0], so PlanRace calls it only after the surface byte is set. The paces are 138
  // for jumps, 119 for turf and 124 for dirt.
  if (race.steeplechase) return 138;
  return race.course[0] == '1' ? 119 : 124;
}

}  // namespace

Workout MakeWorkout(GenerationContext& context, char kind, int date, bool east) {
  Random& random = context.random;
  Workout w;
  w.kind = kind;
  char text[16];
  // Turns yyyymmdd into yy.mm.dd: 20241016 becomes "24.10.16".
  std::snprintf(text, sizeof text, "%02d.%02d.%02d", date / 10000 % 100, date / 100 % 100,
                date % 100);
  w.date = text;
  w.rider = random.Percent(60) ? "助手" : random.Pick(context.days.jockeys).short_name;
  const bool slope = random.Percent(50);
  if (east) {
    w.course = slope ? "美坂" : (random.Percent(50) ? "美南" : "美北");
  } else {
    w.course = slope ? "栗坂" : "栗Ｃ";
  }
  w.track = slope ? "坂" : random.Pick({"Ｗ", "ダ", "芝"});
  w.going = random.Percent(75) ? "良" : "稍";
  // Furlong splits from the last one back; a slope gallop has four of them.
  const int splits = slope ? 4 : 6;
  int total = random.Between(118, 135);
  // splits[6] is the last furlong. Each earlier index adds one more furlong, so values grow to the
  // left. A slope gallop fills indexes 6..3 and leaves 0..2 at 0 (blank). Other gallops fill 6..1.
  // For example, 125 at [6] and a further 140 gives 265 at [5].
  w.splits[6] = total;
  for (int i = 5; i >= 7 - splits; --i) {
    total += random.Between(125, 150);
    w.splits[size_t(i)] = total;
  }
  // The lane stays blank (-1) on a slope gallop.
  w.lane = slope ? -1 : random.Between(1, 9);
  w.action = random.Pick(kActions);
  w.mark = random.Percent(30) ? ' ' : char('0' + random.Below(6));
  w.comment = random.Pick(kShortComments);
  return w;
}

// Every draw consumes the shared Random. Adding, removing or reordering a draw here therefore
// changes every later race made from the same seed.
Race PlanRace(GenerationContext& context, const RaceKey& key, int meeting_index) {
  Random& random = context.random;
  const bool bare = context.options.bare;
  const bool steeplechase = key.race == 1 && meeting_index == 1;
  // More than twelve races per meeting wrap round the card.
  const RaceType& type = steeplechase ? kSteeplechase : kCard[size_t((key.race - 1) % 12)];

  Race race;
  race.key = key;
  race.steeplechase = steeplechase;
  race.age_row = type.age_row;
  race.class_code = type.class_code;
  race.condition_text = type.weight_rule;

  const bool turf = steeplechase || (type.special ? random.Percent(70) : random.Percent(45));
  race.course[0] = turf ? '1' : '0';
  race.course[1] = TurnsLeft(key.place) ? '1' : '0';
  if (turf && !steeplechase) {
    // The layout byte is drawn only at places with two turf loops. The rail byte is '0'..'3'. Dirt
    // races and steeplechases leave both bytes as ' '.
    race.course[2] = HasOuterLoop(key.place) ? char('0' + random.Below(2)) : ' ';
    race.course[3] = char('0' + random.Below(4));
  }
  if (steeplechase) {
    race.distance = random.Pick({2750, 2880, 3000, 3110});
  } else if (type.age_row == '1') {
    race.distance = random.Pick(kJuvenileDistances);
  } else {
    race.distance = turf ? random.Pick(kTurfDistances) : random.Pick(kDirtDistances);
  }

  // good counts tenths of a second. For example, a 1600 m turf race gives 8 × 119 = 952 plus or
  // minus 8.
  const int good = race.distance / 200 * FurlongPace(race) + random.Between(-8, 8);
  race.estimated_good = bare ? 0 : TimeField(good);
  race.estimated_heavy = bare ? 0 : TimeField(good + random.Between(10, 25));
  race.post_time = [&] {
    // Starts from 9:50, adds 5 minutes per meeting index and 30 minutes per race. Race 12 of
    // meeting index 2 gives 590 + 10 + 330 = 930 minutes, shown as "15:30".
    const int minutes = 9 * 60 + 50 + 5 * meeting_index + (key.race - 1) * 30;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 24, minutes % 60);
    return std::string(text);
  }();

  const int64_t first = int64_t(type.first_prize) * 10000;
  constexpr int kShares[5] = {100, 40, 25, 15, 10};
  // The first five places get 100, 40, 25, 15 and 10 percent of the first prize, rounded down to
  // 10000 yen. A first prize of 780 gives 7800000, 3120000, 1950000, 1170000 and 780000. Prize
  // slots 5 and 6 stay 0.
  for (int i = 0; i < 5; ++i) race.prizes[size_t(i)] = Round(first * kShares[i] / 100, 10000);

  // Bare races stop here, so they draw fewer numbers than full ones.
  if (bare) return race;

  race.pace = char('0' + random.Below(3));
  race.course_record = MakeRecord(context, key.date, good - random.Between(15, 35), key.place);
  const int record_place = random.Below(10);
  race.jra_record = MakeRecord(context, key.date, good - random.Between(30, 50), record_place);
  race.jra_record.label = ' ';
  if (type.special) {
    const RaceTitle title = SpecialRace(random);
    race.name = title.full;
    race.short_name = title.short_form;
    race.designation = random.Percent(60) ? 2 : 1;
    race.symbol = 4;  // (混)
  }
  if (type.class_code == 4) {
    // The open race is graded '0' at meeting index 0 and '2' at index 1, with no grade later. Only
    // the '0' race gets a race record, added money and the extra text.
    race.grade = meeting_index == 0 ? '0' : meeting_index == 1 ? '2' : ' ';
    if (race.grade != ' ') race.edition = random.Between(10, 85);
    if (race.grade == '0') {
      race.race_record = MakeRecord(context, key.date, good - random.Between(10, 25), key.place);
      race.race_record.label = ' ';
      race.added_money = Round(first / random.Between(8, 15), 10000);
      race.extra = "ＷＩＮ５";
    }
  }
  race.second_forecaster = MakePersonName(random).short_form;
  return race;
}

// Needs runner.horse, jockey and trainer already set, which AddRunners does first. Weights are in
// tenths of a kilogram: 600 for jumps, 550 for two-year-olds and 570 otherwise, less 20 for sex
// '1'. A handicap replaces this with 520..580.
void FillRunnerCard(GenerationContext& context, const Race& race, Runner& runner) {
  Random& random = context.random;
  const Horse& horse = context.days.horses[size_t(runner.horse)];
  runner.strength = horse.ability + random.Between(-15, 15);

  int weight = race.steeplechase ? 600 : horse.age == 2 ? 550 : 570;
  if (horse.sex == '1') weight -= 20;
  if (race.condition_text == "ハンデ") weight = 520 + 5 * random.Between(0, 12);
  const int jockey_code = context.days.jockeys[size_t(runner.jockey)].code;
  // Jockey codes divisible by 9 get an allowance of level 1 + code % 3. Code 1008 gives level 1,
  // taking 10 off, and this applies to handicap weights too.
  if (jockey_code % 9 == 0 && !race.steeplechase) {
    const int level = 1 + jockey_code % 3;  // ☆, △ or ▲
    runner.allowance = char('0' + level);
    weight -= 10 * level;
  }
  runner.weight = weight;
  // Bare runners keep only the weight.
  if (context.options.bare) return;

  runner.blinkers = random.Percent(15);
  runner.jockey_flag = random.Percent(5) ? '1' : ' ';
  const bool east = context.days.trainers[size_t(runner.trainer)].code % 2 == 0;
  runner.workouts[0] =
      MakeWorkout(context, '0', AddDays(race.key.date, -random.Between(25, 60)), east);
  runner.workouts[1] = MakeWorkout(context, '1', AddDays(race.key.date, -4), east);
  runner.workouts[2] = MakeWorkout(context, '1', AddDays(race.key.date, -11), east);
  runner.comment_position = random.Pick({' ', '2', '3'});
  runner.workout_comment = random.Pick(kWorkoutComments);
  if (random.Percent(40)) runner.workout_heading = random.Pick(kWorkoutHeadings);
  runner.workout_counts = {random.Between(0, 20), random.Between(0, 25), random.Between(0, 4)};

  // Indexes and rotation come from the horse's past races.
  int previous = race.key.date;
  // Indexes speed_indexes, which has five slots, by past race, so it relies on horse.past holding
  // at most five. Each rotation mark is the gap in weeks from that past race to the next later
  // one, or to this race for i = 0. A gap of 35 days gives "05". More than 10 weeks gives "休". The
  // clamp keeps the text within two digits.
  for (size_t i = 0; i < horse.past.size(); ++i) {
    runner.speed_indexes[i] = random.Between(650, 1080);
    const int weeks = DaysBetween(horse.past[i].key.date, previous) / 7;
    char text[4];
    std::snprintf(text, sizeof text, "%02d", std::clamp(weeks, 1, 99));
    runner.rotation[i] = weeks > 10 ? "休" : text;
    previous = horse.past[i].key.date;
  }
  if (horse.past.empty()) {
    runner.rotation[0] = "初";
  } else {
    runner.rating = random.Between(400, 950);
    // A rest reason is drawn only when the latest gap was a rest.
    if (runner.rotation[0] == "休") runner.rest_reason = random.Pick(kRestReasons);
  }
  for (int& count : runner.place_course) count = random.Percent(70) ? 0 : random.Between(1, 3);
}

void FillRaceForecast(GenerationContext& context, Race& race) {
  // Ranks by strength, so it must follow FillRunnerCard. std::sort leaves the order of equal
  // strengths unspecified.
  if (context.options.bare || race.runners.empty()) return;
  Random& random = context.random;
  std::vector<size_t> order(race.runners.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return race.runners[a].strength > race.runners[b].strength;
  });
  // Marks ◎ ○ ▲ △ × on the strongest five, the second forecaster a little apart.
  for (size_t i = 0; i < order.size() && i < 5; ++i) {
    race.runners[order[i]].forecast = char('0' + i);
  }
  // The permutation's values index order, so the second forecaster's five marks fall among the
  // seven strongest runners, or fewer in a small field.
  const std::vector<int> second = random.Permutation(std::min<int>(7, int(order.size())));
  for (size_t i = 0; i < second.size() && i < 5; ++i) {
    race.runners[order[size_t(second[i])]].second_forecast = char('0' + i);
  }
  // Where each runner is expected to race, by its horse's running style.
  for (int g = 0; g < 4; ++g) {
    Race::ForecastGroup& group = race.forecast[size_t(g)];
    group.label = kForecastLabels[g];
    size_t n = 0;
    for (const Runner& r : race.runners) {
      // Each style group keeps at most four horse numbers, in horse-number order. Further runners
      // of that style are left out.
      if (context.days.horses[size_t(r.horse)].running_style == g && n < 4) {
        group.numbers[n++] = r.number;
      }
    }
  }
}

}  // namespace samples
