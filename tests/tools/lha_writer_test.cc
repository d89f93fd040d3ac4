#include "tools/lha/lha_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/param_names.h"
#include "tools/lha/lh5_runs.h"
#include "tools/samples/sample_archive.h"
#include "viewer/engine/archive/crc16.h"

namespace {

TEST(LhaWriter, Crc16MatchesKnownValues) {
  // CRC-16/ARC check value.
  EXPECT_EQ(lha::Crc16("123456789"), 0xBB3D);
  EXPECT_EQ(lha::Crc16(""), 0);
}

TEST(LhaWriter, Level0HeaderLayout) {
  lha::Writer w;
  w.Add("a.rn3", "xyz", 0);
  const std::string bytes = w.Bytes();
  ASSERT_EQ(bytes.size(), 2u + 22 + 5 + 3 + 1);
  EXPECT_EQ(uint8_t(bytes[0]), 22 + 5);
  EXPECT_EQ(bytes.substr(2, 5), "-lh0-");
  EXPECT_EQ(bytes.substr(22, 5), "a.rn3");
  uint8_t sum = 0;
  for (size_t i = 2; i < 2 + 27; ++i) sum = uint8_t(sum + uint8_t(bytes[i]));
  EXPECT_EQ(uint8_t(bytes[1]), sum);
  EXPECT_EQ(bytes.substr(29, 3), "xyz");
  EXPECT_EQ(bytes.back(), '\0');
}

uint32_t Le(std::string_view bytes, size_t at, size_t size) {
  uint32_t v = 0;
  for (size_t i = size; i-- > 0;) v = (v << 8) | uint8_t(bytes[at + i]);
  return v;
}

// What the level-2 header of one member says about its own CRC.
struct HeaderCrc {
  std::string name;  // from the file-name extended header
  bool present = false;
  uint16_t stored = 0;
  uint16_t computed = 0;  // over the whole header, the CRC field taken as zero
};

// Reads the archive header by header, as an archiver does: each level-2
// header's extended headers are followed to the end of their chain, and the
// member's data are stepped over by the packed size that the header gives.
std::vector<HeaderCrc> Level2HeaderCrcs(std::string_view archive) {
  constexpr size_t kCommonSize = 24;  // the extended headers start here
  std::vector<HeaderCrc> members;
  size_t at = 0;
  while (at < archive.size() && archive[at] != '\0') {
    if (archive.size() - at < kCommonSize + 2 || archive[at + 20] != 2) {
      ADD_FAILURE() << "no level-2 header at " << at;
      break;
    }
    const size_t header_size = Le(archive, at, 2);
    const std::string_view header = archive.substr(at, header_size);
    std::string zeroed(header);
    HeaderCrc member;
    for (size_t ext = kCommonSize; ext + 2 <= header.size();) {
      const size_t ext_size = Le(header, ext, 2);
      if (ext_size == 0) break;
      if (ext_size < 3 || ext_size > header.size() - ext) {
        ADD_FAILURE() << "extended header runs past its header at " << at + ext;
        break;
      }
      const uint8_t type = uint8_t(header[ext + 2]);
      if (type == 0x00 && ext_size == 5) {
        member.present = true;
        member.stored = uint16_t(Le(header, ext + 3, 2));
        zeroed[ext + 3] = zeroed[ext + 4] = '\0';
      }
      if (type == 0x01) member.name = header.substr(ext + 3, ext_size - 3);
      ext += ext_size;
    }
    member.computed = ruv::LhaCrc16(zeroed.data(), zeroed.size());
    members.push_back(member);
    at += header_size + Le(archive, at + 7, 4);
  }
  return members;
}

struct CrcCase {
  const char* name;
  std::function<std::string()> archive;
  size_t members;
};
void PrintTo(const CrcCase& c, std::ostream* os) { *os << c.name; }

class Level2HeaderCrc : public testing::TestWithParam<CrcCase> {};

// Archivers that check a level-2 header's CRC list none of the members of an
// archive whose headers lack it.
TEST_P(Level2HeaderCrc, EveryMemberCarriesTheCrcOfItsWholeHeader) {
  const std::vector<HeaderCrc> members = Level2HeaderCrcs(GetParam().archive());
  ASSERT_EQ(members.size(), GetParam().members);
  for (const HeaderCrc& member : members) {
    EXPECT_TRUE(member.present) << member.name;
    EXPECT_EQ(member.stored, member.computed) << member.name;
  }
}

std::string WriterArchive() {
  lha::Writer w;
  w.Add("ruv_kis.rn3", "jockeys");
  lha::Member in_folder;
  in_folder.name = "ruv_kyu.rn3";
  in_folder.directory = "data/old";
  in_folder.data = "stables";
  w.Add(in_folder);
  w.Add(lha::Lh5RunsMember("ruv_tyo.rn3", std::string(3000, ' ') + "index"));
  return w.Bytes();
}

// The sample generator's archives of a preset, in either format.
std::function<std::string()> Rn3Sample(samples::Preset preset) {
  return [preset] { return samples::BuildSampleArchive(preset, 1); };
}
std::function<std::string()> Rn2Sample(samples::Preset preset) {
  return [preset] { return samples::BuildRn2SampleArchive(preset, 1); };
}

INSTANTIATE_TEST_SUITE_P(
    Archives, Level2HeaderCrc,
    testing::Values(CrcCase{"WriterMembers", WriterArchive, 3},
                    CrcCase{"RaceDay", Rn3Sample(samples::Preset::kRaceDay), 20},
                    CrcCase{"Minimal", Rn3Sample(samples::Preset::kMinimal), 20},
                    CrcCase{"Edge", Rn3Sample(samples::Preset::kEdge), 20},
                    CrcCase{"RaceDayRn2", Rn2Sample(samples::Preset::kRaceDay), 15},
                    CrcCase{"MinimalRn2", Rn2Sample(samples::Preset::kMinimal), 15},
                    CrcCase{"EdgeRn2", Rn2Sample(samples::Preset::kEdge), 15}),
    test_support::ByCaseName());

}  // namespace
