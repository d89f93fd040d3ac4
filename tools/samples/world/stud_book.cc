// The sires of the horses that run, and each horse's pedigree over five
// generations. The parents, the dam's sire and the dam's dam are the names
// the horse record already carries, and a sire's own parents are the same in
// its record and in every pedigree that shows it.
#include <algorithm>
#include <cstdio>
#include <map>

#include "tools/samples/world/generator_parts.h"
#include "tools/samples/world/name_pools.h"

namespace samples {
namespace {

constexpr int kFirstSireId = 1000001;
constexpr int kCoats[] = {1, 1, 2, 3, 3, 4, 4, 5, 6, 7};
constexpr int kHomeBirthplaces[] = {3, 5, 6, 7, 8, 10};
constexpr int kForeignBirthplaces[] = {73, 74, 75, 76, 81};
constexpr const char* kForeignNotes[] = {"米", "英", "仏", "愛", "豪"};
constexpr const char* kForeignHeads[] = {"Royal", "Storm", "Golden", "Noble", "Wild", "Silver"};
constexpr const char* kForeignTails[] = {"Dancer", "Prince", "Ruler", "Native", "Bird", "Cat"};

enum : int {
  kSireCell = 0,
  kDamCell = 1,
  kSiresSire = 2,
  kSiresDam = 3,
  kDamSire = 4,
  kDamDam = 5
};

std::string ForeignName(Random& random) {
  const char* tail = random.Pick(kForeignTails);
  return std::string(random.Pick(kForeignHeads)) + " " + tail;
}

Sire MakeSire(Random& random, bool bare, int as_of, const Horse& foal, size_t index) {
  Sire sire;
  char id[16];
  std::snprintf(id, sizeof id, "%07d", kFirstSireId + int(index));
  sire.id = id;
  sire.name = foal.sire;
  sire.birth_year = foal.birth_year - random.Between(4, 18);
  sire.coat = random.Pick(kCoats);
  const bool imported = random.Percent(35);
  sire.origin = imported ? '5' : '1';
  sire.birthplace = imported ? random.Pick(kForeignBirthplaces) : random.Pick(kHomeBirthplaces);
  if (bare) return sire;
  sire.sire = HorseName(random);
  sire.dam = HorseName(random);
  for (char& aptitude : sire.aptitude) aptitude = random.Pick({'1', '2', '3', ' '});
  if (random.Percent(15)) {
    sire.death_year = std::min(as_of / 10000, sire.birth_year + random.Between(16, 26));
  }
  sire.figures_date = as_of;
  const int skill = random.Between(5, 14);
  sire.periods = {SimulatePeriod(random, {random.Between(50, 1200), skill, true}),
                  SimulatePeriod(random, {random.Between(80, 1500), skill, true})};
  return sire;
}

// An ancestor at cell `index` whose child was born in `child_year`.
Ancestor MakeAncestor(Random& random, int index, int child_year) {
  Ancestor a;
  a.name = HorseName(random);
  a.year = child_year - random.Between(4, 16);
  a.coat = random.Pick(kCoats);
  // Imported horses grow commoner the further back the line goes.
  if (random.Percent(index < 14 ? 15 : 35)) {
    a.origin = random.Percent(80) ? '5' : '3';
    a.second_name = ForeignName(random);
    a.note = random.Pick(kForeignNotes);
  }
  return a;
}

// The sire's cell as its own record has it.
void DescribeSire(Random& random, const Sire& sire, Ancestor& cell) {
  cell.year = sire.birth_year;
  cell.coat = sire.coat;
  cell.origin = sire.origin;
  if (sire.origin == '1') {
    cell.second_name.clear();
    cell.note.clear();
  } else if (cell.second_name.empty()) {
    cell.second_name = ForeignName(random);
    cell.note = random.Pick(kForeignNotes);
  }
}

std::vector<Ancestor> MakePedigree(Random& random, bool bare, const Horse& horse,
                                   const Sire& sire) {
  std::vector<Ancestor> cells(kPedigreeCells);
  cells[kSireCell].name = horse.sire;
  cells[kDamCell].name = horse.dam;
  cells[kDamSire].name = horse.dam_sire;
  cells[kDamDam].name = horse.dam_dam;
  if (bare) return cells;
  for (int index = 0; index < kPedigreeCells; ++index) {
    const int child_year = index < 2 ? horse.birth_year : cells[size_t((index - 2) / 2)].year;
    Ancestor drawn = MakeAncestor(random, index, child_year);
    Ancestor& cell = cells[size_t(index)];
    if (!cell.name.empty()) drawn.name = cell.name;
    cell = std::move(drawn);
    if (index == kSireCell) DescribeSire(random, sire, cell);
  }
  cells[kSiresSire].name = sire.sire;
  cells[kSiresDam].name = sire.dam;
  return cells;
}

}  // namespace

void AddSiresAndPedigrees(Random& random, const GeneratorOptions& options, RaceDays& days) {
  const int as_of = LastRaceDate(days);
  std::map<std::string, size_t> sire_of_name;
  for (Horse& horse : days.horses) {
    auto [it, added] = sire_of_name.try_emplace(horse.sire, days.sires.size());
    if (added) days.sires.push_back(MakeSire(random, options.bare, as_of, horse, it->second));
    horse.ancestors = MakePedigree(random, options.bare, horse, days.sires[it->second]);
  }
}

}  // namespace samples
