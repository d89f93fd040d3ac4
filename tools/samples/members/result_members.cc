// The race result members: ruv_sei1.rn3 (one record per race, with laps,
// corner orders, notes and payouts), ruv_sei2.rn3 (its runners, consecutive,
// by horse number) and ruv_sei3.rn3 (a note record for the races that have one).
#include "tools/samples/members/member_encoders.h"

namespace samples {
namespace {

// Writes each bet type's payouts into its own list. Payout i of a bet occupies entry i of that
// bet's list. Within an entry, the combination comes first, then the yen, then the popularity when
// the list has one. Entries are packed back to back.
void PutPayouts(RecordBuffer& record, const Race& race, const ResultRaceLayout& layout) {
  for (int bet = 0; bet < kBetTypeCount; ++bet) {
    const result_race::PayoutList& list = layout.payouts[bet];
    const std::vector<Payout>& payouts = race.payouts[size_t(bet)];
    // This check runs before any entry of this bet is written. The FieldError therefore leaves the
    // record unreturned, rather than letting payouts spill into the next list's bytes.
    if (payouts.size() > size_t(list.max_entries)) {
      throw FieldError("more payouts than the list holds");
    }
    for (size_t i = 0; i < payouts.size(); ++i) {
      // Entry i starts entry_size() bytes after entry i - 1. For example, with first at 381 and an
      // entry size of 8, entry 2 starts at 397.
      const int entry = list.first + list.entry_size() * static_cast<int>(i);
      record.Digits(Field{entry, list.combination}, payouts[i].combination);
      record.Digits(Field{entry + list.combination, list.payout}, payouts[i].yen);
      // A list whose popularity width is zero has no popularity column, so its entries hold only
      // the combination and the payout.
      if (list.popularity > 0) {
        record.Digits(Field{entry + list.combination + list.payout, list.popularity},
                      payouts[i].popularity);
      }
    }
  }
}

// Fits EncodeResultRace to the writer shape EveryRace calls, using the kResultRace layout.
std::string ResultRace(const RaceDays&, const Race& race) {
  return EncodeResultRace(race, kResultRace);
}

std::string ResultRunner(const RaceDays& days, const Race& race, const Runner& runner) {
  using namespace result_runner;
  // The runner holds indices into the race days' horse, jockey and trainer tables, not the entries
  // themselves.
  const Horse& horse = days.horses[size_t(runner.horse)];
  const Person& jockey = days.jockeys[size_t(runner.jockey)];
  const Person& trainer = days.trainers[size_t(runner.trainer)];
  RecordBuffer record(kSize);
  PutRaceKey(record, race.key);
  record.Digits(kFrame, runner.frame);
  record.Digits(kNumber, runner.number);
  // When a runner has no second number (zero or less), the field repeats its horse number.
  record.Digits(kSecondNumber, runner.second_number > 0 ? runner.second_number : runner.number);
  record.Text(kHorseName, horse.name);
  record.Byte(kSex, horse.sex);
  record.Byte(kBlinkers, runner.blinkers ? '1' : ' ');
  record.Digits(kWeight, runner.weight);
  record.DigitsOrBlank(kBodyWeight, runner.body_weight);
  record.Raw(kWeightChange, runner.weight_change);
  record.Digits(kSpeedIndex, runner.speed_index);
  record.Text(kJockeyShort, jockey.short_name);
  record.Byte(kAllowance, runner.allowance);
  record.Digits(kTrainerCode, trainer.code);
  record.Text(kTrainerShort, trainer.short_name);
  record.Byte(kFirstMark, runner.first_mark);
  record.Byte(kMainMark, runner.main_mark);
  record.DigitsOrBlank(kPopularity, runner.popularity);
  record.DigitsOrBlank(kOdds, runner.odds);
  record.Digits(kFinish, runner.finish);
  record.DigitsOrBlank(kResultCode, runner.result_code);
  record.Digits(kArrival, runner.arrival);
  record.DigitsOrBlank(kTime, runner.time);
  record.Digits(kMarginLengths, runner.margin_lengths);
  record.Byte(kMarginCode, runner.margin_code);
  record.DigitsOrBlank(kFirst3F, runner.first3f);
  record.DigitsOrBlank(kLast3F, runner.last3f);
  // Writes the four corner positions as 2-byte fields, the i-th one 2 bytes after the one before.
  for (int i = 0; i < 4; ++i) record.Digits(Nth(kCorner, 2, i), runner.corners[size_t(i)]);
  record.Byte(kFourthPath, runner.fourth_path);
  PutWorkout(record, kWorkout, runner.result_workout);
  record.Text(kUpdateTime, runner.update_time);
  record.Digits(kBirthYear, horse.birth_year);
  return record.Take();
}

// The empty string adds no bytes in EveryRace, so this member holds records only for the races
// that carry a note.
std::string ResultNote(const RaceDays&, const Race& race) {
  if (!race.note_text) return {};  // races without a note have no record
  using namespace result_note;
  RecordBuffer record(kSize);
  PutRaceKey(record, race.key);
  record.Text(kText, *race.note_text);
  record.Text(kUpdateTime, race.note_update_time);
  return record.Take();
}

}  // namespace

// Serves both record formats; the layout decides every offset. The lap, corner line and note
// counts are checked against the fixed limits of result_race, whichever layout is given.
std::string EncodeResultRace(const Race& race, const ResultRaceLayout& layout) {
  using namespace result_race;
  RecordBuffer record(layout.heading.size);
  PutRaceHeading(record, race, layout.heading);
  record.DigitsOrBlank(layout.added_money, race.added_money);
  record.Byte(layout.weather, race.weather);
  record.Byte(layout.going, race.going);
  if (race.laps.size() > size_t(kLapCount)) throw FieldError("more laps than the record holds");
  for (size_t i = 0; i < race.laps.size(); ++i) {
    record.Digits(Nth(layout.lap, 3, static_cast<int>(i)), race.laps[i]);
  }
  if (race.corner_lines.size() > size_t(kCornerLineCount)) {
    throw FieldError("more corner lines than the record holds");
  }
  for (size_t k = 0; k < race.corner_lines.size(); ++k) {
    const CornerLine& line = race.corner_lines[k];
    // Corner line k starts kCornerLineSize * k bytes after corner_line, and its lap, position and
    // order sit at fixed places inside it.
    const int base = layout.corner_line + kCornerLineSize * static_cast<int>(k);
    record.Byte(Within(base, kCornerLap), line.lap);
    record.Digits(Within(base, kCornerPosition), line.position);
    record.Text(Within(base, kCornerOrder), line.order);
  }
  if (race.notes.size() > size_t(kNoteCount)) throw FieldError("more notes than the record holds");
  for (size_t i = 0; i < race.notes.size(); ++i) {
    // Notes are placed one note width apart, so note 2 of an 80-byte note field starts 160 bytes
    // after the first.
    record.Text(Nth(layout.note, layout.note.width, static_cast<int>(i)), race.notes[i]);
  }
  PutPayouts(record, race, layout);
  // A layout with a zero-width update time field, as the RN2 one gives, gets no update time.
  if (layout.update_time.width > 0) record.Text(layout.update_time, race.update_time);
  return record.Take();
}

// Each encoder concatenates fixed-size records in race order, or runner order within race order.
std::string EncodeResultRaces(const RaceDays& days) { return EveryRace(days, ResultRace); }

std::string EncodeResultRunners(const RaceDays& days) { return EveryRunner(days, ResultRunner); }

std::string EncodeResultNotes(const RaceDays& days) { return EveryRace(days, ResultNote); }

}  // namespace samples
