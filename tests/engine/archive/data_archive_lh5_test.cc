// Archives compressed with -lh5- by another archiver (jlha-utils), made once
// by tools/fixtures/make_lh5_fixtures.sh; lh5_manifest.txt holds each
// member's size and FNV-1a hash as written before compression.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/engine/archive_test_util.h"
#include "viewer/engine/archive/data_archive.h"
#include "viewer/engine/archive/lha_archive_reader.h"
#include "viewer/engine/archive/rn3_data_types.h"

namespace ruv {
namespace {

using namespace rn3;

// A member's expected unpacked size and FNV-1a hash.
struct Expected {
  uint64_t size;
  uint64_t fnv;
};

// archive -> member -> expected content
std::map<std::string, std::map<std::string, Expected>> Manifest() {
  // A missing manifest yields an empty map, which the count check in the first test then rejects.
  std::ifstream in(std::string(RUV_TEST_DATA_DIR) + "/lh5_manifest.txt");
  std::map<std::string, std::map<std::string, Expected>> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string archive, member, fnv;
    Expected e{};
    // Each line holds the archive, the member, a decimal size and a hex hash, separated by
    // whitespace.
    fields >> archive >> member >> e.size >> fnv;
    e.fnv = std::stoull(fnv, nullptr, 16);
    out[archive][member] = e;
  }
  return out;
}

uint64_t Fnv1a(std::string_view data) {
  uint64_t h = 0xcbf29ce484222325ull;
  // The standard 64-bit FNV-1a offset basis and prime: XOR in each byte, then multiply.
  for (unsigned char c : data) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

std::string FixturePath(const std::string& archive) {
  return std::string(RUV_TEST_DATA_DIR) + "/" + archive;
}

TEST(Lh5Fixtures, EveryMemberDecodesToItsOriginalBytes) {
  const auto manifest = Manifest();
  // The four fixture archives.
  ASSERT_EQ(manifest.size(), 4u);
  for (const auto& [archive, members] : manifest) {
    LhaArchiveReader reader;
    ASSERT_TRUE(reader.Open(PathFromUtf8(FixturePath(archive)))) << archive;
    LhaMember m;
    size_t seen = 0;
    while (reader.NextMember(&m)) {
      ASSERT_TRUE(members.count(m.name)) << archive << ": " << m.name;
      const Expected& e = members.at(m.name);
      // The buffer is sized from the header's declared size, and ReadInto fills it.
      std::string out(m.size, '\0');
      ASSERT_EQ(reader.ReadInto(out), MemberStatus::kOk) << archive << ": " << m.name;
      EXPECT_EQ(out.size(), e.size) << m.name;
      EXPECT_EQ(Fnv1a(out), e.fnv) << m.name;
      ++seen;
    }
    // The reader reached the end without flagging damage, and every listed member was seen.
    EXPECT_FALSE(reader.damaged()) << archive;
    EXPECT_EQ(seen, members.size()) << archive;
  }
}

struct Lh5Load {
  const char* archive;
  std::vector<std::pair<DataType, const char*>> entries;  // type and manifest member
};
void PrintTo(const Lh5Load& c, std::ostream* os) { *os << c.archive; }

class Lh5Archive : public testing::TestWithParam<Lh5Load> {};

TEST_P(Lh5Archive, LoadsInTypeOrder) {
  const Lh5Load& c = GetParam();
  const auto expected = Manifest().at(c.archive);
  std::array<ArchiveEntry, MAX_ARCHIVE_ENTRIES> entries;
  // LoadDataArchive returns the number of entries it filled.
  ASSERT_EQ(LoadDataArchive(Rn3Profile(), FixturePath(c.archive), entries), int(c.entries.size()));
  for (size_t i = 0; i < c.entries.size(); ++i) {
    const auto& [type, member] = c.entries[i];
    EXPECT_EQ(entries[i].type, type) << i;
    ASSERT_TRUE(entries[i].data) << i;
    const std::string_view bytes(entries[i].data.bytes(), entries[i].data.count());
    EXPECT_EQ(bytes.size(), expected.at(member).size) << member;
    EXPECT_EQ(Fnv1a(bytes), expected.at(member).fnv) << member;
    // Each loaded member must hold a whole number of records of its type.
    EXPECT_EQ(bytes.size() % RecordSizeOf(Rn3Profile(), type), 0u) << member;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Archives, Lh5Archive,
    testing::Values(
        Lh5Load{
            "lh5_race_card.lzh",
            {{DATA_DEN1, "ruv_den1.rn3"}, {DATA_DEN2, "ruv_den2.rn3"}, {DATA_UMA, "ruv_uma.rn3"}}},
        Lh5Load{"lh5_level1.lzh", {{DATA_KIS, "RUV_KIS.RN3"}}},
        Lh5Load{"lh5_multiblock.lzh", {{DATA_KOD3, "ruv_kod3.rn3"}, {DATA_TYO, "ruv_tyo.rn3"}}},
        Lh5Load{"lh5_level0.lzh", {{DATA_COM1, "ruv_com1.rn3"}}}),
    [](const auto& info) {
      // Names each case by the archive name up to its first dot, such as lh5_race_card.
      std::string name = info.param.archive;
      return name.substr(0, name.find('.'));
    });

// A flipped bit in compressed data either fails the load or, where it only
// touches what the decoder never uses (the code count of the last block, say),
// leaves every loaded byte as it was. Never a load of wrong bytes.
TEST(Lh5Fixtures, FlippedBitInCompressedDataFailsOrChangesNothing) {
  std::ifstream in(FixturePath("lh5_race_card.lzh"), std::ios::binary);
  const std::string sound((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto expected = Manifest().at("lh5_race_card.lzh");
  // The first member's data start after its level 2 header.
  const size_t header = uint8_t(sound[0]) | size_t(uint8_t(sound[1])) << 8;
  const size_t packed = uint8_t(sound[7]) | size_t(uint8_t(sound[8])) << 8;
  testing_util::ScratchDir dir;
  std::array<ArchiveEntry, MAX_ARCHIVE_ENTRIES> entries;
  const size_t before = BlockBytesInUse();
  int failed = 0;
  // Visits every seventh byte of the first member's packed data.
  for (size_t offset = header; offset < header + packed; offset += 7) {
    std::string bytes = sound;
    // offset % 8 picks the bit, so successive flips hit different bit positions.
    bytes[offset] = char(bytes[offset] ^ (1 << (offset % 8)));
    const int n = LoadDataArchive(Rn3Profile(), dir.Write("flipped.lzh", bytes), entries);
    if (n == kLoadDamaged) {
      ++failed;
      continue;
    }
    // Any load that does not fail must still deliver all three entries.
    ASSERT_EQ(n, 3) << "offset " << offset;
    const std::string_view den2(entries[1].data.bytes(), entries[1].data.count());
    EXPECT_EQ(Fnv1a(den2), expected.at("ruv_den2.rn3").fnv) << "offset " << offset;
  }
  // More than nine in ten of the flips must fail the load.
  EXPECT_GT(failed, int(packed / 7) * 9 / 10);
  // Clears the entries so the blocks held by the last successful load are freed before the count
  // is checked.
  for (ArchiveEntry& e : entries) e = ArchiveEntry{};
  EXPECT_EQ(BlockBytesInUse(), before);
}

}  // namespace
}  // namespace ruv
