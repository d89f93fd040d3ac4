// The edge preset's statistics, pedigree and comment records: riders and
// trainers without a stable, a training centre or any counter, sires dead
// and without codes the tables know, a pedigree with an imported dam of no
// second name, and comments with an accident, a long text and no text.
#include "tools/samples/members/record_layouts.h"
#include "tools/samples/world/edge_cases.h"
#include "tools/samples/world/generator_parts.h"

namespace samples {
namespace {

Person Newcomer(const RaceDays& days, const std::vector<Person>& list, const char* name,
                const char* kana, char region) {
  Person p;
  p.name = p.kana = kana;
  if (name != nullptr) p.name = name;
  p.short_name = "";
  p.code = list.back().code + 1;
  p.region = region;
  p.update_date = LastRaceDate(days);
  return p;
}

void EdgeJockeys(RaceDays& days) {
  // An invited rider: no stable at all, no licence year, marked.
  Person invited = Newcomer(days, days.jockeys, nullptr, "ルノー　クリスチャン", '3');
  invited.has_stable = false;
  invited.mark = '1';
  days.jockeys.push_back(invited);

  // A rider of an east stable whose centre is blank and whose place is Nakayama;
  // licence kind '0', the largest allowance and every counter blank.
  Person blank = Newcomer(days, days.jockeys, "渡辺　翔", "ワタナベ　ショウ", '2');
  blank.stable = 1;  // trainer 1102: east
  blank.licence_kind = '0';
  blank.allowance = '3';
  blank.licence_year = 2024;
  days.jockeys.push_back(blank);
  const int record = int(days.jockeys.size() - 1);
  days.overrides.push_back({Member::kJockeys, record, jockey::kStablePlace.offset, "05"});
  const int counters = jockey::kCareerFlat.offset;
  const int end = jockey::kPeriod + 2 * jockey::kPeriodSize;
  days.overrides.push_back(
      {Member::kJockeys, record, counters, std::string(size_t(end - counters), ' ')});

  // A free-lance rider whose kana starts with the voiced ヴ.
  Person free = Newcomer(days, days.jockeys, nullptr, "ヴァンサン　ルイ", '1');
  free.licence_kind = '2';
  days.jockeys.push_back(free);
}

void EdgeTrainers(RaceDays& days) {
  // An invited trainer with no centre, placed by a racecourse code.
  Person invited = Newcomer(days, days.trainers, nullptr, "マクレガー　ジョン", '3');
  days.trainers.push_back(invited);
  days.overrides.push_back(
      {Member::kStables, int(days.trainers.size() - 1), trainer::kPlace.offset, "05"});
  // A marked trainer without a licence year.
  Person marked = Newcomer(days, days.trainers, "小野　修", "オノ　オサム", '1');
  marked.centre = '1';
  marked.mark = '1';
  days.trainers.push_back(marked);
}

void EdgeSires(RaceDays& days) {
  days.sires[0].death_year = 0;  // living: written as 0000
  days.sires[1].birth_year = 1981;
  days.sires[1].death_year = 2001;
  Sire& odd = days.sires[2];
  odd.origin = '3';
  odd.coat = 99;         // no coat colour text
  odd.birthplace = 199;  // no birthplace text
  odd.aptitude = {' ', '9', ' '};
  odd.figures_date = 0;
}

void EdgePedigree(RaceDays& days) {
  Horse& horse = days.horses[size_t(days.races[0].runners[0].horse)];
  if (horse.ancestors.size() < size_t(kPedigreeCells)) return;
  horse.ancestors[0].coat = 99;  // no coat colour text
  Ancestor& dam = horse.ancestors[1];
  dam.origin = '5';  // imported, with no second name
  dam.second_name.clear();
  dam.note.clear();
  horse.ancestors[14].note = "米";
  horse.ancestors[15].note.clear();
}

void EdgeComments(RaceDays& days) {
  // The first comment's runner was withdrawn (取消) in this record.
  days.overrides.push_back({Member::kComments, 0, comment::kResultCode.offset, "34"});
  std::string long_text;
  for (int i = 0; i < 25; ++i) long_text += "よく伸びた";  // 250 bytes
  days.comments[1].comment = long_text;
  days.comments[2] = {days.comments[2].race, days.comments[2].runner, "", "", ""};
  // The runner of R9 that fell.
  days.comments.push_back({8, 5, "３コーナーで落馬した。", "", ""});
}

}  // namespace

void BendSheets(RaceDays& days) {
  EdgeJockeys(days);
  EdgeTrainers(days);
  EdgeSires(days);
  EdgePedigree(days);
  EdgeComments(days);
}

}  // namespace samples
