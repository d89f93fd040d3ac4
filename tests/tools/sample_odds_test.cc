// The generated odds members read back by raw offsets: one main record per
// race in each family, optional records only for races, entries present for
// the runners a race has and blank beyond, final win odds equal to the
// result's, ranges in order, and the edge preset's odd odds and missing
// records.
#include <gtest/gtest.h>

#include <algorithm>

#include "sample_member_view.h"
#include "tests/support/sample_presets.h"

namespace samples {
namespace {

using testing_view::Members;
using testing_view::MemberView;

constexpr int kOdds = 1504, kOdds2 = 9043, kOdds3 = 49123;
constexpr int kRunnersField = 110;
constexpr int kWin = 161, kBracketQuinella = 251, kQuinella = 431;      // main record
constexpr int kPlace = 161, kWide = 269, kExacta = 1799, kTrio = 3329;  // second record
constexpr int kTrifecta = 161;                                          // third record

// Entry numbers in the record orders, 1-based runners.
int PairEntry(int a, int b) {  // a < b
  int entry = 0;
  for (int i = 1; i < a; ++i) entry += 18 - i;
  return entry + (b - a - 1);
}
int OrderedPairEntry(int first, int second) {
  return (first - 1) * 17 + (second < first ? second - 1 : second - 2);
}
int TripleEntry(int a, int b, int c) {  // a < b < c
  int entry = 0;
  for (int i = 1; i <= 18; ++i) {
    for (int j = i + 1; j <= 18; ++j) {
      for (int k = j + 1; k <= 18; ++k, ++entry) {
        if (i == a && j == b && k == c) return entry;
      }
    }
  }
  return -1;
}
int OrderedTripleEntry(int first, int second, int third) {
  const auto rank = [](int value, std::initializer_list<int> taken) {
    int below = value - 1;
    for (int t : taken) below -= t < value ? 1 : 0;
    return below;
  };
  return (first - 1) * 17 * 16 + rank(second, {first}) * 16 + rank(third, {first, second});
}

// The record in `member` with the race key of race `race`; npos for none.
size_t RecordOf(const MemberView& member, std::string_view key) {
  for (size_t i = 0; i < member.count(); ++i) {
    if (member.Bytes(i, 0, 20) == key) return i;
  }
  return std::string_view::npos;
}

class SampleOdds : public testing::TestWithParam<Preset> {
 protected:
  void SetUp() override { files_ = BuildSampleMembers(GetParam(), 5); }
  MemberView View(const char* name, int size) const { return {Members(files_).Of(name), size}; }

  std::vector<MemberFile> files_;
};

TEST_P(SampleOdds, EveryRaceHasMainRecordsWithItsKeyAndRunnerCount) {
  const MemberView races = Members(files_).den1();
  ASSERT_GT(races.count(), 0u);
  for (const char* name : {"ruv_ods.rn3", "ruv_kod.rn3"}) {
    const MemberView odds = View(name, kOdds);
    ASSERT_EQ(odds.count(), races.count()) << name;
    for (size_t i = 0; i < races.count(); ++i) {
      EXPECT_EQ(odds.Bytes(i, 0, 20), races.Bytes(i, 0, 20)) << name << " " << i;
      EXPECT_EQ(odds.Bytes(i, kRunnersField, 2), races.Bytes(i, 337, 2)) << name << " " << i;
      EXPECT_EQ(odds.Text(i, 28, 30), races.Text(i, 28, 30));
      EXPECT_EQ(odds.Bytes(i, 72, 2), races.Bytes(i, 72, 2)) << "grade and selector";
      EXPECT_EQ(odds.Bytes(i, 98, 7), races.Bytes(i, 98, 7)) << "age row, kind, class";
    }
  }
  // The optional records belong to races, in race order.
  for (const auto& [name, size] :
       {std::pair{"ruv_ods2.rn3", kOdds2}, {"ruv_kod2.rn3", kOdds2}, {"ruv_kod3.rn3", kOdds3}}) {
    const MemberView more = View(name, size);
    ASSERT_GT(more.count(), 0u) << name;
    size_t race = 0;
    for (size_t i = 0; i < more.count(); ++i) {
      while (race < races.count() && races.Bytes(race, 0, 20) != more.Bytes(i, 0, 20)) ++race;
      ASSERT_LT(race, races.count()) << name << " record " << i << " has no race in order";
      ++race;
    }
  }
}

// Entries of the runners a race has hold digits (or a mark); the entries of
// runners it does not have are blank. Final win odds are the result's.
TEST_P(SampleOdds, EntriesFollowTheRunnersOfEachRace) {
  const MemberView races = Members(files_).den1(), results = Members(files_).sei2();
  const MemberView main = View("ruv_kod.rn3", kOdds), second = View("ruv_kod2.rn3", kOdds2),
                   third = View("ruv_kod3.rn3", kOdds3);
  size_t result_runner = 0;
  for (size_t r = 0; r < races.count(); ++r) {
    const std::string_view key = races.Bytes(r, 0, 20);
    size_t n = 0;  // the runner records really there
    while (result_runner + n < results.count() && results.Bytes(result_runner + n, 0, 20) == key) {
      ++n;
    }
    const int runners = int(n);
    // The edge preset writes odd values over R5's odds (checked on their own below).
    const bool bent = GetParam() == Preset::kEdge && r == 4;
    for (int i = 1; i <= 18; ++i) {
      const int win = kWin + 5 * (i - 1);
      EXPECT_EQ(main.IsBlank(r, win, 5), i > runners) << "race " << r << " win " << i;
      if (i <= runners && !bent) {
        EXPECT_EQ(main.Int(r, win, 5), results.Int(result_runner + size_t(i) - 1, 269, 5));
      }
    }
    const size_t s = RecordOf(second, key), t = RecordOf(third, key);
    for (int a = 1; a <= 18; ++a) {
      for (int b = a + 1; b <= 18; ++b) {
        const bool both = b <= runners;
        EXPECT_EQ(main.IsBlank(r, kQuinella + 7 * PairEntry(a, b), 7), !both) << a << "-" << b;
        if (s == std::string_view::npos) continue;
        const int wide = kWide + 10 * PairEntry(a, b);
        EXPECT_EQ(second.IsBlank(s, wide, 10), !both) << a << "-" << b;
        if (both) {
          EXPECT_LE(second.Int(s, wide, 5), second.Int(s, wide + 5, 5));
        }
        EXPECT_EQ(second.IsBlank(s, kExacta + 5 * OrderedPairEntry(b, a), 5), !both);
      }
      if (s != std::string_view::npos && a <= runners && runners >= 5 && !bent) {
        const int place = kPlace + 6 * (a - 1);
        EXPECT_GE(second.Int(s, place, 3), 10) << "race " << r << " place " << a;
        EXPECT_LE(second.Int(s, place, 3), second.Int(s, place + 3, 3));
      }
    }
    if (runners >= 3 && s != std::string_view::npos) {
      EXPECT_FALSE(second.IsBlank(s, kTrio + 7 * TripleEntry(1, 2, runners), 7));
    }
    if (s != std::string_view::npos) {
      EXPECT_TRUE(second.IsBlank(s, kTrio + 7 * TripleEntry(1, 2, runners + 1), 7) ||
                  runners >= 18);
    }
    if (runners >= 3 && t != std::string_view::npos) {
      EXPECT_FALSE(third.IsBlank(t, kTrifecta + 10 * OrderedTripleEntry(runners, 1, 2), 10));
      EXPECT_TRUE(third.IsBlank(t, kTrifecta + 10 * OrderedTripleEntry(1, 2, 18), 10) ||
                  runners >= 18);
    }
    result_runner += n;
  }
}

// A bracket quinella is offered for a frame pair that holds two runners.
TEST_P(SampleOdds, BracketQuinellaForFramePairsOfRunners) {
  const MemberView runners = Members(files_).den2(), races = Members(files_).den1();
  const MemberView main = View("ruv_ods.rn3", kOdds);
  size_t first = 0;
  for (size_t r = 0; r < races.count(); ++r) {
    int in_frame[9] = {};
    size_t i = first;
    for (; i < runners.count() && runners.Bytes(i, 0, 20) == races.Bytes(r, 0, 20); ++i) {
      ++in_frame[runners.Int(i, 22, 1)];
    }
    first = i;
    int entry = 0;
    for (int f = 1; f <= 8; ++f) {
      for (int g = f; g <= 8; ++g, ++entry) {
        const bool offered = f == g ? in_frame[f] >= 2 : in_frame[f] > 0 && in_frame[g] > 0;
        EXPECT_EQ(!main.IsBlank(r, kBracketQuinella + 5 * entry, 5), offered)
            << "race " << r << " frames " << f << "-" << g;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Small, SampleOdds,
                         testing::Values(Preset::kRaceDay, Preset::kMinimal, Preset::kEdge),
                         test_support::PresetParamName);

TEST(EdgeSampleOdds, OddEntriesAndMissingRecords) {
  const std::vector<MemberFile> files = BuildSampleMembers(Preset::kEdge, 11);
  const Members members(files);
  const MemberView races = members.den1();
  ASSERT_EQ(races.count(), 12u);
  const MemberView kod(members.Of("ruv_kod.rn3"), kOdds), ods(members.Of("ruv_ods.rn3"), kOdds);
  const MemberView kod2(members.Of("ruv_kod2.rn3"), kOdds2),
      ods2(members.Of("ruv_ods2.rn3"), kOdds2);
  const MemberView kod3(members.Of("ruv_kod3.rn3"), kOdds3);
  // R5: 3.5, a mark, nothing; place 1.2-1.8 and a range without its low end.
  EXPECT_EQ(kod.Bytes(4, kWin, 15), "00035*****00000");
  EXPECT_EQ(ods.Bytes(4, kWin + 15, 5), "*0000");
  const size_t r5 = RecordOf(kod2, races.Bytes(4, 0, 20));
  EXPECT_EQ(kod2.Bytes(r5, kPlace, 12), "012018000018");
  EXPECT_EQ(kod2.Bytes(r5, kWide, 10), "*****00023");
  // R6 has no second record in either family but a third; R7 no third.
  for (const MemberView* second : {&kod2, &ods2}) {
    EXPECT_EQ(RecordOf(*second, races.Bytes(5, 0, 20)), std::string_view::npos);
    EXPECT_NE(RecordOf(*second, races.Bytes(6, 0, 20)), std::string_view::npos);
  }
  EXPECT_NE(RecordOf(kod3, races.Bytes(5, 0, 20)), std::string_view::npos);
  EXPECT_EQ(RecordOf(kod3, races.Bytes(6, 0, 20)), std::string_view::npos);
  // R2 has no runners: its records say so and hold no odds.
  EXPECT_EQ(kod.Bytes(1, kRunnersField, 2), "00");
  EXPECT_TRUE(kod.IsBlank(1, kWin, kOdds - kWin));
  // R12 states three runners more than run; their entries stay blank.
  EXPECT_EQ(kod.Int(11, kRunnersField, 2), 8);
  EXPECT_FALSE(kod.IsBlank(11, kWin + 5 * 4, 5));
  EXPECT_TRUE(kod.IsBlank(11, kWin + 5 * 5, 15));
}

}  // namespace
}  // namespace samples
