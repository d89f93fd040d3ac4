// The special-registration members: ruv_tok1.rn3 (one record per race) and
// ruv_tok2.rn3 (the horses registered for each race, consecutive, by horse
// number). The horses registered are those that run in the race.
#include "tools/samples/members/member_encoders.h"

namespace samples {
namespace {

std::string TokRace(const RaceDays&, const Race& race) {
  RecordBuffer record(tok_race::kSize);
  PutRaceTitle(record, race, kTokTitle);
  return record.Take();
}

std::string TokHorse(const RaceDays& days, const Race& race, const Runner& runner) {
  RecordBuffer record(tok_horse::kSize);
  PutRunnerCard(record, days, race, runner);
  return record.Take();
}

}  // namespace

std::string EncodeTokRaces(const RaceDays& days) { return EveryRace(days, TokRace); }

std::string EncodeTokHorses(const RaceDays& days) { return EveryRunner(days, TokHorse); }

}  // namespace samples
