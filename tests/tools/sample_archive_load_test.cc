// The sample archives read back through the viewer's own loader: the members
// arrive in DataType order, byte for byte as generated, and the records of
// one race find each other across members by their race key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "sample_member_view.h"
#include "support/loaded_sample_archive.h"
#include "tests/support/sample_presets.h"
#include "viewer/engine/archive/data_archive.h"
#include "viewer/engine/archive/rn3_data_types.h"

namespace samples {
namespace {

using testing_view::Members;
using testing_view::MemberView;

// One seed serves every preset, so the members built for comparison match those that were loaded.
constexpr uint64_t kSeed = 3;

// A scratch file path for the test that goes through the file system.
std::string ArtifactPath() { return ruv::testing_support::TestArtifactPath("sample_"); }

// The loaded bytes of a member type, empty when it did not load.
std::string LoadedBytes(const ruv::ArchiveEntry (&entries)[ruv::MAX_ARCHIVE_ENTRIES],
                        ruv::DataType type) {
  // This scans every slot and returns the first entry of the type that holds data.
  for (const ruv::ArchiveEntry& entry : entries) {
    if (entry.type == type && entry.data)
      return std::string(entry.data.bytes(), entry.data.count());
  }
  return {};
}

// Each preset's members are built, then loaded through the Rn3 profile. members_ is declared
// before loaded_, so it is built first. count_ and entries_ are taken from loaded_ only after
// that.
class LoadedSample : public testing::TestWithParam<Preset> {
 protected:
  LoadedSample()
      : members_(BuildSampleMembers(GetParam(), kSeed)), loaded_(ruv::Rn3Profile(), members_) {}

  std::string Loaded(ruv::DataType type) const { return loaded_.Loaded(type); }

  std::vector<MemberFile> members_;
  ruv::testing_support::LoadedSampleArchive loaded_;
  const int count_ = loaded_.count();
  const ruv::ArchiveEntry* const entries_ = &loaded_.entry(0);
};

TEST_P(LoadedSample, GivesEveryMemberInTypeOrderByteForByte) {
  const ruv::DataType types[] = {
      ruv::rn3::DATA_KYU,  ruv::rn3::DATA_KIS,  ruv::rn3::DATA_SYU,  ruv::rn3::DATA_KET,
      ruv::rn3::DATA_KET5, ruv::rn3::DATA_DEN1, ruv::rn3::DATA_DEN2, ruv::rn3::DATA_SEI1,
      ruv::rn3::DATA_SEI2, ruv::rn3::DATA_SEI3, ruv::rn3::DATA_UMA,  ruv::rn3::DATA_ODS,
      ruv::rn3::DATA_ODS2, ruv::rn3::DATA_KOD,  ruv::rn3::DATA_KOD2, ruv::rn3::DATA_KOD3,
      ruv::rn3::DATA_COM1, ruv::rn3::DATA_TOK1, ruv::rn3::DATA_TOK2, ruv::rn3::DATA_TYO};
  // Twenty member types in load order.
  ASSERT_EQ(count_, int(std::size(types)));
  for (size_t i = 0; i < std::size(types); ++i) {
    EXPECT_EQ(entries_[i].type, types[i]);
    ASSERT_TRUE(entries_[i].data) << i;
    EXPECT_EQ(entries_[i].data.elem_size(), 1u);
    // Entries and generated members are compared index by index, so the generator's member order
    // must be the type order.
    EXPECT_EQ(std::string(entries_[i].data.bytes(), entries_[i].data.count()), members_[i].bytes)
        << members_[i].name;
    // The record count times the record size must equal the byte count, which rules out a trailing
    // partial record.
    EXPECT_EQ(ruv::RecordCountOf(ruv::Rn3Profile(), types[i], entries_[i].data.count()) *
                  ruv::RecordSizeOf(ruv::Rn3Profile(), types[i]),
              entries_[i].data.count())
        << "whole records only";
  }
  // Slots past the loaded members keep type 0.
  for (size_t i = std::size(types); i < ruv::MAX_ARCHIVE_ENTRIES; ++i) {
    EXPECT_EQ(entries_[i].type, 0);
  }
}

TEST_P(LoadedSample, RecordsOfOneRaceFindEachOtherByTheirKey) {
  const std::string den1 = Loaded(ruv::rn3::DATA_DEN1), den2 = Loaded(ruv::rn3::DATA_DEN2),
                    sei1 = Loaded(ruv::rn3::DATA_SEI1), sei2 = Loaded(ruv::rn3::DATA_SEI2),
                    sei3 = Loaded(ruv::rn3::DATA_SEI3), uma = Loaded(ruv::rn3::DATA_UMA);
  const MemberView races(den1, testing_view::kDen1), runners(den2, testing_view::kDen2),
      results(sei1, testing_view::kSei1), result_runners(sei2, testing_view::kSei2),
      notes(sei3, testing_view::kSei3), horses(uma, testing_view::kUma);
  ASSERT_GT(races.count(), 0u);
  // Result records pair with race records one for one, and the same index carries the same key.
  ASSERT_EQ(results.count(), races.count());
  std::set<std::string_view> race_keys, horse_ids;
  for (size_t i = 0; i < races.count(); ++i) {
    race_keys.insert(races.Bytes(i, 0, 20));
    EXPECT_EQ(results.Bytes(i, 0, 20), races.Bytes(i, 0, 20));
  }
  for (size_t i = 0; i < horses.count(); ++i) horse_ids.insert(horses.Bytes(i, 0, 7));
  size_t missing_horses = 0;
  for (size_t i = 0; i < runners.count(); ++i) {
    // Each runner's key must name a race.
    EXPECT_TRUE(race_keys.count(runners.Bytes(i, 0, 20))) << "runner " << i;
    // Result runner i must have the same key as card runner i.
    EXPECT_EQ(result_runners.Bytes(i, 0, 20), runners.Bytes(i, 0, 20));
    // Counts runners whose 7-byte horse id at offset 25 has no horse record.
    missing_horses += horse_ids.count(runners.Bytes(i, 25, 7)) == 0;
  }
  // Only the edge preset has a runner whose horse is missing, on purpose.
  EXPECT_EQ(missing_horses, GetParam() == Preset::kEdge ? 1u : 0u);
  // Each note record's key must name a race.
  for (size_t i = 0; i < notes.count(); ++i) EXPECT_TRUE(race_keys.count(notes.Bytes(i, 0, 20)));
}

INSTANTIATE_TEST_SUITE_P(Small, LoadedSample,
                         testing::Values(Preset::kRaceDay, Preset::kMinimal, Preset::kEdge),
                         test_support::PresetParamName);

// The edge preset's blanks survive the trip through the loader.
TEST(LoadedEdgeSample, KeepsItsBlanksWhereTheyWereWritten) {
  const std::string path = ArtifactPath();
  const std::string archive = BuildSampleArchive(Preset::kEdge, kSeed);
  // The archive goes to disk because LoadDataArchive reads a path. The file is removed once
  // loading returns.
  std::ofstream(path, std::ios::binary).write(archive.data(), std::streamsize(archive.size()));
  ruv::ArchiveEntry entries[ruv::MAX_ARCHIVE_ENTRIES];
  // The loader must report every member.
  ASSERT_EQ(ruv::LoadDataArchive(ruv::Rn3Profile(), path, entries), samples::kMemberCount);
  std::filesystem::remove(path);

  const std::string den1 = LoadedBytes(entries, ruv::rn3::DATA_DEN1);
  const std::string sei2 = LoadedBytes(entries, ruv::rn3::DATA_SEI2);
  const MemberView races(den1, testing_view::kDen1), results(sei2, testing_view::kSei2);
  // Race 1 states zero runners.
  EXPECT_EQ(races.Bytes(1, 337, 2), "00") << "the race without runners";
  // R9 runs eight horses; number 3 has a blank finishing position.
  size_t first = 0;
  while (first < results.count() && results.Bytes(first, 0, 20) != races.Bytes(8, 0, 20)) ++first;
  // Assumes race 8's runners follow number order, so number 3 is first + 2.
  ASSERT_LT(first + 2, results.count());
  EXPECT_EQ(results.Bytes(first + 2, 23, 2), "03");
  EXPECT_TRUE(results.IsBlank(first + 2, 274, 2));
}

}  // namespace
}  // namespace samples
