// Bet chances by the Harville model, and odds from them; see odds_book.h.
#include "tools/samples/world/odds_book.h"

#include <algorithm>
#include <cmath>

namespace samples {
namespace {

// The share of each pool paid back to the winning tickets.
constexpr double kWinReturn = 0.80;
constexpr double kPlaceReturn = 0.80;
constexpr double kBracketQuinellaReturn = 0.775;
constexpr double kQuinellaReturn = 0.775;
constexpr double kWideReturn = 0.775;
constexpr double kExactaReturn = 0.75;
constexpr double kTrioReturn = 0.75;
constexpr double kTrifectaReturn = 0.725;
// A range of place or wide odds spreads around the middle of its pool.
constexpr double kRangeLow = 0.8, kRangeHigh = 1.4;
constexpr int64_t kLowestOdds = 10;  // 1.0
constexpr int64_t kHighestOdds = 9999999999;
// Bettors back outsiders more than their chances deserve, so the pools of
// combinations are spread more evenly than the win odds: chances for them are
// taken to this power before they are made to add up to one.
constexpr double kLongshotBias = 0.7;
// How much a point of ability changes a horse's forecast chance.
constexpr double kAbilityScale = 18.0;
constexpr int kFewestForPlace = 5;    // smaller fields have no place betting
constexpr int kFieldPayingThree = 8;  // from eight runners the place pays three

// Tenths of `payback / chance`, floored; 0 when the bet has no chance.
int64_t OddsOf(double payback, double chance) {
  if (!(chance > 0)) return 0;
  const double tenths = std::floor(payback / chance * 10);
  if (!(tenths < double(kHighestOdds))) return kHighestOdds;
  return std::max(kLowestOdds, int64_t(tenths));
}

std::pair<int64_t, int64_t> RangeOf(double payback, double chance) {
  if (!(chance > 0)) return {0, 0};
  const int64_t low = OddsOf(payback * kRangeLow, chance);
  return {low, std::max(low, OddsOf(payback * kRangeHigh, chance))};
}

std::vector<double> Normalised(std::vector<double> weights) {
  double total = 0;
  for (double& w : weights) {
    w = std::pow(w, kLongshotBias);
    total += w;
  }
  if (total > 0) {
    for (double& w : weights) w /= total;
  }
  return weights;
}

std::vector<int> FramesOf(const Race& race) {
  std::vector<int> frames;
  for (const Runner& runner : race.runners) frames.push_back(runner.frame);
  return frames;
}

}  // namespace

OddsBook::OddsBook(std::vector<double> chance, std::vector<int64_t> win_odds,
                   std::vector<int> frames)
    : chance_(std::move(chance)), win_odds_(std::move(win_odds)), frames_(std::move(frames)) {}

OddsBook OddsBook::Forecast(const RaceDays& days, const Race& race) {
  std::vector<double> weights;
  for (const Runner& runner : race.runners) {
    weights.push_back(std::exp(days.horses[size_t(runner.horse)].ability / kAbilityScale));
  }
  std::vector<double> chance = Normalised(std::move(weights));
  std::vector<int64_t> win_odds;
  for (double p : chance) win_odds.push_back(OddsOf(kWinReturn, p));
  return OddsBook(std::move(chance), std::move(win_odds), FramesOf(race));
}

OddsBook OddsBook::Final(const Race& race) {
  std::vector<double> weights;
  std::vector<int64_t> win_odds;
  for (const Runner& runner : race.runners) {
    weights.push_back(runner.odds > 0 ? 1.0 / runner.odds : 0.0);
    win_odds.push_back(runner.odds);
  }
  return OddsBook(Normalised(std::move(weights)), std::move(win_odds), FramesOf(race));
}

double OddsBook::InOrder(int first, int second) const {
  const double p1 = chance_[size_t(first)];
  const double rest = 1 - p1;
  return rest > 0 ? p1 * chance_[size_t(second)] / rest : 0;
}

double OddsBook::InOrder(int first, int second, int third) const {
  const double rest = 1 - chance_[size_t(first)] - chance_[size_t(second)];
  return rest > 0 ? InOrder(first, second) * chance_[size_t(third)] / rest : 0;
}

double OddsBook::TopTwo(int a, int b) const { return InOrder(a, b) + InOrder(b, a); }

double OddsBook::TopThree(int a, int b, int c) const {
  return InOrder(a, b, c) + InOrder(a, c, b) + InOrder(b, a, c) + InOrder(b, c, a) +
         InOrder(c, a, b) + InOrder(c, b, a);
}

int64_t OddsBook::Win(int runner) const { return win_odds_[size_t(runner)]; }

std::pair<int64_t, int64_t> OddsBook::Place(int runner) const {
  if (runners() < kFewestForPlace) return {0, 0};
  double placed = 0;
  for (int a = 0; a < runners(); ++a) {
    if (a == runner) continue;
    if (runners() < kFieldPayingThree) {
      placed += TopTwo(runner, a);
      continue;
    }
    for (int b = a + 1; b < runners(); ++b) {
      if (b != runner) placed += TopThree(runner, a, b);
    }
  }
  return RangeOf(kPlaceReturn, placed);
}

int64_t OddsBook::BracketQuinella(int frame, int other_frame) const {
  double chance = 0;
  for (int a = 0; a < runners(); ++a) {
    for (int b = a + 1; b < runners(); ++b) {
      const int fa = frames_[size_t(a)], fb = frames_[size_t(b)];
      if ((fa == frame && fb == other_frame) || (fa == other_frame && fb == frame)) {
        chance += TopTwo(a, b);
      }
    }
  }
  return OddsOf(kBracketQuinellaReturn, chance);
}

int64_t OddsBook::Quinella(int a, int b) const { return OddsOf(kQuinellaReturn, TopTwo(a, b)); }

std::pair<int64_t, int64_t> OddsBook::Wide(int a, int b) const {
  double chance = 0;
  for (int c = 0; c < runners(); ++c) {
    if (c != a && c != b) chance += TopThree(a, b, c);
  }
  return RangeOf(kWideReturn, chance);
}

int64_t OddsBook::Exacta(int first, int second) const {
  return OddsOf(kExactaReturn, InOrder(first, second));
}

int64_t OddsBook::Trio(int a, int b, int c) const { return OddsOf(kTrioReturn, TopThree(a, b, c)); }

int64_t OddsBook::Trifecta(int first, int second, int third) const {
  return OddsOf(kTrifectaReturn, InOrder(first, second, third));
}

}  // namespace samples
