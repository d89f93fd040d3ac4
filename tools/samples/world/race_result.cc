// How a generated race ends: odds from the runners' form, the finishing
// order, lap times that add up to the winner's time, margins, the positions
// at the corners with the corner-order lines built from them, the payouts of
// the eight bet types, and the stewards' notes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "tools/samples/world/generator_parts.h"

namespace samples {
namespace {

constexpr const char* kNoteTemplates[] = {"%d番%sは、発走時に出遅れました。",
                                          "%d番%sは、３コーナーで外側に逃避しました。",
                                          "%d番%sは、最後の直線コースで内側に斜行しました。"};

// Returns runner indices sorted by descending score. The sort is stable, so tied runners keep
// their listed order and the one listed earlier ranks first. `score` must hold at least one entry
// per runner.
std::vector<size_t> OrderBy(const std::vector<Runner>& runners, const std::vector<int>& score) {
  std::vector<size_t> order(runners.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return score[a] > score[b]; });
  return order;
}

// Win odds from the runners' strengths; the favourite gets popularity 1.
void SetOdds(Race& race) {
  std::vector<double> weight;
  double total = 0;
  for (const Runner& r : race.runners) {
    weight.push_back(std::exp(r.strength / 12.0));
    total += weight.back();
  }
  std::vector<int> score;
  for (size_t i = 0; i < race.runners.size(); ++i) {
    // The price is 0.8 over the runner's share of all weights. For example, two equal runners each
    // get share 0.5 and odds 1.6, stored below as 16.
    const double odds = 0.8 / (weight[i] / total);
    // int() truncates before clamping, so stored odds run from 11 to 99999, that is 1.1 to 9999.9.
    race.runners[i].odds = std::clamp(int(odds * 10), 11, 99999);
    // Negated so that OrderBy, which puts high scores first, lists the lowest odds first. Equal
    // odds keep runner order.
    score.push_back(-race.runners[i].odds);
  }
  const std::vector<size_t> order = OrderBy(race.runners, score);
  for (size_t rank = 0; rank < order.size(); ++rank) {
    race.runners[order[rank]].popularity = int(rank) + 1;
  }
}

// Lap times of 200 m in tenths: an odd first section, a quick middle, a
// slower finish.
std::vector<int> MakeLaps(Random& random, const Race& race) {
  // Base time for a 200 m section, in tenths: 13.8 s over steeplechase, 11.9 s when the course
  // code starts with '1', and 12.4 s otherwise.
  const int furlong = race.steeplechase ? 138 : race.course[0] == '1' ? 119 : 124;
  std::vector<int> laps;
  // Rounds up, so a distance that isn't a multiple of 200 gets one short section. For 1700 m: 9
  // sections, with odd = 100.
  const int sections = (race.distance + 199) / 200;
  const int odd = race.distance % 200;
  for (int i = 0; i < sections; ++i) {
    int lap = furlong + random.Between(-6, 6);
    // A short first section takes 0.64 tenths per metre plus up to 5 tenths; 100 m gives 64 to 69.
    // Without a remainder, the first full section is 6 tenths slower than the base.
    if (i == 0) lap = odd ? 64 * odd / 100 + random.Between(0, 5) : furlong + 6;
    // The last three sections get a second spread of ±4, so they can stray up to 10 tenths from
    // the base. When there are three or fewer sections, this applies to all of them.
    if (i >= sections - 3) lap += random.Between(-4, 4);
    laps.push_back(lap);
  }
  return laps;
}

// A margin from the gap to the horse in front, in tenths of a second.
void SetMargin(Random& random, int gap, Runner& runner) {
  // Reset so that the nose, head, neck and distance codes carry no length count.
  runner.margin_lengths = 0;
  if (gap <= 0) {
    // A gap of 0 means the same time, so one of the three closest margins is drawn.
    runner.margin_code = random.Pick({'0', '1', '2'});  // nose, head, neck
  } else if (gap > 20) {
    runner.margin_code = '7';  // a distance
  } else {
    // About two tenths a length: odd gaps end in a half, a close one may be 3/4.
    runner.margin_lengths = gap / 2;
    runner.margin_code = gap % 2 ? '3' : ' ';
    // The 40% draw is taken only when the gap is exactly 1 tenth, because `&&` short-circuits. A
    // 1-tenth gap is then 0 lengths with either the half code or '5'.
    if (gap == 1 && random.Percent(40)) runner.margin_code = '5';
  }
}

// The corner-order text: horse numbers in running order, a comma between
// horses side by side, a dash for a gap, pairs racing together bracketed.
std::string CornerOrder(Random& random, const std::vector<int>& numbers) {
  std::string text;
  for (size_t i = 0; i < numbers.size(); ++i) {
    // A pair can only start before the last number, so numbers[i + 1] exists. At the last number,
    // Percent is not drawn at all.
    const bool pair = i + 1 < numbers.size() && random.Percent(20);
    // Separators come out as a comma 60% of the time, a dash 34% (0.4 × 0.85), and '=' 6%.
    if (i > 0) text += random.Percent(60) ? "," : random.Percent(85) ? "-" : "=";
    if (pair) {
      text += "(" + std::to_string(numbers[i]) + "," + std::to_string(numbers[i + 1]) + ")";
      // Skips the bracketed partner, so it is not written a second time.
      ++i;
    } else {
      text += std::to_string(numbers[i]);
    }
  }
  return text;
}

void SetCorners(Random& random, Race& race, const std::vector<size_t>& finish_order,
                const std::vector<Horse>& horses) {
  const int n = int(race.runners.size());
  // Running position: the horse's style early, its finish late.
  std::vector<int> early, late;
  for (size_t i = 0; i < race.runners.size(); ++i) {
    // A running_style one step higher lowers the early score by 10. The 0–12 jitter lets
    // neighbouring styles swap places.
    early.push_back(-horses[size_t(race.runners[i].horse)].running_style * 10 -
                    random.Between(0, 12));
  }
  for (int rank = 0; rank < n; ++rank) late.push_back(0);
  // Late score follows the finish: the winner gets 0 and each later finisher 6 less.
  for (int rank = 0; rank < n; ++rank) late[finish_order[size_t(rank)]] = -rank * 6;
  const bool long_race = race.distance >= 1600;
  // Corner slots of the runner record: 2nd corner, back straight, 3rd, 4th.
  const int positions[4] = {2, 1, 3, 4};
  for (int slot = 0; slot < 4; ++slot) {
    if (slot == 1 || (slot == 0 && !long_race)) continue;
    std::vector<int> score;
    for (size_t i = 0; i < race.runners.size(); ++i) {
      // Weights move from style toward finish. Slot 0 scores early × 3, slot 2 scores early × 2 +
      // late, and slot 3 scores early + late × 2.
      const int blend = slot == 3 ? 2 : slot == 2 ? 1 : 0;
      score.push_back(early[i] * (3 - blend) + late[i] * blend + random.Between(0, 4));
    }
    const std::vector<size_t> order = OrderBy(race.runners, score);
    std::vector<int> numbers;
    for (size_t rank = 0; rank < order.size(); ++rank) {
      race.runners[order[rank]].corners[size_t(slot)] = int(rank) + 1;
      numbers.push_back(race.runners[order[rank]].number);
    }
    // From 1800 m, a line numbered 12 is added ahead of the slot-0 line. It uses the same running
    // order but has its own CornerOrder draws, so its commas and brackets can differ.
    if (race.distance >= 1800 && slot == 0) {
      race.corner_lines.push_back({' ', 12, CornerOrder(random, numbers)});  // 1st corner
    }
    // positions maps each slot to the corner number of its line. Lines come out in the order 12,
    // 2, 3, 4, or a suffix of that.
    race.corner_lines.push_back({' ', positions[slot], CornerOrder(random, numbers)});
  }
}

// Truncates down to a multiple of 10 yen, then clamps. For example, 1234.7 becomes 1230, and 85 is
// raised to 100.
int64_t RoundYen(double yen, int64_t max) {
  return std::clamp<int64_t>(int64_t(yen / 10) * 10, 100, max);
}

// The popularity of a combination, from how much it pays.
int PopularityOf(int64_t yen, int runners) {
  // A payout of 6000 yen gives sqrt(100), which is popularity 10. The result is kept between 1 and
  // runners squared.
  return std::clamp(int(std::sqrt(double(yen) / 60.0)), 1, runners * runners);
}

// Reads the first three finishers, so it needs at least three runners; RunRace checks this before
// calling.
void SetPayouts(Race& race, const std::vector<size_t>& finish_order) {
  const Runner& a = race.runners[finish_order[0]];
  const Runner& b = race.runners[finish_order[1]];
  const Runner& c = race.runners[finish_order[2]];
  const double oa = a.odds / 10.0, ob = b.odds / 10.0, oc = c.odds / 10.0;
  const int n = int(race.runners.size());
  auto& p = race.payouts;
  // Win pays odds × 100: odds 35 (3.5) pay 350 yen. Win and place entries carry popularity 0.
  p[kWin].push_back({a.number, RoundYen(oa * 100, 999999), 0});
  const int places = n >= 8 ? 3 : 2;
  for (int i = 0; i < places; ++i) {
    const Runner& r = race.runners[finish_order[size_t(i)]];
    // r.odds × 10 is the runner's win payout. Place pays 100 plus a quarter of the win profit:
    // odds 35 give 100 + 250 / 4 = 162.5, which becomes 160.
    p[kPlace].push_back({r.number, RoundYen(100 + (r.odds * 10 - 100) / 4.0, 999999), 0});
  }
  if (race.runners.size() >= 9) {
    const int lo = std::min(a.frame, b.frame), hi = std::max(a.frame, b.frame);
    const int64_t yen = RoundYen(oa * ob * 55, 999999);
    // The frame pair is written low digit first (frames 7 and 3 give 37). Popularity uses 8
    // frames, so it tops out at 64.
    p[kBracketQuinella].push_back({lo * 10 + hi, yen, PopularityOf(yen, 8)});
  }
  // Unordered pair code: numbers 12 and 5 give 512.
  auto pair = [](int x, int y) { return std::min(x, y) * 100 + std::max(x, y); };
  const int64_t quinella = RoundYen(oa * ob * 60, 9999999);
  p[kQuinella].push_back({pair(a.number, b.number), quinella, PopularityOf(quinella, n)});
  const Runner* top[3] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 3; ++j) {
      // Wide is paid on each of the three pairs among the top three. Odds 2.0 and 5.0 give 2 × 5 ×
      // 20 = 200 yen.
      const int64_t yen = RoundYen(top[i]->odds / 10.0 * top[j]->odds / 10.0 * 20, 9999999);
      p[kWide].push_back({pair(top[i]->number, top[j]->number), yen, PopularityOf(yen, n)});
    }
  }
  const int64_t exacta = RoundYen(oa * ob * 120, 9999999);
  // Ordered code, winner first: 5 then 12 give 512, and 12 then 5 give 1205.
  p[kExacta].push_back({a.number * 100 + b.number, exacta, PopularityOf(exacta, n)});
  // Trio is unordered, so its code is built from the numbers in ascending order.
  int sorted[3] = {a.number, b.number, c.number};
  std::sort(sorted, sorted + 3);
  const int64_t trio = RoundYen(oa * ob * oc * 25, 9999999);
  p[kTrio].push_back(
      {sorted[0] * 10000 + sorted[1] * 100 + sorted[2], trio, PopularityOf(trio, n * 4)});
  const int64_t trifecta = RoundYen(oa * ob * oc * 150, 999999999);
  // Popularity ranges up to (8n)², then is capped at 9999.
  p[kTrifecta].push_back({a.number * 10000 + b.number * 100 + c.number, trifecta,
                          std::min(PopularityOf(trifecta, n * 8), 9999)});
}

// Keeps only mm and dd of a yyyymmdd date and turns minutes after midnight into hours and minutes.
// For example, 990 gives "1630".
std::string Stamp(int date, int minutes) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d%02d%02d", date / 100 % 100, date % 100,
                minutes / 60 % 24, minutes % 60);
  return text;
}

}  // namespace

void RunRace(GenerationContext& context, Race& race) {
  Random& random = context.random;
  const bool bare = context.options.bare;
  const std::vector<Horse>& horses = context.days.horses;
  // An empty race gets no odds, times, payouts or notes.
  if (race.runners.empty()) return;
  SetOdds(race);

  std::vector<int> form;
  // The form draw is 0–30 on top of strength, so a runner more than 30 points stronger always
  // finishes ahead.
  for (const Runner& r : race.runners) form.push_back(r.strength + random.Between(0, 30));
  const std::vector<size_t> finish_order = OrderBy(race.runners, form);

  const std::vector<int> laps = MakeLaps(random, race);
  // The winner's time is the sum of the laps, so the stored laps always add up to it.
  const int winner_time = std::accumulate(laps.begin(), laps.end(), 0);
  const int race_first3f = laps.size() >= 3 ? laps[0] + laps[1] + laps[2] : 0;
  const int race_last3f =
      laps.size() >= 3 ? laps[laps.size() - 1] + laps[laps.size() - 2] + laps[laps.size() - 3] : 0;
  // Going is '0' three times in four, otherwise '1', '2' or '3' equally.
  race.going = random.Percent(75) ? '0' : char('1' + random.Below(3));
  // On going '0', weather is '0' two times in three and '1' otherwise. Any other going draws
  // weather from '1' to '3'.
  race.weather = race.going == '0' ? random.Pick({'0', '0', '1'}) : random.Pick({'1', '2', '3'});
  if (!bare) race.laps = laps;

  // Time only grows down the order, so no finisher is timed faster than the one ahead.
  int time = winner_time;
  for (size_t rank = 0; rank < finish_order.size(); ++rank) {
    Runner& r = race.runners[finish_order[rank]];
    r.finish = int(rank) + 1;
    r.arrival = r.finish;
    if (rank > 0) {
      // 30% of gaps are 0. Otherwise a gap is 1–6 tenths, except for the last finisher, whose gap
      // can reach 25 and so receive the distance margin.
      const int gap =
          random.Percent(30) ? 0 : random.Between(1, rank + 1 == finish_order.size() ? 25 : 6);
      time += gap;
      SetMargin(random, gap, r);
    }
    // Tenths become the m ss t field: 1234 tenths is 2 min 3.4 s, stored as 2034.
    r.time = TimeField(time);
    // The winner gets 104–110, and each later place loses 3 more, kept between 40 and 120.
    r.speed_index = std::clamp(110 - int(rank) * 3 - random.Between(0, 6), 40, 120);
    r.body_weight = random.Between(420, 540);
    // A first start has no weight to compare with.
    if (!horses[size_t(r.horse)].past.empty()) r.weight_change = WeightChange(random);
    r.main_mark = r.forecast;
    r.first_mark = r.second_forecast;
    // Runner stamps are 16:30 on the race day. The race is stamped 16:45 and its note text 17:00.
    r.update_time = Stamp(race.key.date, 16 * 60 + 30);
    // Bare output stops here: splits, path, workout, laps and corners are never set.
    if (bare) continue;
    r.first3f = race_first3f + random.Between(0, 12);
    r.last3f = race_last3f + random.Between(-10, 15);
    r.fourth_path = char('0' + random.Between(0, 4));
    r.result_workout = r.workouts[1];
  }
  if (!bare) SetCorners(random, race, finish_order, horses);
  if (race.runners.size() >= 3) SetPayouts(race, finish_order);
  if (bare) {
    // Bare output keeps only the bet types listed before kBracketQuinella.
    for (int bet = kBracketQuinella; bet < kBetTypeCount; ++bet) race.payouts[size_t(bet)].clear();
  }
  race.update_time = Stamp(race.key.date, 16 * 60 + 45);
  if (bare) {
    race.note_text = "";  // a note record whose text is blank
    return;
  }

  // Half of the races get one note built from a random template about a random runner.
  if (random.Percent(50)) {
    const Runner& r = race.runners[size_t(random.Below(int(race.runners.size())))];
    char text[160];
    // Each template takes the horse number, then its name. snprintf cuts the text at 160 bytes.
    std::snprintf(text, sizeof text, random.Pick(kNoteTemplates), r.number,
                  horses[size_t(r.horse)].name.c_str());
    race.notes.push_back(text);
  }
  if (random.Percent(60)) {
    // Drawn independently, so both parts of the note can name the same runner.
    const Runner& late = race.runners[size_t(random.Below(int(race.runners.size())))];
    const Runner& wide = race.runners[size_t(random.Below(int(race.runners.size())))];
    race.note_text = "【発走状況】" + std::to_string(late.number) + "番は出遅れ。" +
                     "【競走中の出来事】" + std::to_string(wide.number) +
                     "番は４コーナーで外に膨れた。【その他】異状なし。";
    race.note_update_time = Stamp(race.key.date, 17 * 60);
  }
}

}  // namespace samples
