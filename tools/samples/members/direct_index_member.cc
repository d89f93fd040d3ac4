// The direct index member ruv_tyo.rn3: one entry per runner, the entries of
// a race consecutive by horse number. The values follow from the model
// without drawing a number: the runner's index from its form on the day, the
// rates from the horse's career, a past run's index from its speed index and
// its colour from where the horse finished.
#include <algorithm>

#include "tools/samples/members/member_encoders.h"

namespace samples {
namespace {

// The stored form of an index in tenths: -9.9..+69.9 as the value plus 100,
// -20.0..-10.0 as the value plus 1000 (so 0 stays free for "none").
int64_t EncodeIndex(int tenths) {
  tenths = std::clamp(tenths, -200, 699);
  return tenths >= -99 ? tenths + 100 : tenths + 1000;
}

// Around 0 for an average horse on an average day.
int RunnerIndex(const Runner& runner) { return (runner.strength - 55) * 4; }

int PastRunIndex(const PastRace& past) { return (past.speed_index - 85) * 9; }

int Starts(const Horse& horse) {
  return horse.overall[0] + horse.overall[1] + horse.overall[2] + horse.overall[3];
}

// Tenths of a percent of the starts that ended in the first three.
int PlaceRate(const Horse& horse) {
  const int starts = Starts(horse);
  if (starts == 0) return 0;
  return (horse.overall[0] + horse.overall[1] + horse.overall[2]) * 1000 / starts;
}

// Tenths of a percent returned on place bets of 100 yen at typical payouts.
int ReturnRate(const Horse& horse) {
  const int returned = horse.overall[0] * 250 + horse.overall[1] * 180 + horse.overall[2] * 140;
  return std::min(returned * 10 / Starts(horse), 99999);
}

// '1' a win, '2' second, '3' third, '0' any other finish.
char FinishColour(int finish) { return finish >= 1 && finish <= 3 ? char('0' + finish) : '0'; }

void PutPastRun(RecordBuffer& record, int base, const PastRace& past) {
  const int64_t index = past.speed_index == 0 ? 0 : EncodeIndex(PastRunIndex(past));
  record.Digits(Within(base, dci::kRunIndex), index);
  record.Digits(Within(base, dci::kRunBracket), past.finish);
  record.Byte(Within(base, dci::kRunColour), FinishColour(past.finish));
}

std::string IndexEntry(const RaceDays& days, const Race& race, const Runner& runner) {
  using namespace dci;
  const Horse& horse = days.horses[size_t(runner.horse)];
  RecordBuffer record(kSize);
  PutRaceKey(record, race.key);
  record.Digits(kFrame, runner.frame);
  record.Digits(kNumber, runner.number);
  record.Text(kHorseName, horse.name);
  record.Digits(kIndex, EncodeIndex(RunnerIndex(runner)));
  record.Digits(kPlaceRate, PlaceRate(horse));
  if (Starts(horse) == 0) {
    record.Raw(kReturnRate, "*");  // a debut: nothing to return yet
  } else {
    record.Digits(kReturnRate, ReturnRate(horse));
  }
  const size_t runs = std::min(horse.past.size(), size_t(kPastRunCount));
  for (size_t k = 0; k < runs; ++k) {
    PutPastRun(record, kPastRun + kPastRunSize * int(k), horse.past[k]);
  }
  return record.Take();
}

}  // namespace

std::string EncodeDirectIndex(const RaceDays& days) { return EveryRunner(days, IndexEntry); }

}  // namespace samples
