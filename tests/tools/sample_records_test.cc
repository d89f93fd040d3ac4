// The generated members read back by raw offsets: keys shared across members,
// counts that agree, runners consecutive, horses shared, results that add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "sample_member_view.h"
#include "tests/support/sample_presets.h"
#include "tools/samples/world/race_generator.h"

namespace samples {
namespace {

using testing_view::Members;
using testing_view::MemberView;

// Fixed seed so every fixture is reproducible; the determinism test uses kSeed + 1 to get an
// archive that must differ.
constexpr uint64_t kSeed = 7;

// An empty range counts as all digits, since std::all_of returns true when there is nothing to
// check.
bool AllDigits(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// m ss t of a time in tenths.
int64_t TimeField(int64_t tenths) {
  // Packs a time given in tenths into decimal digits m, ss, t. For example, 1234 tenths gives 1234
  // / 600 = 2 minutes → 2000, then 1234 % 600 = 34 → 3 seconds → 30, then tenth 4, so 2034.
  return tenths / 600 * 1000 + tenths % 600 / 10 * 10 + tenths % 10;
}

// Horse numbers in a corner-order text such as "3,5(2,8)-7=1".
std::vector<int> NumbersIn(const std::string& order) {
  // value is -1 while no digit is pending, so separators that come one after another add nothing.
  std::vector<int> numbers;
  int value = -1;
  // The appended comma flushes the last number. Any non-digit separates, so "3,5(2,8)-7=1" yields
  // 3, 5, 2, 8, 7, 1.
  for (char c : order + ",") {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      value = (value < 0 ? 0 : value * 10) + (c - '0');
    } else if (value >= 0) {
      numbers.push_back(value);
      value = -1;
    }
  }
  return numbers;
}

class EveryPreset : public testing::TestWithParam<Preset> {};

// Member names must come in this exact order. Each size must be a whole multiple of its record
// length, so no member ends in a partial record, and every member must hold at least one record.
TEST_P(EveryPreset, HasEveryMemberOfWholeRecordsInArchiveOrder) {
  const std::vector<MemberFile> files = BuildSampleMembers(GetParam(), kSeed);
  const std::pair<const char*, size_t> expected[] = {
      {"ruv_kyu.rn3", 1248},   {"ruv_kis.rn3", 1729},  {"ruv_syu.rn3", 2010},
      {"ruv_ket.rn3", 839},    {"ruv_ket5.rn3", 4002}, {"ruv_den1.rn3", 848},
      {"ruv_den2.rn3", 1000},  {"ruv_sei1.rn3", 3200}, {"ruv_sei2.rn3", 600},
      {"ruv_sei3.rn3", 1050},  {"ruv_uma.rn3", 5166},  {"ruv_ods.rn3", 1504},
      {"ruv_ods2.rn3", 9043},  {"ruv_kod.rn3", 1504},  {"ruv_kod2.rn3", 9043},
      {"ruv_kod3.rn3", 49123}, {"ruv_com1.rn3", 3010}, {"ruv_tok1.rn3", 2002},
      {"ruv_tok2.rn3", 743},   {"ruv_tyo.rn3", 256}};
  ASSERT_EQ(files.size(), std::size(expected));
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(files[i].name, expected[i].first);
    EXPECT_EQ(files[i].bytes.size() % expected[i].second, 0u) << files[i].name;
    EXPECT_FALSE(files[i].bytes.empty()) << files[i].name;
  }
}

// Compares whole archives byte for byte, so any nondeterminism in the generator or its packing
// fails here.
TEST_P(EveryPreset, IsTheSameForTheSameSeedAndDiffersForAnother) {
  const std::string archive = BuildSampleArchive(GetParam(), kSeed);
  EXPECT_EQ(BuildSampleArchive(GetParam(), kSeed), archive);
  EXPECT_NE(BuildSampleArchive(GetParam(), kSeed + 1), archive);
}

INSTANTIATE_TEST_SUITE_P(Small, EveryPreset,
                         testing::Values(Preset::kRaceDay, Preset::kMinimal, Preset::kEdge),
                         test_support::PresetParamName);

// PresetNamed must invert PresetName for every preset. It must reject a spelling that is not
// produced by PresetName, and the empty string.
TEST(PresetNames, RoundTripAndRejectOthers) {
  for (Preset preset : kAllPresets) EXPECT_EQ(PresetNamed(PresetName(preset)), preset);
  EXPECT_FALSE(PresetNamed("RaceDay"));
  EXPECT_FALSE(PresetNamed(""));
}

class RaceDay : public testing::Test {
 protected:
  // The members are built once per suite and shared by every RaceDay test. Members and MemberView
  // hold only references into *files_, so they stay valid until TearDownTestSuite deletes it.
  static void SetUpTestSuite() { files_ = new auto(BuildSampleMembers(Preset::kRaceDay, kSeed)); }
  static void TearDownTestSuite() { delete files_; }
  Members members() const { return Members(*files_); }

  static std::vector<MemberFile>* files_;
};
std::vector<MemberFile>* RaceDay::files_ = nullptr;

// Groups race numbers by the two-byte key prefix. Each of the three prefixes must hold exactly
// races 1 to 12, so duplicated or skipped races fail.
TEST_F(RaceDay, HoldsThreeRacecoursesOfTwelveRacesWithTheSameKeysInBothRaceMembers) {
  const MemberView den1 = members().den1(), sei1 = members().sei1();
  ASSERT_EQ(den1.count(), 36u);
  ASSERT_EQ(sei1.count(), 36u);
  std::map<std::string, std::set<int64_t>> races_by_place;
  for (size_t i = 0; i < den1.count(); ++i) {
    EXPECT_TRUE(AllDigits(den1.Bytes(i, 0, 20))) << i;
    EXPECT_EQ(sei1.Bytes(i, 0, 20), den1.Bytes(i, 0, 20)) << i;
    EXPECT_EQ(den1.Bytes(i, 12, 8), "20241020");
    races_by_place[std::string(den1.Bytes(i, 0, 2))].insert(den1.Int(i, 10, 2));
  }
  ASSERT_EQ(races_by_place.size(), 3u);
  for (const auto& [place, races] : races_by_place) {
    EXPECT_EQ(races, (std::set<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << place;
  }
}

TEST_F(RaceDay, RunnersFollowTheirRaceConsecutivelyInBothRunnerMembers) {
  const MemberView den1 = members().den1(), den2 = members().den2();
  const MemberView sei1 = members().sei1(), sei2 = members().sei2();
  // next advances through den2 and sei2 in step. It requires each race's runners to be contiguous,
  // in race order and numbered 1 to runners.
  size_t next = 0;
  for (size_t race = 0; race < den1.count(); ++race) {
    const int64_t runners = den1.Int(race, 337, 2);
    EXPECT_GE(runners, 8);
    EXPECT_LE(runners, 18);
    EXPECT_EQ(sei1.Int(race, 366, 2), runners);
    for (int64_t n = 1; n <= runners; ++n, ++next) {
      ASSERT_LT(next, den2.count());
      EXPECT_EQ(den2.Bytes(next, 0, 20), den1.Bytes(race, 0, 20));
      EXPECT_EQ(den2.Int(next, 23, 2), n);
      EXPECT_EQ(den2.Int(next, 22, 1), StandardFrame(int(n), int(runners)));
      // The first 25 bytes are the key, the frame and the number. sei2 inserts a second number at
      // 25, so its horse name sits two bytes later than den2's.
      EXPECT_EQ(sei2.Bytes(next, 0, 25), den2.Bytes(next, 0, 25)) << "key, frame, number";
      EXPECT_EQ(sei2.Int(next, 25, 2), n) << "the second number, the same";
      EXPECT_EQ(sei2.Bytes(next, 34, 30), den2.Bytes(next, 32, 30)) << "horse name";
    }
  }
  // Ensures that no runner records follow the last race's runners.
  EXPECT_EQ(next, den2.count());
  EXPECT_EQ(sei2.count(), den2.count());
}

TEST_F(RaceDay, EveryRunnerHasItsOwnHorseRecord) {
  const MemberView den2 = members().den2(), uma = members().uma();
  std::map<std::string, size_t> horse_by_id;
  for (size_t i = 0; i < uma.count(); ++i) {
    EXPECT_TRUE(AllDigits(uma.Bytes(i, 0, 7)));
    // emplace reports false for an id already present, which flags duplicate horse records.
    EXPECT_TRUE(horse_by_id.emplace(std::string(uma.Bytes(i, 0, 7)), i).second) << "duplicate id";
  }
  EXPECT_EQ(uma.count(), den2.count()) << "on one day every horse runs once";
  for (size_t i = 0; i < den2.count(); ++i) {
    const auto found = horse_by_id.find(std::string(den2.Bytes(i, 25, 7)));
    ASSERT_NE(found, horse_by_id.end()) << i;
    const size_t h = found->second;
    EXPECT_EQ(uma.Bytes(h, 7, 30), den2.Bytes(i, 32, 30)) << "name";
    EXPECT_EQ(uma.Bytes(h, 94, 1), den2.Bytes(i, 64, 1)) << "sex";
    EXPECT_EQ(uma.Bytes(h, 95, 2), den2.Bytes(i, 65, 2)) << "age";
  }
}

TEST_F(RaceDay, NamesAreKatakanaInCp932PaddedWithBlanks) {
  const MemberView den2 = members().den2();
  for (size_t i = 0; i < den2.count(); ++i) {
    // The field is decoded as CP932. A U+FFFD in the result marks bytes that did not decode, and
    // the first character must fall in the katakana block.
    const std::u16string name = cp932::ToUtf16(den2.Bytes(i, 32, 30));
    ASSERT_FALSE(name.empty());
    EXPECT_GE(name[0], u'\u30A1');
    EXPECT_LE(name[0], u'\u30FA');
    EXPECT_EQ(name.find(u'\uFFFD'), std::u16string::npos);
    // Byte 61 is the last byte of the 30-byte field starting at 32. A name of at most nine
    // double-byte characters fills 18 bytes, so this byte must be a blank.
    EXPECT_EQ(den2.Bytes(i, 61, 1), " ") << "nine characters at most leave blanks";
  }
}

TEST_F(RaceDay, ResultsAddUp) {
  const MemberView sei1 = members().sei1(), sei2 = members().sei2();
  // first is the index in sei2 of the current race's first runner. It assumes sei2 lists runners
  // in race order, which the consecutive-runner test checks.
  size_t first = 0;
  for (size_t race = 0; race < sei1.count(); ++race) {
    const size_t runners = size_t(sei1.Int(race, 366, 2));
    std::set<int64_t> finishes, numbers;
    int64_t winner = 0, winner_time = 0;
    std::set<int64_t> placed;
    for (size_t r = first; r < first + runners; ++r) {
      const int64_t finish = sei2.Int(r, 274, 2);
      finishes.insert(finish);
      numbers.insert(sei2.Int(r, 23, 2));
      if (finish == 1) winner = sei2.Int(r, 23, 2), winner_time = sei2.Int(r, 282, 4);
      if (finish <= 3) placed.insert(sei2.Int(r, 23, 2));
    }
    // A set of size runners with minimum 1 and maximum runners means the finishes are exactly 1 to
    // runners, each used once.
    EXPECT_EQ(finishes.size(), runners);
    EXPECT_EQ(*finishes.begin(), 1);
    EXPECT_EQ(*finishes.rbegin(), int64_t(runners));
    EXPECT_EQ(sei1.Int(race, 2100, 2), winner) << "win payout";
    EXPECT_FALSE(sei1.IsBlank(race, 2102, 6));
    // The three place payouts at 2124, 2132 and 2140 must each name a horse that finished in the
    // top three.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(placed.count(sei1.Int(race, 2124 + 8 * i, 2)));

    int64_t laps = 0;
    // Up to 18 three-digit laps from 402. The scan stops at the first zero, and a blank lap also
    // reads as zero.
    for (int i = 0; i < 18 && sei1.Int(race, 402 + 3 * i, 3) > 0; ++i) {
      laps += sei1.Int(race, 402 + 3 * i, 3);
    }
    EXPECT_EQ(TimeField(laps), winner_time) << "the laps make the winner's time";

    int lines = 0;
    // Up to nine corner lines of 113 bytes each, with the text 3 bytes in. Counting stops at the
    // first blank line.
    for (int k = 0; k < 9 && !sei1.IsBlank(race, 456 + 113 * k + 3, 110); ++k, ++lines) {
      std::vector<int> order = NumbersIn(sei1.Text(race, 456 + 113 * k + 3, 110));
      EXPECT_EQ(std::set<int64_t>(order.begin(), order.end()), numbers) << "corner line " << k;
      // Set equality plus an equal size means each runner appears exactly once in the line.
      EXPECT_EQ(order.size(), runners);
    }
    EXPECT_GE(lines, 2);
    first += runners;
  }
}

TEST_F(RaceDay, NotesAndPastRacesBelongToEarlierOrTheSameRaces) {
  const MemberView sei1 = members().sei1(), sei3 = members().sei3(), uma = members().uma();
  std::set<std::string_view> keys;
  for (size_t i = 0; i < sei1.count(); ++i) keys.insert(sei1.Bytes(i, 0, 20));
  ASSERT_GT(sei3.count(), 0u);
  for (size_t i = 0; i < sei3.count(); ++i) {
    EXPECT_TRUE(keys.count(sei3.Bytes(i, 0, 20))) << i;
    // The 960 bytes after offset 44 must hold something in every RaceDay note.
    EXPECT_FALSE(sei3.IsBlank(i, 44, 960));
  }
  size_t with_past = 0;
  for (size_t h = 0; h < uma.count(); ++h) {
    bool absent = false;
    for (int k = 0; k < 5; ++k) {
      // Five past-race slots of 590 bytes each. A blank first byte marks the slot absent, and
      // present slots must come before any absent one.
      const int base = 1064 + 590 * k;
      if (uma.IsBlank(h, base, 1)) {
        absent = true;
        continue;
      }
      EXPECT_FALSE(absent) << "a present past race after an absent one";
      EXPECT_TRUE(AllDigits(uma.Bytes(h, base, 20)));
      EXPECT_LT(uma.Int(h, base + 12, 8), 20241020);
      // Counts horses whose first slot is present. More than half must have one.
      with_past += k == 0;
    }
  }
  EXPECT_GT(with_past, uma.count() / 2);
}

TEST(MinimalPreset, IsOneRaceWithItsOptionalFieldsBlank) {
  const std::vector<MemberFile> files = BuildSampleMembers(Preset::kMinimal, kSeed);
  const Members m(files);
  const MemberView den1 = m.den1(), den2 = m.den2(), sei1 = m.sei1(), sei3 = m.sei3(),
                   uma = m.uma();
  ASSERT_EQ(den1.count(), 1u);
  EXPECT_EQ(den1.Int(0, 337, 2), 8);
  EXPECT_EQ(den2.count(), 8u);
  EXPECT_TRUE(den1.IsBlank(0, 25, 3)) << "edition";
  EXPECT_TRUE(den1.IsBlank(0, 28, 30)) << "race name";
  EXPECT_TRUE(den1.IsBlank(0, 72, 2)) << "grade";
  EXPECT_TRUE(den1.IsBlank(0, 113, 164)) << "time records";
  EXPECT_TRUE(den1.IsBlank(0, 341, 77)) << "estimates, pace, forecasts";
  for (size_t i = 0; i < den2.count(); ++i) {
    EXPECT_TRUE(den2.IsBlank(i, 256, 3 * 117)) << "workouts";
    EXPECT_TRUE(den2.IsBlank(i, 739, 116)) << "rating, indexes, rotation, rest";
    EXPECT_TRUE(uma.IsBlank(i, 1064, 5 * 590)) << "past races";
    EXPECT_TRUE(uma.IsBlank(i, 37, 40)) << "second name";
  }
  EXPECT_TRUE(sei1.IsBlank(0, 402, 54)) << "laps";
  EXPECT_TRUE(sei1.IsBlank(0, 456, 9 * 113)) << "corner lines";
  EXPECT_FALSE(sei1.IsBlank(0, 2100, 8)) << "a win payout";
  // Everything from 2164 up to 2580 must be blank, so the minimal race carries only the bets
  // before that offset.
  EXPECT_TRUE(sei1.IsBlank(0, 2164, 2580 - 2164)) << "no further bets";
  ASSERT_EQ(sei3.count(), 1u);
  EXPECT_EQ(sei3.Bytes(0, 0, 20), den1.Bytes(0, 0, 20));
  EXPECT_TRUE(sei3.IsBlank(0, 44, 960));
}

}  // namespace
}  // namespace samples
