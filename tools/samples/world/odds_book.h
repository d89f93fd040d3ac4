// The odds a race's betting would show, worked out from each runner's chance
// of winning: the chance of every finishing order follows from those by the
// Harville model (each next place goes to one of the runners left in
// proportion to its chance), and the odds of a bet are the pool left after
// the take, over the bet's chance. Outsiders are backed a little more than
// their chances deserve, which keeps the odds of long shots in bounds. Odds are in tenths, floored
// to a tenth, at least 1.0, and capped at what their digits hold; 0 means the bet is not offered.
//
// Forecast odds take the chances from the horses' known ability; final odds
// from the day's win odds, which the race results show too.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tools/samples/world/race_model.h"

namespace samples {

class OddsBook {
 public:
  // The book of a race's forecast and final odds.
  static OddsBook Forecast(const RaceDays& days, const Race& race);
  static OddsBook Final(const Race& race);

  // Runners are horse numbers less one; frames 1..8.
  int runners() const { return int(chance_.size()); }
  int64_t Win(int runner) const;
  std::pair<int64_t, int64_t> Place(int runner) const;
  int64_t BracketQuinella(int frame, int other_frame) const;
  int64_t Quinella(int a, int b) const;
  std::pair<int64_t, int64_t> Wide(int a, int b) const;
  int64_t Exacta(int first, int second) const;
  int64_t Trio(int a, int b, int c) const;
  int64_t Trifecta(int first, int second, int third) const;

 private:
  OddsBook(std::vector<double> chance, std::vector<int64_t> win_odds, std::vector<int> frames);

  double InOrder(int first, int second) const;
  double InOrder(int first, int second, int third) const;
  double TopTwo(int a, int b) const;
  double TopThree(int a, int b, int c) const;

  std::vector<double> chance_;     // of winning, by runner; adds up to 1
  std::vector<int64_t> win_odds_;  // tenths, by runner
  std::vector<int> frames_;        // by runner
};

}  // namespace samples
