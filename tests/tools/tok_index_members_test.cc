// The special-registration and direct index members of the generated
// archives, read by raw offsets: one registration record per race with the
// race card's keys and conditions, the registered horses being the race's
// runners with their horse ids, and one index entry per runner whose values
// decode into the range the generator promises.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "sample_member_view.h"
#include "tests/support/sample_presets.h"
#include "tools/samples/world/presets.h"

namespace samples {
namespace {

using testing_view::Members;
using testing_view::MemberView;

constexpr uint64_t kSeed = 11;
constexpr int kTok1 = 2002, kTok2 = 743, kTyo = 256;

// The stored index as tenths: 1..799 less 100, 800 and above less 1000.
int64_t DecodedIndex(int64_t stored) { return stored < 800 ? stored - 100 : stored - 1000; }

class RegistrationAndIndex : public testing::TestWithParam<Preset> {
 protected:
  void SetUp() override { files_ = BuildSampleMembers(GetParam(), kSeed); }
  Members members() const { return Members(files_); }
  std::vector<MemberFile> files_;
};

TEST_P(RegistrationAndIndex, RaceRecordsCarryTheRaceCardKeysAndConditions) {
  const MemberView den1 = members().den1();
  const MemberView tok1(members().Of("ruv_tok1.rn3"), kTok1);
  ASSERT_EQ(tok1.count(), den1.count());
  for (size_t i = 0; i < den1.count(); ++i) {
    EXPECT_EQ(tok1.Bytes(i, 0, 20), den1.Bytes(i, 0, 20)) << i;
    EXPECT_EQ(tok1.Bytes(i, 28, 30), den1.Bytes(i, 28, 30)) << "race name " << i;
    EXPECT_EQ(tok1.Bytes(i, 72, 1), den1.Bytes(i, 72, 1)) << "grade " << i;
    EXPECT_EQ(tok1.Bytes(i, 360, 1), den1.Bytes(i, 73, 1)) << "grade table selector " << i;
    // From the condition text to the distance, one byte earlier.
    EXPECT_EQ(tok1.Bytes(i, 75, 37), den1.Bytes(i, 76, 37)) << i;
    EXPECT_EQ(tok1.Bytes(i, 336, 2), den1.Bytes(i, 337, 2)) << "runners " << i;
  }
}

TEST_P(RegistrationAndIndex, RegisteredHorsesAreTheRunnersWithTheirHorseIds) {
  const MemberView den2 = members().den2(), uma = members().uma();
  const MemberView tok2(members().Of("ruv_tok2.rn3"), kTok2);
  std::set<std::string_view> horse_ids;
  for (size_t i = 0; i < uma.count(); ++i) horse_ids.insert(uma.Bytes(i, 0, 7));
  ASSERT_EQ(tok2.count(), den2.count());
  for (size_t i = 0; i < den2.count(); ++i) {
    EXPECT_EQ(tok2.Bytes(i, 0, 20), den2.Bytes(i, 0, 20)) << i;
    // The edge preset points one race card runner at a missing horse on
    // purpose; its registration keeps the real one.
    EXPECT_TRUE(horse_ids.count(tok2.Bytes(i, 25, 7))) << "horse id " << i;
    if (horse_ids.count(den2.Bytes(i, 25, 7))) {
      EXPECT_EQ(tok2.Bytes(i, 25, 7), den2.Bytes(i, 25, 7)) << i;
    }
    // Name, sex, age; blinkers and weight; jockey with marks; trainer.
    EXPECT_EQ(tok2.Bytes(i, 32, 35), den2.Bytes(i, 32, 35)) << i;
    EXPECT_EQ(tok2.Bytes(i, 147, 4), den2.Bytes(i, 147, 4)) << i;
    EXPECT_EQ(tok2.Bytes(i, 188, 8), den2.Bytes(i, 188, 8)) << i;
    EXPECT_EQ(tok2.Bytes(i, 204, 2), den2.Bytes(i, 204, 2)) << i;
    EXPECT_EQ(tok2.Bytes(i, 243, 8), den2.Bytes(i, 243, 8)) << i;
    EXPECT_FALSE(tok2.IsBlank(i, 32, 30)) << i;
  }
}

TEST_P(RegistrationAndIndex, IndexEntriesFollowTheRunnersWithDecodableValues) {
  const MemberView den2 = members().den2();
  const MemberView tyo(members().Of("ruv_tyo.rn3"), kTyo);
  ASSERT_EQ(tyo.count(), den2.count());
  std::map<std::string_view, int> entries_per_race;
  for (size_t i = 0; i < tyo.count(); ++i) {
    EXPECT_EQ(tyo.Bytes(i, 0, 20), den2.Bytes(i, 0, 20)) << "key " << i;
    EXPECT_EQ(tyo.Bytes(i, 20, 3), den2.Bytes(i, 22, 3)) << "frame and number " << i;
    EXPECT_EQ(tyo.Bytes(i, 30, 30), den2.Bytes(i, 32, 30)) << "horse name " << i;
    ++entries_per_race[tyo.Bytes(i, 0, 20)];
    const int64_t index = tyo.Int(i, 60, 6);
    if (index != 0) {
      EXPECT_GE(DecodedIndex(index), -200) << i;
      EXPECT_LE(DecodedIndex(index), 699) << i;
    }
    EXPECT_LE(tyo.Int(i, 66, 4), 1000) << "a rate of at most 100.0 " << i;
    for (int k = 0; k < 5 && tyo.Bytes(i, 92 + 24 * k, 1) != " "; ++k) {
      const int run = 92 + 24 * k;
      EXPECT_LE(tyo.Int(i, run + 6, 2), 18) << "bracket of run " << k << " of " << i;
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(tyo.Bytes(i, run + 8, 1)[0])))
          << "colour of run " << k << " of " << i;
    }
  }
  for (const auto& [key, count] : entries_per_race) EXPECT_LE(count, 18) << key;
}

INSTANTIATE_TEST_SUITE_P(Small, RegistrationAndIndex,
                         testing::Values(Preset::kRaceDay, Preset::kMinimal, Preset::kEdge),
                         test_support::PresetParamName);

}  // namespace
}  // namespace samples
