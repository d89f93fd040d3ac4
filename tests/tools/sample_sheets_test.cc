// The statistics, pedigree and comment members read back by raw offsets:
// jockeys, trainers, sires and horses are the ones the race cards name,
// pedigrees agree with the horse and sire records, comments belong to the
// races' runners, and the counters of a period add up however they are split.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "sample_member_view.h"
#include "tests/support/sample_presets.h"

namespace samples {
namespace {

using testing_view::Members;
using testing_view::MemberView;

constexpr uint64_t kSeed = 11;

std::set<std::string> Texts(const MemberView& view, int offset, int width) {
  std::set<std::string> texts;
  for (size_t i = 0; i < view.count(); ++i) texts.insert(view.Text(i, offset, width));
  return texts;
}

// The sum of `rows` rows of four counters of `digits` digits from `offset`.
int64_t Sum(const MemberView& view, size_t i, int offset, int rows, int digits) {
  int64_t sum = 0;
  for (int k = 0; k < rows * 4; ++k) sum += view.Int(i, offset + k * digits, digits);
  return sum;
}

class SheetMembers : public testing::TestWithParam<Preset> {
 protected:
  SheetMembers() : files_(BuildSampleMembers(GetParam(), kSeed)), m_(files_) {}
  std::vector<MemberFile> files_;
  Members m_;
};

TEST_P(SheetMembers, RidersAndTrainersOfTheRaceCardsHaveRecords) {
  const std::set<std::string> jockeys = Texts(m_.kis(), 5, 32);
  const std::set<std::string> trainers = Texts(m_.kyu(), 5, 32);
  const MemberView den2 = m_.den2();
  ASSERT_GT(den2.count(), 0u);
  for (size_t i = 0; i < den2.count(); ++i) {
    EXPECT_EQ(jockeys.count(den2.Text(i, 156, 32)), 1u) << den2.Text(i, 156, 32);
    EXPECT_EQ(trainers.count(den2.Text(i, 211, 32)), 1u) << den2.Text(i, 211, 32);
  }
}

TEST_P(SheetMembers, JockeysStablesAreTrainersOfTheirSide) {
  const MemberView kis = m_.kis(), kyu = m_.kyu();
  std::map<int64_t, char> region_of_trainer;
  for (size_t t = 0; t < kyu.count(); ++t)
    region_of_trainer[kyu.Int(t, 0, 5)] = kyu.Bytes(t, 105, 1)[0];
  int with_stable = 0;
  for (size_t j = 0; j < kis.count(); ++j) {
    const int64_t stable = kis.Int(j, 110, 5);
    if (kis.IsBlank(j, 110, 5) || stable == 0) continue;
    ++with_stable;
    ASSERT_EQ(region_of_trainer.count(stable), 1u) << stable;
    EXPECT_EQ(region_of_trainer[stable], kis.Bytes(j, 105, 1)[0]) << "jockey " << j;
  }
  EXPECT_GT(with_stable, 0);
}

TEST_P(SheetMembers, NamesAreIndexedByKatakana) {
  for (const MemberView& view : {m_.kis(), m_.kyu()}) {
    for (size_t i = 0; i < view.count(); ++i) {
      // Every katakana of the kana rows has the lead byte 0x83 in CP932.
      EXPECT_EQ(static_cast<unsigned char>(view.Bytes(i, 45, 1)[0]), 0x83) << view.Text(i, 45, 48);
    }
  }
}

TEST_P(SheetMembers, PedigreesAgreeWithTheHorsesAndSires) {
  const MemberView uma = m_.uma(), ket = m_.ket(), ket5 = m_.ket5(), syu = m_.syu();
  ASSERT_EQ(ket.count(), uma.count());
  ASSERT_EQ(ket5.count(), uma.count());
  std::map<std::string, size_t> sire_record;
  for (size_t s = 0; s < syu.count(); ++s) sire_record[syu.Text(s, 7, 34)] = s;
  for (size_t h = 0; h < uma.count(); ++h) {
    EXPECT_EQ(ket.Bytes(h, 0, 7), uma.Bytes(h, 0, 7));
    EXPECT_EQ(ket5.Bytes(h, 0, 7), uma.Bytes(h, 0, 7));
    EXPECT_EQ(ket.Text(h, 7, 30), uma.Text(h, 7, 30));
    EXPECT_EQ(ket5.Text(h, 7, 37), uma.Text(h, 7, 30));
    EXPECT_EQ(ket.Text(h, 45, 34), uma.Text(h, 104, 34));   // sire
    EXPECT_EQ(ket.Text(h, 129, 34), uma.Text(h, 145, 34));  // dam
    EXPECT_EQ(ket.Text(h, 297, 34), uma.Text(h, 186, 34));  // dam's sire, cell 4
    EXPECT_EQ(ket.Text(h, 339, 34), uma.Text(h, 227, 34));  // dam's dam, cell 5
    EXPECT_EQ(ket5.Text(h, 57, 40), uma.Text(h, 104, 34));
    const auto sire = sire_record.find(uma.Text(h, 104, 34));
    ASSERT_NE(sire, sire_record.end()) << uma.Text(h, 104, 34);
    // The sire's parents are cells 2 and 3 of the horse's pedigree.
    EXPECT_EQ(ket.Text(h, 213, 34), syu.Text(sire->second, 58, 34));
    EXPECT_EQ(ket.Text(h, 255, 34), syu.Text(sire->second, 99, 34));
  }
}

TEST_P(SheetMembers, CommentsBelongToRunnersOfTheRaces) {
  const MemberView com1 = m_.com1(), den1 = m_.den1(), den2 = m_.den2();
  ASSERT_GT(com1.count(), 0u);
  std::map<std::string, std::vector<size_t>> runners_of_race;
  for (size_t r = 0; r < den2.count(); ++r) {
    runners_of_race[std::string(den2.Bytes(r, 0, 20))].push_back(r);
  }
  std::set<std::string> race_keys;
  for (size_t r = 0; r < den1.count(); ++r) race_keys.insert(std::string(den1.Bytes(r, 0, 20)));
  for (size_t c = 0; c < com1.count(); ++c) {
    const std::string key(com1.Bytes(c, 0, 20));
    EXPECT_EQ(race_keys.count(key), 1u) << key;
    int matches = 0;
    for (size_t r : runners_of_race[key]) {
      if (den2.Int(r, 23, 2) != com1.Int(c, 70, 2)) continue;
      ++matches;
      EXPECT_EQ(den2.Text(r, 32, 30).rfind(com1.Text(c, 27, 18), 0), 0u) << c;
      EXPECT_EQ(den2.Bytes(r, 22, 1), com1.Bytes(c, 69, 1));
    }
    EXPECT_EQ(matches, 1) << "comment " << c;
  }
}

// The placings of a period are counted once for every way they are split.
TEST_P(SheetMembers, PeriodCountersAddUp) {
  const MemberView kis = m_.kis(), syu = m_.syu();
  for (size_t j = 0; j < kis.count(); ++j) {
    for (int base : {247, 987}) {
      if (kis.IsBlank(j, base, 12)) continue;
      const int64_t flat = Sum(kis, j, base, 1, 3);
      EXPECT_EQ(Sum(kis, j, base + 134, 8, 3), flat) << "flat going rows, jockey " << j;
      EXPECT_EQ(Sum(kis, j, base + 278, 8, 3) + Sum(kis, j, base + 374, 8, 3), flat);
      EXPECT_EQ(Sum(kis, j, base + 470, 10, 3), flat + Sum(kis, j, base + 12, 1, 3));
    }
  }
  for (size_t s = 0; s < syu.count(); ++s) {
    for (int base : {488, 1248}) {
      const int64_t ages = Sum(syu, s, base, 3, 4);
      EXPECT_EQ(Sum(syu, s, base + 64, 3, 4), ages) << "sire " << s;
      EXPECT_EQ(Sum(syu, s, base + 112, 12, 4), ages);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Small, SheetMembers,
                         testing::Values(Preset::kRaceDay, Preset::kMinimal, Preset::kEdge),
                         test_support::PresetParamName);

}  // namespace
}  // namespace samples
