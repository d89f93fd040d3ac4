// The RN2 sample archives read back through Vistrok's loader: every member
// arrives in RN2 DataType order, byte for byte, in whole records; the records
// of one race find each other by their key; and the fields that the RN2
// layout moves hold what the RN3 members say about the same race.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/loaded_sample_archive.h"
#include "tests/support/sample_presets.h"
#include "tools/samples/sample_archive.h"
#include "viewer/engine/archive/data_archive.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_span.h"
#include "viewer/second/rn2_data_types.h"

namespace samples {
namespace {

constexpr uint64_t kSeed = 3;

class LoadedRn2Sample : public testing::TestWithParam<Preset> {
 protected:
  LoadedRn2Sample()
      : members_(BuildRn2SampleMembers(GetParam(), kSeed)), loaded_(ruv::Rn2Profile(), members_) {}

  std::string Loaded(ruv::DataType type) const { return loaded_.Loaded(type); }

  std::vector<MemberFile> members_;
  ruv::testing_support::LoadedSampleArchive loaded_;
};

TEST_P(LoadedRn2Sample, GivesEveryMemberInTypeOrderByteForByte) {
  using namespace ruv::rn2;
  const ruv::DataType types[] = {DATA_KYU,  DATA_KIS,  DATA_SYU,  DATA_KET,  DATA_DEN1,
                                 DATA_DEN2, DATA_SEI1, DATA_SEI2, DATA_UMA,  DATA_ODS,
                                 DATA_KOD,  DATA_COM1, DATA_TOK1, DATA_TOK2, DATA_TYO};
  ASSERT_EQ(loaded_.count(), int(std::size(types)));
  for (size_t i = 0; i < std::size(types); ++i) {
    const ruv::ArchiveEntry& entry = loaded_.entry(i);
    EXPECT_EQ(entry.type, types[i]);
    ASSERT_TRUE(entry.data) << i;
    const std::string bytes(entry.data.bytes(), entry.data.count());
    EXPECT_EQ(bytes, members_[i].bytes) << members_[i].name;
    const uint32_t size = ruv::RecordSizeOf(ruv::Rn2Profile(), types[i]);
    EXPECT_FALSE(bytes.empty()) << members_[i].name;
    EXPECT_EQ(bytes.size() % size, 0u) << members_[i].name << ": whole records only";
  }
}

// Every runner record follows its race record's key, and each race states
// as many runners as follow it.
TEST_P(LoadedRn2Sample, RunnersFollowTheirRaces) {
  const struct {
    ruv::DataType race, runner;
    size_t runners_at;
  } pairs[] = {{ruv::rn2::DATA_DEN1, ruv::rn2::DATA_DEN2, 336},
               {ruv::rn2::DATA_SEI1, ruv::rn2::DATA_SEI2, 365}};
  for (const auto& pair : pairs) {
    const std::string race_bytes = Loaded(pair.race), runner_bytes = Loaded(pair.runner);
    const ruv::RecordSpan races(race_bytes, ruv::RecordSizeOf(ruv::Rn2Profile(), pair.race));
    const ruv::RecordSpan runners(runner_bytes, ruv::RecordSizeOf(ruv::Rn2Profile(), pair.runner));
    size_t next = 0;
    for (size_t r = 0; r < races.size(); ++r) {
      const int stated = ruv::FieldToInt(races[r], pair.runners_at, 2);
      int following = 0;
      while (next < runners.size() && ruv::SameRaceKey(runners[next], races[r])) {
        ++next;
        ++following;
      }
      // The edge preset has races that state more runners than they have.
      EXPECT_LE(following, stated) << r;
      if (GetParam() != Preset::kEdge) {
        EXPECT_EQ(following, stated) << r;
      }
    }
    EXPECT_EQ(next, runners.size()) << pair.race;
  }
}

// The RN2 records carry the race's values at their own offsets: the same as
// the RN3 records of the same race days at theirs. The people, pedigree and
// horse records are the RN3 ones and are compared whole by the load test.
TEST(Rn2SampleFields, MovedFieldsHoldTheRn3Values) {
  std::string rn3_den1, rn3_sei1, rn2_den1, rn2_sei1, rn3_den2, rn2_den2;
  std::string rn3_ods, rn2_ods, rn3_kod, rn2_kod, rn3_com1, rn2_com1;
  for (const MemberFile& m : BuildSampleMembers(Preset::kRaceDay, kSeed)) {
    if (m.name == "ruv_den1.rn3") rn3_den1 = m.bytes;
    if (m.name == "ruv_den2.rn3") rn3_den2 = m.bytes;
    if (m.name == "ruv_sei1.rn3") rn3_sei1 = m.bytes;
    if (m.name == "ruv_ods.rn3") rn3_ods = m.bytes;
    if (m.name == "ruv_kod.rn3") rn3_kod = m.bytes;
    if (m.name == "ruv_com1.rn3") rn3_com1 = m.bytes;
  }
  for (const MemberFile& m : BuildRn2SampleMembers(Preset::kRaceDay, kSeed)) {
    if (m.name == "ruv_den1.rn2") rn2_den1 = m.bytes;
    if (m.name == "ruv_den2.rn2") rn2_den2 = m.bytes;
    if (m.name == "ruv_sei1.rn2") rn2_sei1 = m.bytes;
    if (m.name == "ruv_ods.rn2") rn2_ods = m.bytes;
    if (m.name == "ruv_kod.rn2") rn2_kod = m.bytes;
    if (m.name == "ruv_com1.rn2") rn2_com1 = m.bytes;
  }
  const ruv::RecordSpan d3(rn3_den1, 848), d2(rn2_den1, 779), s3(rn3_sei1, 3200),
      s2(rn2_sei1, 2756), r3(rn3_den2, 1000), r2(rn2_den2, 743);
  ASSERT_EQ(d3.size(), d2.size());
  ASSERT_EQ(s3.size(), s2.size());
  ASSERT_EQ(r3.size(), r2.size());
  ASSERT_GT(d2.size(), 0u);
  const ruv::RecordSpan o3(rn3_ods, 1504), o2(rn2_ods, 1504), k3(rn3_kod, 1504), k2(rn2_kod, 1504),
      c3(rn3_com1, 3010), c2(rn2_com1, 2050);
  ASSERT_EQ(o3.size(), o2.size());
  ASSERT_EQ(k3.size(), k2.size());
  ASSERT_EQ(c3.size(), c2.size());
  ASSERT_GT(c2.size(), 0u);
  // {RN3 offset, RN2 offset, width}
  const struct Move {
    size_t rn3, rn2, width;
  } den1[] = {{0, 0, 75}, {76, 75, 37}, {113, 112, 165}, {332, 331, 5}, {337, 336, 13}},
    // The payout lists from win to trio are one run of 366 bytes in both.
      sei1[] = {{0, 0, 75},       {77, 76, 47},      {124, 123, 257},  {402, 775, 54},
                {456, 829, 1017}, {1473, 1846, 480}, {2100, 381, 366}, {2466, 2334, 114}},
    den2[] = {{0, 0, 255}, {256, 255, 351}, {607, 606, 87}, {739, 705, 3}},
    // The heading one byte earlier from the condition text on; the odds stay.
      odds[] = {{0, 0, 73}, {76, 75, 85}, {161, 161, 1343}},
    // Heading, comment and memo where they were; no talk text.
      com1[] = {{0, 0, 2011}};
  const auto check = [](const ruv::RecordSpan& from, const ruv::RecordSpan& to, const auto& moves,
                        const char* what) {
    for (size_t i = 0; i < from.size(); ++i) {
      for (const Move& m : moves) {
        EXPECT_EQ(from[i].substr(m.rn3, m.width), to[i].substr(m.rn2, m.width))
            << what << " record " << i << " at " << m.rn2;
      }
    }
  };
  check(d3, d2, den1, "den1");
  check(s3, s2, sei1, "sei1");
  check(r3, r2, den2, "den2");
  check(o3, o2, odds, "ods");
  check(k3, k2, odds, "kod");
  check(c3, c2, com1, "com1");
  for (size_t i = 0; i < o2.size(); ++i) {
    EXPECT_EQ(o2[i][73], ' ') << "no grade table selector in record " << i;
  }
  for (size_t i = 0; i < c2.size(); ++i) {
    EXPECT_EQ(c2[i].find_first_not_of(' ', 2011), std::string_view::npos) << "com1 " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Presets, LoadedRn2Sample,
                         testing::Values(Preset::kRaceDay, Preset::kMinimal, Preset::kEdge),
                         test_support::PresetParamName);

}  // namespace
}  // namespace samples
