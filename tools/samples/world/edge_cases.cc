// The edge preset: one meeting of twelve races at Tokyo (meeting 3, day 5, so
// race 11 reads ３回東京５日目11Ｒ), generated as usual and then bent race by
// race to the blank and extreme values the pages and windows must handle.
// Values the model can hold are set on the model; blanks inside digit fields
// and entries missing between present ones are written as overrides.
#include "tools/samples/world/edge_cases.h"

#include <stdexcept>

#include "tools/samples/members/odds_layouts.h"
#include "tools/samples/members/record_layouts.h"
#include "tools/samples/world/race_generator.h"

namespace samples {
namespace {

// Runner counts of R1..R12: the largest field, an empty race, nine and
// sixteen runners (full-width and ASCII counts), small fields.
const std::vector<int> kFieldSizes = {18, 0, 9, 16, 8, 8, 8, 8, 8, 8, 8, 5};

int RunnerRecord(const RaceDays& days, size_t race, size_t runner) {
  int record = 0;
  for (size_t i = 0; i < race; ++i) record += int(days.races[i].runners.size());
  return record + int(runner);
}

Horse& HorseOf(RaceDays& days, size_t race, size_t runner) {
  return days.horses[size_t(days.races[race].runners[runner].horse)];
}

void Blank(RaceDays& days, Member member, int record, Field field) {
  days.overrides.push_back({member, record, field.offset, std::string(size_t(field.width), ' ')});
}

// R1: a graded race at its fullest, its horses spread over every kana tab.
void FullestRace(RaceDays& days) {
  Race& race = days.races[0];
  race.grade = '0';  // Ｇ１ and the race-record row
  race.grade_selector = ' ';
  race.edition = 76;
  race.course_record.weight = 575;  // shows 57.5
  race.jra_record.weight = 570;     // shows 57
  race.race_record = race.jra_record;
  race.race_record.place = race.key.place;
  race.prizes[0] = 15000000;                            // 1500万円
  race.forecast[0].numbers = {30, 5, 0, std::nullopt};  // (一団)(5)
  race.corner_lines.resize(3);
  race.corner_lines[2].order = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18";

  // First characters for every kana row, for その他 and for the voiced and
  // small kana, one name filling its whole field and a name given twice.
  const char* names[] = {"ヴィルトゥオーソ",
                         "ガーネットスター",
                         "ァンシーフェアリ",
                         "さくらひめ",
                         "Zephyr",
                         "ｱｲｳｴｵﾎｰｽ",
                         "ヲトメゴコロ",
                         "ンジャメナ",
                         "ダブルネーム",
                         "ダブルネーム",
                         "ポラリスノヨアケアルファケンタ"};
  for (size_t i = 0; i < std::size(names); ++i) HorseOf(days, 0, i).name = names[i];

  Runner& first = race.runners[0];
  first.rating = 0;                // an empty rating cell
  first.speed_indexes[0] = 1234;   // 123.4
  first.rotation[0] = "";          // ・
  first.rotation[1] = "05";        // 5
  first.comment_position = '1';    // no comment shown
  first.allowance = '2';           // △
  HorseOf(days, 0, 11).sex = '3';  // a sex code without a name
}

// R2: no runners at all, nothing forecast, no course codes or estimates.
void EmptyRace(RaceDays& days) {
  Race& race = days.races[1];
  for (Race::ForecastGroup& group : race.forecast) group.numbers = {0, 0, std::nullopt, 0};
  race.course = {' ', ' ', ' ', ' '};  // the distance alone
  race.estimated_good = race.estimated_heavy = 0;
  race.note_text.reset();
}

// R3..R7: the conditions lines and heading marks.
void Conditions(RaceDays& days) {
  Race& r3 = days.races[2];
  r3.grade = '0';
  r3.grade_selector = '1';  // Jpn1
  r3.condition_kind = '3';
  r3.class_code = 1000;  // 100万, 200万, 300万
  Race& r4 = days.races[3];
  r4.grade = '4';  // JG２
  r4.condition_kind = '7';
  r4.class_code = 5000;
  r4.course = {'1', '0', '1', '2'};  // 芝右外Ｃ
  Race& r5 = days.races[4];
  r5.condition_kind = '0';
  r5.class_code = 1001;           // 100万下
  days.races[5].class_code = 93;  // 調教試験
  Race& r7 = days.races[6];
  r7.age_row = '4';
  r7.condition_kind = ' ';  // the row's default kind '6'
  r7.corner_lines.clear();
  r7.laps.clear();
}

// R8: a dead heat for first: two win payouts, three place payouts, nothing else.
void DeadHeat(RaceDays& days) {
  Race& race = days.races[7];
  Runner* winners[2] = {};
  for (Runner& r : race.runners) {
    if (r.finish <= 2) winners[r.finish - 1] = &r;
  }
  winners[1]->finish = winners[1]->arrival = 1;
  winners[1]->time = winners[0]->time;
  winners[1]->margin_lengths = 0;
  winners[1]->margin_code = '8';  // 同着
  std::vector<Payout> places = race.payouts[kPlace];
  race.payouts = {};
  race.payouts[kWin] = {{winners[0]->number, 420, 0}, {winners[1]->number, 380, 0}};
  race.payouts[kPlace] = places;
}

// R9: the result table's odd rows, by horse number.
void OddResults(RaceDays& days) {
  const size_t index = 8;
  Race& race = days.races[index];
  auto runner = [&](int number) -> Runner& { return race.runners[size_t(number - 1)]; };
  // Finishing positions 2, blank, 1 and 0 for numbers 5, 3, 8 and 1.
  const int finishes[][2] = {{5, 2}, {3, 99}, {8, 1}, {1, 0}, {2, 3}, {4, 4}, {6, 5}, {7, 6}};
  for (const auto& [number, finish] : finishes) runner(number).finish = finish;
  Blank(days, Member::kResultRunners, RunnerRecord(days, index, 2), {274, 2});
  runner(7).second_number = 8;  // 7(8)
  // No second number and no year of birth: nothing to show for either.
  Blank(days, Member::kResultRunners, RunnerRecord(days, index, 0), result_runner::kSecondNumber);
  Blank(days, Member::kResultRunners, RunnerRecord(days, index, 3), result_runner::kBirthYear);
  runner(6).result_code = 31;           // 落 in both columns
  runner(2).corners = {45, 0, 32, 31};  // 5 in red, blank, 止, 落
  runner(2).weight_change = "+12";
  runner(4).weight_change = "";     // (***)
  runner(6).weight_change = "000";  // (+-0)
  runner(4).speed_index = 0;        // -
  const struct {
    int number, lengths;
    char code;
  } margins[] = {{5, 1, '3'}, {2, 0, '5'}, {4, 3, '0'}, {6, 2, ' '}, {7, 0, ' '}};
  for (const auto& m : margins) {
    runner(m.number).margin_lengths = m.lengths;
    runner(m.number).margin_code = m.code;
  }
  race.weather = '9';  // no weather text, while the going has one
  race.going = '0';
  race.laps.clear();
  race.prizes = {1000, 400, 0, 0, 0, 0, 0};
  race.added_money = 0;
  race.note_text = "ABC【D】EF【G】";
  // Race notes end at the first blank line; the third is never shown.
  race.notes = {"６番は３コーナーで落馬。", "", "空行の後の行"};
  // A jump grade marked for the second table, which the result shows as blanks.
  days.overrides.push_back({Member::kResultRaces, int(index), result_race::kGrade.offset, "31"});
}

// R10..R12: note texts and the race records.
void NotesAndLastRace(RaceDays& days) {
  // メ is 0x83 0x81: with the "y" after it, the bytes 0x81 0x79 of a "【".
  days.races[9].note_text = "【発走状況】出遅れなし。【その他】異状なし。メyは区切りでない。";
  std::string many;
  for (int i = 0; i < 130; ++i) many += "【" + std::to_string(i % 10) + "】";
  days.races[10].note_text = many;
  Race& last = days.races[11];
  last.note_text = "";   // a note record whose text is blank
  last.key.year = 2000;  // the old age names
  last.key.date = 20001022;
  // The last race states more runners than the block holds after it.
  last.stated_runners = int(last.runners.size()) + 3;
}

// Horses of R1: the horse page's and the per-horse grid's odd values.
void OddHorses(RaceDays& days) {
  Horse& gap = HorseOf(days, 0, 0);
  while (gap.past.size() < 5) gap.past.push_back(gap.past.empty() ? PastRace{} : gap.past.back());
  // The second past race is absent while the third to fifth are present.
  Blank(days, Member::kHorses, days.races[0].runners[0].horse,
        {horse::kPastRace + past_race::kSize, 1});

  HorseOf(days, 0, 1).past.clear();  // no past races: the heading row only

  Horse& odd = HorseOf(days, 0, 2);
  odd.past.resize(5);
  for (PastRace& past : odd.past) {  // entries added here get a plain race
    if (past.key.date == 0) past.key = {5, 2024, 4, 1, 1, 20240915};
    if (past.distance == 0) past.distance = 1600;
  }
  PastRace* p = odd.past.data();
  p[0].accident = 34;  // 取消
  p[0].corners = {45, 0, 31, 32};
  p[1].arrival = 3;  // [ 3] 5
  p[1].finish = 5;
  p[1].corners = {7, 7, 7, 7};
  p[1].weight_change = "000";
  p[2].margin_kind = '4';  // 2 1/4
  p[2].margin_lengths = 2;
  p[2].key.place = 10;  // a local course: no meeting number, class in colour 19
  p[2].class_code = -13;
  p[3].margin_kind = '0';  // ﾊﾅ
  p[3].time_behind = 998;  // reads as 0.0
  p[4].key.race = 30;      // no race part in the meeting cell
  p[0].forecast = '9';     // 消
  p[1].jockey_mark = '3';  // ▲
  p[1].pace = ' ';
  p[3].weight = 0;  // no weight carried: --.-
  p[3].time = 0;    // no time: ****
  p[4].steeplechase = true;
  p[4].withdrawn = 2;

  Horse& noted = HorseOf(days, 0, 3);
  noted.has_notes = true;
  noted.notes = {"外厩調整", "放牧", "10月入厩"};
  // Note texts present, but the flag says not to show them.
  days.overrides.push_back(
      {Member::kHorses, days.races[0].runners[3].horse, horse::kNoteFlag.offset, "0"});

  HorseOf(days, 0, 4).prizes[1] = 3000000000;  // beyond 32 bits

  // A runner whose horse is not in the horse member.
  days.overrides.push_back(
      {Member::kDenmaRunners, RunnerRecord(days, 0, 5), denma_runner::kHorseId.offset, "9999999"});
}

// The record of race `race` in a member with a record for the races that
// `has` says have one.
int RecordOfRace(const RaceDays& days, size_t race, bool Race::*has) {
  int record = 0;
  for (size_t i = 0; i < race; ++i) record += days.races[i].*has ? 1 : 0;
  return record;
}

// R5..R7: odds the odds pages show in their own way, and races without the
// second or the third odds record.
void OddOdds(RaceDays& days) {
  const size_t r5 = 4;
  const auto put = [&](Member member, int record, Field field, const char* bytes) {
    days.overrides.push_back({member, record, field.offset, bytes});
  };
  put(Member::kFinalOdds, int(r5), odds_race::kWin.Entry(0), "00035");  // 3.5
  put(Member::kFinalOdds, int(r5), odds_race::kWin.Entry(1), "*****");  // ※
  put(Member::kFinalOdds, int(r5), odds_race::kWin.Entry(2), "00000");  // nothing
  put(Member::kForecastOdds, int(r5), odds_race::kWin.Entry(3), "*0000");
  const int second = RecordOfRace(days, r5, &Race::has_second_odds);
  put(Member::kFinalOdds2, second, odds_second::kPlace.Entry(0), "012018");  // 1.2-1.8
  put(Member::kFinalOdds2, second, odds_second::kPlace.Entry(1), "000018");  // nothing
  put(Member::kFinalOdds2, second, odds_second::kWide.Entry(0), "*****00023");
  days.races[5].has_second_odds = false;  // R6: trifecta odds without trio odds
  days.races[6].has_third_odds = false;   // R7: trio odds without trifecta odds
}

// R1's direct index entries: the index values, rates and past runs the
// index table shows in its own ways. Entry i is runner i of R1; runner 1's
// horse has no past races, so its entry shows no run cells.
void OddIndexEntries(RaceDays& days) {
  const auto put = [&](int entry, Field field, std::string bytes) {
    days.overrides.push_back({Member::kDirectIndex, entry, field.offset, std::move(bytes)});
  };
  const auto run = [](int k, Field field) {
    return Within(dci::kPastRun + dci::kPastRunSize * k, field);
  };
  put(0, dci::kIndex, "000000");             // no index: a blank cell
  put(2, dci::kIndex, "000100");             // 0.0 after a blank
  put(3, dci::kIndex, "000099");             // -0.1
  put(4, dci::kReturnRate, "*    ");         // not given: ☆
  put(5, run(0, dci::kRunIndex), "000000");  // ----
  put(6, run(0, dci::kRunBracket), "00");    // the index and four blanks
  put(7, run(0, dci::kRunBracket), "03");    // [ 3]
  put(8, run(0, dci::kRunColour), "9");      // a colour digit without a colour
  put(9, run(1, dci::kRunIndex), " ");       // a blank second run ends the runs
}

}  // namespace

RaceDays EdgeRaceDays(uint64_t seed) {
  GeneratorOptions options;
  options.field_sizes = kFieldSizes;
  RaceDays days = GenerateRaceDays({{20241020, {{4, 3, 5}}}}, options, seed);
  if (days.races.size() != 12) throw std::logic_error("the edge preset needs twelve races");
  FullestRace(days);
  EmptyRace(days);
  Conditions(days);
  DeadHeat(days);
  OddResults(days);
  NotesAndLastRace(days);
  OddHorses(days);
  BendSheets(days);
  OddOdds(days);
  OddIndexEntries(days);
  return days;
}

}  // namespace samples
