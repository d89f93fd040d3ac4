// The steps of the race-day generator, shared between its source files: the
// race conditions of a card, the horses and their careers, and the result of
// a race. Not for use outside the generator.
#pragma once

#include <string>

#include "tools/samples/world/race_generator.h"

namespace samples {

// Everything the steps draw on while a set of race days is generated.
struct GenerationContext {
  Random& random;
  const GeneratorOptions& options;
  RaceDays& days;
};

// m ss t form (1345 = 1:34.5) of a time in tenths of a second.
int TimeField(int tenths);
// yyyymmdd of the day `days` after (or before, when negative) `date`.
int AddDays(int date, int days);
// Days from one yyyymmdd date to a later one.
int DaysBetween(int from, int to);

// The race conditions and card extras of race `number` of a meeting: class,
// course, distance, names, records, prizes, post time, estimated times.
Race PlanRace(GenerationContext& context, const RaceKey& key, int meeting_index);

// The forecast marks of the runners and the expected running positions.
void FillRaceForecast(GenerationContext& context, Race& race);

// A new horse of the given age that can run on `date`, with its career so far.
int NewHorse(GenerationContext& context, int age, int date);

// The race card side of a runner: weight, jockey, marks, workouts, indexes.
void FillRunnerCard(GenerationContext& context, const Race& race, Runner& runner);

// A training workout on `date` at the east (Miho) or west (Ritto) centre.
Workout MakeWorkout(GenerationContext& context, char kind, int date, bool east);

// A body weight change against the last start: "+04", "-12" or "000".
std::string WeightChange(Random& random);

// The finish of a race: order, times, margins, corners, laps, payouts, notes.
void RunRace(GenerationContext& context, Race& race);

// How busy and how good a jockey, trainer or sire's offspring were in a year.
struct PeriodShape {
  int starts = 0;
  int skill = 0;  // percent of starts won (and as many second and third)
  bool jumps = false;
};
PeriodStats SimulatePeriod(Random& random, const PeriodShape& shape);

// After the races: the statistics sheets of the jockeys and trainers, the
// sires of the horses and their pedigrees, and the comments on the first
// three of each race. These draw on a random source of their own, so the
// race members stay as they are without them.
void AddPeopleSheets(Random& random, const GeneratorOptions& options, RaceDays& days);
void AddSiresAndPedigrees(Random& random, const GeneratorOptions& options, RaceDays& days);
void AddRaceComments(Random& random, const GeneratorOptions& options, RaceDays& days);

// The latest race date of the days: the date the statistics are as of.
int LastRaceDate(const RaceDays& days);

}  // namespace samples
