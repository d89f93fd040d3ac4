#include "viewer/engine/archive/data_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/archive_test_util.h"
#include "tests/support/param_names.h"
#include "tools/lha/lh5_runs.h"
#include "viewer/engine/archive/rn3_data_types.h"

namespace ruv {
namespace {

using namespace rn3;
using testing_util::ScratchDir;
using testing_util::StoredMember;

using testing_util::Slot;

class DataArchiveTest : public testing::Test {
 protected:
  void SetUp() override { blocks_before_ = BlockBytesInUse(); }
  void TearDown() override {
    for (ArchiveEntry& e : entries_) e = ArchiveEntry{};
    EXPECT_EQ(BlockBytesInUse(), blocks_before_) << "a block leaked";
  }

  int Load(const lha::Writer& archive, const ArchiveLoadOptions& options = {}) {
    return LoadBytes(archive.Bytes(), options);
  }
  int LoadBytes(const std::string& bytes, const ArchiveLoadOptions& options = {}) {
    return LoadDataArchive(Rn3Profile(), dir_.Write("data.lzh", bytes), entries_, options);
  }

  std::vector<Slot> Slots(int n) const { return testing_util::SlotsOf(entries_, n); }
  bool AllEntriesEmpty() const {
    for (const ArchiveEntry& e : entries_)
      if (e.type != 0 || e.data) return false;
    return true;
  }
  // Lets go of what the last load held, so the next one starts from nothing.
  void ReleaseEntries() {
    for (ArchiveEntry& e : entries_) e = ArchiveEntry{};
    ResetBlockBytesPeak();
  }
  // After a refusal: every entry empty and no block was allocated for it.
  void ExpectNothingHeld() const {
    EXPECT_TRUE(AllEntriesEmpty());
    EXPECT_EQ(BlockBytesPeak(), blocks_before_) << "allocated before refusing";
  }

  ScratchDir dir_;
  std::array<ArchiveEntry, MAX_ARCHIVE_ENTRIES> entries_;
  size_t blocks_before_ = 0;
};

struct SuffixCase {
  const char* path;
  bool accepted;
};
void PrintTo(const SuffixCase& c, std::ostream* os) { *os << c.path; }

class ArchiveSuffix : public testing::TestWithParam<SuffixCase> {};

TEST_P(ArchiveSuffix, OnlyLzhIgnoringCase) {
  EXPECT_EQ(HasArchiveSuffix(GetParam().path), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Paths, ArchiveSuffix,
                         testing::Values(SuffixCase{"a.lzh", true}, SuffixCase{"A.LZH", true},
                                         SuffixCase{".Lzh", true}, SuffixCase{"a.lzh.bak", false},
                                         SuffixCase{"a.zip", false}, SuffixCase{"lzh", false},
                                         SuffixCase{"zh", false}, SuffixCase{"", false}),
                         [](const auto& info) {
                           return test_support::NameForTest(info.param.path);
                         });

TEST_F(DataArchiveTest, PathWithoutLzhSuffixReturnsZeroWithoutOpeningIt) {
  // The file is a sound archive: only its name keeps it from loading.
  lha::Writer w;
  w.Add("ruv_kyu.rn3", "stable");
  const std::string bytes = w.Bytes();
  for (const char* name : {"data.lzh.bak", "data.zip", "lzh"}) {
    entries_[0] = ArchiveEntry{DATA_KYU, CountedBlock::Allocate(1, 1)};
    EXPECT_EQ(LoadDataArchive(Rn3Profile(), dir_.Write(name, bytes), entries_), kLoadNotAnArchive)
        << name;
    EXPECT_TRUE(AllEntriesEmpty()) << "entries are cleared first";
  }
}

TEST_F(DataArchiveTest, CapitalSuffixLoads) {
  lha::Writer w;
  w.Add("ruv_kyu.rn3", "stable");
  EXPECT_EQ(LoadDataArchive(Rn3Profile(), dir_.Write("DATA.LZH", w.Bytes()), entries_), 1);
}

TEST_F(DataArchiveTest, MembersAreOrderedByTypeNotArchiveOrder) {
  lha::Writer w;
  w.Add("ruv_den2.rn3", "runners");
  w.Add("ruv_den1.rn3", "race", 0);
  w.Add("ruv_uma.rn3", "horse");
  ASSERT_EQ(Load(w), 3);
  EXPECT_EQ(Slots(3),
            (std::vector<Slot>{{DATA_DEN1, "race"}, {DATA_DEN2, "runners"}, {DATA_UMA, "horse"}}));
  EXPECT_EQ(entries_[0].data.elem_size(), 1u);
  EXPECT_EQ(entries_[3].type, 0);
  EXPECT_FALSE(entries_[3].data);
}

TEST_F(DataArchiveTest, UnrecognisedDataMemberCountsAndSortsFirstWithoutBlock) {
  lha::Writer w;
  w.Add("ruv_kyu.rn3", "stable");
  w.Add("ruv_new.rn3", "unknown kind");
  w.Add("readme.txt", "not a data member");
  ASSERT_EQ(Load(w), 2);
  EXPECT_EQ(Slots(2), (std::vector<Slot>{{0, "-"}, {DATA_KYU, "stable"}}));
}

TEST_F(DataArchiveTest, MemberNameCaseIsIgnored) {
  lha::Writer w;
  w.Add("RUV_Kyu.RN3", "stable");
  ASSERT_EQ(Load(w), 1);
  EXPECT_EQ(Slots(1), (std::vector<Slot>{{DATA_KYU, "stable"}}));
}

TEST_F(DataArchiveTest, EmptyMemberGivesABlockOfCountZero) {
  lha::Writer w;
  w.Add("ruv_tyo.rn3", "");
  ASSERT_EQ(Load(w), 1);
  EXPECT_EQ(entries_[0].type, DATA_TYO);
  ASSERT_TRUE(entries_[0].data);
  EXPECT_EQ(entries_[0].data.count(), 0u);
}

TEST_F(DataArchiveTest, NoDataMemberOrNoArchiveReturnsMinusOne) {
  lha::Writer only_other;
  only_other.Add("ruv_kyu.rn2", "other format");
  only_other.Add("readme.txt", "text");
  EXPECT_EQ(Load(only_other), kLoadNoDataMembers);
  EXPECT_EQ(LoadBytes(std::string(1, '\0')), kLoadNoDataMembers);
  EXPECT_EQ(LoadBytes(""), kLoadNoDataMembers);
  EXPECT_EQ(LoadBytes("PK\x03\x04 this is no LHA archive at all, not even close"),
            kLoadNoDataMembers);
  const std::string absent = (dir_.path() / "absent.lzh").string();
  EXPECT_EQ(LoadDataArchive(Rn3Profile(), absent, entries_), kLoadNoDataMembers);
  EXPECT_TRUE(AllEntriesEmpty());
}

// A folder part never reaches the file system: the member is listed under its
// stored name, recognised by no table row, and nothing is written anywhere.
TEST_F(DataArchiveTest, MemberWithFolderPartIsListedButUnrecognised) {
  lha::Writer w;
  lha::Member up = StoredMember("ruv_kyu.rn3", "escaped");
  up.directory = "..";
  w.Add(up);
  w.Add("..\\..\\ruv_kis.rn3", "escaped", 0);
  w.Add("/tmp/ruv_syu.rn3", "absolute", 0);
  lha::Member nested = StoredMember("ruv_ket.rn3", "nested");
  nested.directory = "sub";
  w.Add(nested);
  w.Add("ruv_uma.rn3", "horse");
  ASSERT_EQ(Load(w), 5);
  EXPECT_EQ(Slots(5),
            (std::vector<Slot>{{0, "-"}, {0, "-"}, {0, "-"}, {0, "-"}, {DATA_UMA, "horse"}}));
  // Where an extracting archiver would have put them, relative to the archive.
  namespace fs = std::filesystem;
  const fs::path here = dir_.path();
  for (const fs::path& p : {here / "../ruv_kyu.rn3", here / "../../ruv_kis.rn3",
                            fs::path("/tmp/ruv_syu.rn3"), here / "sub"})
    EXPECT_FALSE(fs::exists(p)) << p;
  EXPECT_EQ(std::distance(fs::directory_iterator(here), fs::directory_iterator()), 1);
}

// The exchange sort is not stable. Archive order kyu(A), kyu(B), unknown:
// the unknown member swaps with A, leaving B before A, so A (the first in the
// archive) is the later one in sorted order and keeps its block.
TEST_F(DataArchiveTest, OfTwoMembersOfOneTypeTheLaterInSortedOrderWins) {
  lha::Writer w;
  w.Add("ruv_kyu.rn3", "A");
  w.Add("RUV_KYU.RN3", "B");
  w.Add("zzz.rn3", "unknown");
  ASSERT_EQ(Load(w), 3);
  EXPECT_EQ(Slots(3), (std::vector<Slot>{{0, "-"}, {0, "-"}, {DATA_KYU, "A"}}));
}

TEST_F(DataArchiveTest, DuplicatesInArchiveOrderWhenNothingSwaps) {
  lha::Writer w;
  w.Add("ruv_kis.rn3", "first");
  w.Add("ruv_kis.rn3", "second");
  w.Add("ruv_syu.rn3", "sire");
  ASSERT_EQ(Load(w), 3);
  EXPECT_EQ(Slots(3), (std::vector<Slot>{{0, "-"}, {DATA_KIS, "second"}, {DATA_SYU, "sire"}}));
}

TEST_F(DataArchiveTest, MoreMembersThanEntriesReportsOnlyTheFirstTwentyInSortedOrder) {
  lha::Writer w;
  w.Add("ruv_tyo.rn3", "dci");  // sorts last of all, beyond the twentieth slot
  for (int i = 0; i < 19; ++i) w.Add("extra" + std::to_string(i) + ".rn3", "x");
  w.Add("ruv_kyu.rn3", "stable");
  w.Add("ruv_kis.rn3", "jockey");
  ASSERT_EQ(Load(w), MAX_ARCHIVE_ENTRIES);
  EXPECT_EQ(entries_[19].type, DATA_KYU);
  EXPECT_EQ(std::string(entries_[19].data.bytes(), entries_[19].data.count()), "stable");
  for (int i = 0; i < 19; ++i) EXPECT_EQ(entries_[size_t(i)].type, 0);
}

TEST_F(DataArchiveTest, ListingKeepsAtMostMaxArchiveMembersNames) {
  lha::Writer w;
  for (int i = 0; i < MAX_ARCHIVE_MEMBERS + 5; ++i)
    w.Add("m" + std::to_string(i) + ".rn3", "", i % 2 == 0 ? 0 : 2);
  std::vector<MemberSlot> slots;
  EXPECT_EQ(
      ListArchiveMembers(Rn3Profile(), PathFromUtf8(dir_.Write("many.lzh", w.Bytes())), &slots),
      MAX_ARCHIVE_MEMBERS);
  ASSERT_EQ(slots.size(), size_t(MAX_ARCHIVE_MEMBERS));
  EXPECT_EQ(slots.back().name, "m127.rn3");
  EXPECT_EQ(slots.back().archive_index, 127);
  EXPECT_EQ(Load(w), MAX_ARCHIVE_ENTRIES);
}

TEST_F(DataArchiveTest, SizeLimitFailsTheLoadBeforeAllocating) {
  lha::Writer w;
  w.Add("ruv_kyu.rn3", "small");
  w.Add("ruv_uma.rn3", std::string(11, 'h'));
  ArchiveLoadOptions options;
  options.max_member_size = 10;
  ResetBlockBytesPeak();
  EXPECT_EQ(Load(w, options), kLoadReadFailed);
  EXPECT_TRUE(AllEntriesEmpty());
  EXPECT_LT(BlockBytesPeak(), blocks_before_ + 11 + kBlockHeaderSize);
  options.max_member_size = 11;
  EXPECT_EQ(Load(w, options), 2);
}

TEST_F(DataArchiveTest, SizeLimitDoesNotApplyToMembersThatAreNotKept) {
  lha::Writer w;
  w.Add("ruv_kyu.rn3", "small");
  w.Add("readme.txt", std::string(100, 'r'));
  w.Add("ruv_new.rn3", std::string(100, 'n'));
  ArchiveLoadOptions options;
  options.max_member_size = 10;
  EXPECT_EQ(Load(w, options), 2);
}

TEST_F(DataArchiveTest, DamageOutranksAMemberThatCannotBeHeld) {
  lha::Writer w;
  w.Add("ruv_uma.rn3", std::string(100, 'h'));
  lha::Member bad = StoredMember("ruv_kyu.rn3", "stable");
  bad.corrupt_crc = true;
  w.Add(bad);
  ArchiveLoadOptions options;
  options.max_member_size = 10;
  EXPECT_EQ(Load(w, options), kLoadDamaged);
}

// Blanks packed as -lh5- shrink to a few bytes per 64 KiB, so a tiny archive
// can declare far more than it is worth holding.
lha::Writer BlankBomb(int members, size_t member_size) {
  static const char* const kNames[] = {"ruv_kyu.rn3", "ruv_uma.rn3", "ruv_den1.rn3",
                                       "ruv_com1.rn3"};
  lha::Writer w;
  for (int i = 0; i < members; ++i)
    w.Add(lha::Lh5RunsMember(kNames[i], std::string(member_size, ' ')));
  return w;
}

// The archive's bytes followed by zeros up to file_size: whatever follows the
// archive's closing zero byte is not read, but it counts in the file's size.
std::string PaddedTo(std::string archive, size_t file_size) {
  EXPECT_LE(archive.size(), file_size);
  archive.resize(file_size, '\0');
  return archive;
}

// The smallest file that may declare `declared` bytes.
size_t SmallestFileFor(uint64_t declared) {
  return size_t((declared + kMaxDeclaredPerArchiveByte - 1) / kMaxDeclaredPerArchiveByte);
}

TEST_F(DataArchiveTest, TotalLimitFailsABombBeforeAllocating) {
  const lha::Writer bomb = BlankBomb(4, 1 << 20);
  ASSERT_LT(bomb.Bytes().size(), size_t(4096));
  // Padded, so only the total bound stands in the way.
  const std::string bytes = PaddedTo(bomb.Bytes(), SmallestFileFor(4u << 20));
  ArchiveLoadOptions options;
  options.max_total_size = (4u << 20) - 1;  // each member fits, the four together do not
  ResetBlockBytesPeak();
  EXPECT_EQ(LoadBytes(bytes, options), kLoadReadFailed);
  ExpectNothingHeld();
  options.max_total_size = 4u << 20;
  ASSERT_EQ(LoadBytes(bytes, options), 4);
  for (const ArchiveEntry& e : std::span(entries_).first(4)) EXPECT_EQ(e.data.count(), 1u << 20);
}

// Members that a load does not keep are decoded all the same, to check them,
// so they weigh against the total bound as the kept ones do. Every archive
// here holds kKeptBytes in members that are kept (a "ruv_kyu.rn3" of that
// size, and empty ones) and kNotKeptBytes in members that are not.
constexpr size_t kKeptBytes = 100;
constexpr size_t kNotKeptBytes = 4 * 1000;

struct NotKeptCase {
  const char* name;
  std::function<lha::Writer()> archive;
};

void PrintTo(const NotKeptCase& c, std::ostream* os) { *os << c.name; }

std::string NotKeptBulk() { return std::string(kNotKeptBytes / 4, 'x'); }

// The kept stable member, then four members of the given names.
lha::Writer StableThen(std::initializer_list<const char*> not_kept) {
  lha::Writer w;
  w.Add("ruv_kyu.rn3", std::string(kKeptBytes, 's'));
  for (const char* name : not_kept) w.Add(name, NotKeptBulk());
  return w;
}

const NotKeptCase kNotKept[] = {
    {"other_names",
     [] {
       return StableThen({"readme.txt", "notes.dat", "ruv_kyu.rn2", "ruv_kyu.rn3.bak"});
     }},
    {"unrecognised_data_names",
     [] {
       return StableThen({"ruv_new.rn3", "ruv_xyz.rn3", "sub/ruv_kis.rn3", "zzz.rn3"});
     }},
    {"earlier_duplicates",
     [] {
       // Nothing swaps among equal types: the last in the archive is kept.
       lha::Writer w;
       for (int i = 0; i < 4; ++i) w.Add("ruv_kyu.rn3", NotKeptBulk());
       w.Add("ruv_kyu.rn3", std::string(kKeptBytes, 's'));
       return w;
     }},
    {"past_the_entries",
     [] {
       // Nineteen unrecognised members sort first, then the stable member
       // in the last entry; the four after it are listed but not reported.
       lha::Writer w;
       for (int i = 0; i < MAX_ARCHIVE_ENTRIES - 1; ++i)
         w.Add("x" + std::to_string(i) + ".rn3", "");
       w.Add("ruv_kyu.rn3", std::string(kKeptBytes, 's'));
       for (const char* name : {"ruv_kis.rn3", "ruv_syu.rn3", "ruv_ket.rn3", "ruv_tyo.rn3"})
         w.Add(name, NotKeptBulk());
       return w;
     }},
    {"past_the_listing",
     [] {
       // The listing is full before the last four; they are decoded to be
       // checked all the same.
       lha::Writer w;
       w.Add("ruv_kyu.rn3", std::string(kKeptBytes, 's'));
       for (int i = 1; i < MAX_ARCHIVE_MEMBERS; ++i) w.Add("ruv_tyo.rn3", "");
       for (int i = 0; i < 4; ++i) w.Add("ruv_kis.rn3", NotKeptBulk());
       return w;
     }},
};

class NotKeptMembers : public DataArchiveTest, public testing::WithParamInterface<NotKeptCase> {};

TEST_P(NotKeptMembers, CountAgainstTheTotalBound) {
  const lha::Writer w = GetParam().archive();
  ArchiveLoadOptions options;
  options.max_total_size = kKeptBytes + kNotKeptBytes;
  ASSERT_GT(Load(w, options), 0);
  EXPECT_TRUE(std::any_of(entries_.begin(), entries_.end(), [](const ArchiveEntry& e) {
    return e.type == DATA_KYU && e.data.count() == kKeptBytes;
  })) << "the kept member was not the one meant";
  ReleaseEntries();
  options.max_total_size -= 1;
  EXPECT_EQ(Load(w, options), kLoadReadFailed);
  ExpectNothingHeld();
}

INSTANTIATE_TEST_SUITE_P(Archives, NotKeptMembers, testing::ValuesIn(kNotKept),
                         [](const auto& info) { return std::string(info.param.name); });

// An archive may declare kMaxDeclaredPerArchiveByte times its file's size,
// and not a byte more.
TEST_F(DataArchiveTest, MembersMayDeclareUpToAFixedMultipleOfTheFileSize) {
  constexpr size_t kFileSize = 2048;
  lha::Writer w;
  w.Add(
      lha::Lh5RunsMember("ruv_tyo.rn3", std::string(kFileSize * kMaxDeclaredPerArchiveByte, ' ')));
  const std::string bytes = w.Bytes();
  ASSERT_LT(bytes.size(), kFileSize - 1);
  ASSERT_EQ(LoadBytes(PaddedTo(bytes, kFileSize)), 1);
  EXPECT_EQ(entries_[0].data.count(), kFileSize * kMaxDeclaredPerArchiveByte);
  ReleaseEntries();
  EXPECT_EQ(LoadBytes(PaddedTo(bytes, kFileSize - 1)), kLoadReadFailed);
  ExpectNothingHeld();
}

// Both bounds are weighed on what the headers declare, before any member is
// decoded: damage further on is never reached.
struct OverBoundCase {
  const char* name;
  std::function<std::string()> bytes;
  ArchiveLoadOptions options;
};

void PrintTo(const OverBoundCase& c, std::ostream* os) { *os << c.name; }

lha::Member DamagedReadme(size_t size) {
  lha::Member m = StoredMember("readme.txt", std::string(size, 'r'));
  m.corrupt_crc = true;
  return m;
}

const OverBoundCase kOverBound[] = {
    {"total_bound",
     [] {
       lha::Writer w;
       w.Add(DamagedReadme(5000));
       w.Add("ruv_kyu.rn3", "stable");
       return w.Bytes();
     },
     ArchiveLoadOptions{.max_total_size = 5000}},
    {"multiple_of_the_file_size",
     [] {
       lha::Writer w;
       w.Add(DamagedReadme(10));
       w.Add("ruv_kyu.rn3", "stable");
       w.Add(lha::Lh5RunsMember("notes.dat", std::string(4u << 20, ' ')));
       return w.Bytes();
     },
     ArchiveLoadOptions{}},
};

class OverBound : public DataArchiveTest, public testing::WithParamInterface<OverBoundCase> {};

TEST_P(OverBound, RefusedBeforeAnyMemberIsDecoded) {
  ResetBlockBytesPeak();
  EXPECT_EQ(LoadBytes(GetParam().bytes(), GetParam().options), kLoadReadFailed);
  ExpectNothingHeld();
}

INSTANTIATE_TEST_SUITE_P(Archives, OverBound, testing::ValuesIn(kOverBound),
                         [](const auto& info) { return std::string(info.param.name); });

// Paths reach the loader as UTF-8; member names stay CP932 bytes.
TEST_F(DataArchiveTest, JapanesePathAndMemberNames) {
  // "競馬データ/ソ表 2024年.lzh": ソ and 表 end in 0x5C in CP932.
  const std::string folder = "\xE7\xAB\xB6\xE9\xA6\xAC\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF";
  const std::string file = "\xE3\x82\xBD\xE8\xA1\xA8 2024\xE5\xB9\xB4.lzh";
  std::filesystem::create_directories(dir_.path() / PathFromUtf8(folder));
  lha::Writer w;
  w.Add("ruv_com1.rn3", "comment");
  w.Add("\x83\x5C\x95\x5C.rn3", "cp932 name", 0);  // ソ表.rn3, level 0: 0x5C reads as a separator
  w.Add("\x83\x5C\x95\x5C.rn3", "cp932 name", 2);
  const std::string path = dir_.Write(folder + "/" + file, w.Bytes());
  ASSERT_EQ(LoadDataArchive(Rn3Profile(), path, entries_), 3);
  EXPECT_EQ(Slots(3), (std::vector<Slot>{{0, "-"}, {0, "-"}, {DATA_COM1, "comment"}}));
}

TEST_F(DataArchiveTest, EntriesOwnTheirBlocksUntilTheCallerLetsGo) {
  lha::Writer w;
  w.Add("ruv_kyu.rn3", std::string(1000, 's'));
  ASSERT_EQ(Load(w), 1);
  EXPECT_EQ(BlockBytesInUse(), blocks_before_ + 1000 + kBlockHeaderSize);
  CountedBlock taken = std::move(entries_[0].data);
  EXPECT_FALSE(entries_[0].data);
  taken.reset();
  EXPECT_EQ(BlockBytesInUse(), blocks_before_);
}

}  // namespace
}  // namespace ruv
