// The odds members: forecast odds (ruv_ods.rn3, ruv_ods2.rn3) and final odds
// (ruv_kod.rn3, ruv_kod2.rn3, ruv_kod3.rn3). Every race has a main record;
// the second and third records are left out for races that lack them.
// Entries hold odds in tenths as zero-padded digits, capped at what their
// digits hold; the entries of runners the race does not have stay blank.
#include <algorithm>

#include "tools/samples/members/member_encoders.h"
#include "tools/samples/members/odds_layouts.h"
#include "tools/samples/world/odds_book.h"

namespace samples {
namespace {

// The room every odds record has, whatever the race's field size. Every pair and triple entry
// number below is counted over 18 runners. So changing this moves every entry: 153 pairs, 306
// ordered pairs, 816 triples and 4896 ordered triples.
constexpr int kRecordRunners = 18;  // the runners every odds record has room for
constexpr int kRecordFrames = 8;

// Builds the field's width in nines as the cap for its digits. A width of 4 gives 9999.
int64_t LargestIn(const Field& field) {
  int64_t largest = 0;
  for (int i = 0; i < field.width; ++i) largest = largest * 10 + 9;
  return largest;
}

// Zero or negative odds leave the field blank. Larger odds are capped, so tenths of 12345 in a
// 4-wide field are written as 9999. Digits zero-pads what fits, so 15 becomes "0015".
void PutOdds(RecordBuffer& record, const Field& field, int64_t tenths) {
  if (tenths > 0) record.Digits(field, std::min(tenths, LargestIn(field)));
}

// Writes the low end of the range to the entry's low field and the high end to its high field.
// Each end is blanked or capped on its own.
void PutOddsRange(RecordBuffer& record, const OddsRun& run, int entry,
                  const std::pair<int64_t, int64_t>& range) {
  PutOdds(record, run.Low(entry), range.first);
  PutOdds(record, run.High(entry), range.second);
}

// The record orders of pairs and triples: `visit` gets the runners (0-based)
// and the entry number of each, in stored order.
template <typename Visit>
void ForEachPair(Visit visit) {
  // Unordered pairs with a < b. (0,1) is entry 0, (0,17) is entry 16, (1,2) is entry 17, and the
  // last pair (16,17) is entry 152.
  int entry = 0;
  for (int a = 0; a < kRecordRunners; ++a) {
    for (int b = a + 1; b < kRecordRunners; ++b) visit(a, b, entry++);
  }
}
template <typename Visit>
void ForEachOrderedPair(Visit visit) {
  // Ordered pairs skip only a == b. (0,1) is entry 0, (0,17) is entry 16 and (1,0) is entry 17.
  int entry = 0;
  for (int a = 0; a < kRecordRunners; ++a) {
    for (int b = 0; b < kRecordRunners; ++b) {
      if (b != a) visit(a, b, entry++);
    }
  }
}
template <typename Visit>
void ForEachTriple(Visit visit) {
  // Triples with a < b < c. (0,1,2) is entry 0 and (0,1,3) is entry 1.
  int entry = 0;
  for (int a = 0; a < kRecordRunners; ++a) {
    for (int b = a + 1; b < kRecordRunners; ++b) {
      for (int c = b + 1; c < kRecordRunners; ++c) visit(a, b, c, entry++);
    }
  }
}
template <typename Visit>
void ForEachOrderedTriple(Visit visit) {
  // Ordered triples of three distinct runners. (0,1,2) is entry 0, (0,1,3) is entry 1 and (0,2,1)
  // is entry 16.
  int entry = 0;
  for (int a = 0; a < kRecordRunners; ++a) {
    for (int b = 0; b < kRecordRunners; ++b) {
      if (b == a) continue;
      for (int c = 0; c < kRecordRunners; ++c) {
        if (c != a && c != b) visit(a, b, c, entry++);
      }
    }
  }
}

// Holds win odds per runner, bracket quinella odds for frame pairs f <= g, and quinella odds per
// runner pair. Entries are numbered over the full record even when the race has fewer runners, so
// an entry's place never depends on n.
std::string MainRecord(const Race& race, const OddsBook& book) {
  RecordBuffer record(odds_race::kSize);
  PutRaceTitle(record, race, kOddsTitle);
  const int n = book.runners();
  for (int runner = 0; runner < n; ++runner) {
    PutOdds(record, odds_race::kWin.Entry(runner), book.Win(runner));
  }
  int entry = 0;
  // Frame pairs with f <= g make 36 entries: (1,1) is 0, (1,8) is 7 and (2,2) is 8. All frames are
  // visited, and PutOdds leaves the odds of a pair blank when the book gives none.
  for (int f = 1; f <= kRecordFrames; ++f) {
    for (int g = f; g <= kRecordFrames; ++g) {
      PutOdds(record, odds_race::kBracketQuinella.Entry(entry++), book.BracketQuinella(f, g));
    }
  }
  ForEachPair([&](int a, int b, int e) {
    // Since a < b, checking b alone keeps both runners inside the race.
    if (b < n) PutOdds(record, odds_race::kQuinella.Entry(e), book.Quinella(a, b));
  });
  return record.Take();
}

std::string SecondRecord(const Race& race, const OddsBook& book) {
  // Races without these odds get an empty string instead of a record.
  if (!race.has_second_odds) return {};
  RecordBuffer record(odds_second::kSize);
  PutRaceKey(record, race.key);
  const int n = book.runners();
  for (int runner = 0; runner < n; ++runner) {
    PutOddsRange(record, odds_second::kPlace, runner, book.Place(runner));
  }
  ForEachPair([&](int a, int b, int e) {
    // As in the main record, b < n is enough because a < b.
    if (b < n) PutOddsRange(record, odds_second::kWide, e, book.Wide(a, b));
  });
  ForEachOrderedPair([&](int a, int b, int e) {
    // Either runner of an ordered pair may be the larger, so both are checked.
    if (a < n && b < n) PutOdds(record, odds_second::kExacta.Entry(e), book.Exacta(a, b));
  });
  ForEachTriple([&](int a, int b, int c, int e) {
    // Because a < b < c, c < n covers all three runners.
    if (c < n) PutOdds(record, odds_second::kTrio.Entry(e), book.Trio(a, b, c));
  });
  return record.Take();
}

std::string ThirdRecord(const Race& race, const OddsBook& book) {
  // An empty string again stands for a race without this record.
  if (!race.has_third_odds) return {};
  RecordBuffer record(odds_third::kSize);
  PutRaceKey(record, race.key);
  const int n = book.runners();
  ForEachOrderedTriple([&](int a, int b, int c, int e) {
    if (a < n && b < n && c < n)
      PutOdds(record, odds_third::kTrifecta.Entry(e), book.Trifecta(a, b, c));
  });
  return record.Take();
}

}  // namespace

// Each encoder runs one record builder over every race with either the forecast or the final book.
// The forecast book also gets the race days, while the final book gets only the race.
std::string EncodeForecastOdds(const RaceDays& days) {
  return EveryRace(days, [](const RaceDays& d, const Race& race) {
    return MainRecord(race, OddsBook::Forecast(d, race));
  });
}

std::string EncodeForecastOdds2(const RaceDays& days) {
  return EveryRace(days, [](const RaceDays& d, const Race& race) {
    return SecondRecord(race, OddsBook::Forecast(d, race));
  });
}

std::string EncodeFinalOdds(const RaceDays& days) {
  return EveryRace(days, [](const RaceDays&, const Race& race) {
    return MainRecord(race, OddsBook::Final(race));
  });
}

std::string EncodeFinalOdds2(const RaceDays& days) {
  return EveryRace(days, [](const RaceDays&, const Race& race) {
    return SecondRecord(race, OddsBook::Final(race));
  });
}

std::string EncodeFinalOdds3(const RaceDays& days) {
  return EveryRace(days, [](const RaceDays&, const Race& race) {
    return ThirdRecord(race, OddsBook::Final(race));
  });
}

}  // namespace samples
