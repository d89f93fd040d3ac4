// Hostile archives, each a sound archive damaged one way, made here by the
// fixture writer. tests/engine/data/README.md lists them with a line each.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "tests/engine/archive_test_util.h"
#include "tools/lha/lh5_runs.h"
#include "viewer/engine/archive/data_archive.h"

namespace ruv {
namespace {

using testing_util::ScratchDir;
using testing_util::StoredMember;

// The sound archive every case starts from: two data members and a text file.
lha::Member Kyu() { return StoredMember("ruv_kyu.rn3", std::string(300, 'k'), 0); }
// The header level is left to StoredMember here, while Kyu passes 0.
lha::Member Kis() { return StoredMember("ruv_kis.rn3", std::string(200, 'j')); }
lha::Member Readme() { return StoredMember("readme.txt", "about this archive"); }
// A megabyte of blanks packed into a hundred bytes or so.
lha::Member Blanks(const char* name) { return lha::Lh5RunsMember(name, std::string(1 << 20, ' ')); }

// Writes the members in the order given; the bytes end with the archive's closing zero byte.
std::string Archive(std::initializer_list<lha::Member> members) {
  lha::Writer w;
  for (const lha::Member& m : members) w.Add(m);
  return w.Bytes();
}

// Works on a copy, so each case damages its own member and the base members stay sound.
lha::Member With(lha::Member m, const std::function<void(lha::Member&)>& damage) {
  damage(m);
  return m;
}

// Offset of the second member's header in Archive({Kyu(), ...}).
size_t SecondHeader() { return Archive({Kyu()}).size() - 1; }

// One damaged archive: its name, a builder for its bytes and the load result it must produce.
struct Hostile {
  const char* name;
  std::function<std::string()> bytes;
  int expected;
};
void PrintTo(const Hostile& c, std::ostream* os) { *os << c.name; }

const Hostile kHostile[] = {
    {"crc_mismatch_in_data_member",
     [] {
       // Only the CRC is wrong; sizes and headers are sound.
       return Archive({Kyu(), With(Kis(), [](auto& m) { m.corrupt_crc = true; }), Readme()});
     },
     kLoadDamaged},
    {"crc_mismatch_in_member_that_is_not_data",
     [] {
       return Archive({Kyu(), Kis(), With(Readme(), [](auto& m) { m.corrupt_crc = true; })});
     },
     kLoadDamaged},
    {"crc_mismatch_in_unrecognised_data_member",
     [] {
       return Archive({Kyu(), With(StoredMember("ruv_new.rn3", "new"),
                                   [](auto& m) { m.corrupt_crc = true; })});
     },
     kLoadDamaged},
    {"declared_size_beyond_data",
     [] {
       return Archive({Kyu(), With(Kis(), [](auto& m) { m.declared_size = 5000; })});
     },
     kLoadDamaged},
    {"declared_size_short_of_data",
     [] {
       return Archive({Kyu(), With(Kis(), [](auto& m) { m.declared_size = 100; })});
     },
     kLoadDamaged},
    {"declared_size_of_four_gigabytes",
     [] {
       // Unlike the other size cases, this one expects kLoadReadFailed rather than kLoadDamaged.
       return Archive({Kyu(), With(Kis(), [](auto& m) { m.declared_size = 0xFFFFFFFF; })});
     },
     kLoadReadFailed},
    {"packed_size_past_end_of_file",
     [] {
       return Archive({Kyu(), With(Kis(), [](auto& m) { m.declared_packed_size = 0x7FFFFFFF; })});
     },
     kLoadDamaged},
    {"unknown_method",
     [] {
       return Archive({Kyu(), With(Kis(), [](auto& m) { m.method = "-lh9-"; })});
     },
     kLoadDamaged},
    {"cut_in_member_data",
     [] {
       std::string b = Archive({Kyu(), Kis()});
       // Dropping 50 bytes removes the closing zero byte and the last 49 of Kis's 200 data bytes.
       return b.substr(0, b.size() - 50);
     },
     kLoadDamaged},
    {"cut_in_header",
     [] {
       // Keeps only the first 10 bytes of the second member's header.
       return Archive({Kyu(), Kis()}).substr(0, SecondHeader() + 10);
     },
     kLoadDamaged},
    {"level0_header_checksum_wrong",
     [] {
       std::string b = Archive({Kyu(), With(Kis(), [](auto& m) { m.header_level = 0; })});
       // XOR with 0x55 changes the level 0 header checksum byte, which follows the header size
       // byte.
       b[SecondHeader() + 1] = char(b[SecondHeader() + 1] ^ 0x55);
       return b;
     },
     kLoadDamaged},
    {"level2_header_size_too_small",
     [] {
       std::string b = Archive({Kyu(), Kis()});
       // The first two bytes of a level 2 header hold its size, little-endian; 3 is far below any
       // real header.
       b[SecondHeader()] = 3;
       b[SecondHeader() + 1] = 0;
       return b;
     },
     kLoadDamaged},
    {"junk_where_header_belongs",
     [] {
       std::string b = Archive({Kyu(), Kis()});
       // Overwrites the closing zero byte, so the reader meets 61 'J' bytes where a header or the
       // end should be.
       b.back() = 'J';
       return b + std::string(60, 'J');
     },
     kLoadDamaged},
    {"blank_data_members_declare_beyond_the_file",
     [] {
       // Three megabytes of blanks declared by a file of a few hundred bytes.
       return Archive(
           {Kyu(), Kis(), Blanks("ruv_uma.rn3"), Blanks("ruv_den1.rn3"), Blanks("ruv_sei1.rn3")});
     },
     kLoadReadFailed},
    {"blank_members_not_kept_declare_beyond_the_file",
     [] {
       return Archive({Kyu(), Kis(), Readme(), Blanks("notes.dat"), Blanks("ruv_new.rn3"),
                       Blanks("ruv_kyu.rn2")});
     },
     kLoadReadFailed},
    {"first_header_broken",
     [] {
       std::string b = Archive({Kyu(), Kis()});
       // With the first header broken, no member is found at all, so the result is
       // kLoadNoDataMembers rather than damage.
       b[1] = char(b[1] ^ 0x55);  // level 0 checksum of the first member
       return b;
     },
     kLoadNoDataMembers},
};

class HostileArchive : public testing::TestWithParam<Hostile> {};

// Every hostile archive fails with its code, leaves every entry empty and
// every block freed, including those read before the damage was met.
TEST_P(HostileArchive, FailsCleanly) {
  ScratchDir dir;
  std::array<ArchiveEntry, MAX_ARCHIVE_ENTRIES> entries;
  const size_t before = BlockBytesInUse();
  const std::string path = dir.Write("hostile.lzh", GetParam().bytes());
  EXPECT_EQ(LoadDataArchive(Rn3Profile(), path, entries), GetParam().expected);
  for (const ArchiveEntry& e : entries) {
    EXPECT_EQ(e.type, 0);
    EXPECT_FALSE(e.data);
  }
  // Blocks allocated for members read before the damage must have been freed as well.
  EXPECT_EQ(BlockBytesInUse(), before);
}

INSTANTIATE_TEST_SUITE_P(Archives, HostileArchive, testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

// The sound archive itself loads, so each failure above is its damage alone.
TEST(HostileArchiveBase, SoundArchiveLoads) {
  ScratchDir dir;
  std::array<ArchiveEntry, MAX_ARCHIVE_ENTRIES> entries;
  const std::string path = dir.Write("sound.lzh", Archive({Kyu(), Kis(), Readme()}));
  // The loader counts only the two data members; the readme is not counted.
  EXPECT_EQ(LoadDataArchive(Rn3Profile(), path, entries), 2);
}

}  // namespace
}  // namespace ruv
