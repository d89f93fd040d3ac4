/*
 * Exercises LhaArchiveReader on archives built by lha::Writer and written to a scratch folder.
 * Open takes the file and NextMember steps from header to header. For the current member, ReadInto
 * fills a buffer sized from the header and Verify checks the member without keeping the bytes;
 * each returns a MemberStatus. The cases cover names kept as stored and damaged members that both
 * calls must report alike. They also cover members larger than the reader's buffers, stored and
 * lh5-compressed, with more members after them. The rest cover telling a proper end from trailing
 * junk, and truncated or missing files; damaged() tells which way a walk ended.
 */
#include "viewer/engine/archive/lha_archive_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/archive_test_util.h"
#include "tools/lha/lh5_runs.h"

namespace ruv {
namespace {

using testing_util::ScratchDir;
using testing_util::StoredMember;

// One member reduced to what the listing test compares; the defaulted == lets whole vectors be
// compared with EXPECT_EQ.
struct Listed {
  std::string name;
  bool has_folder;
  uint64_t size;
  bool operator==(const Listed&) const = default;
};

// Lets gtest print Listed values when a vector comparison fails.
std::ostream& operator<<(std::ostream& os, const Listed& l) {
  return os << '{' << l.name << ' ' << l.has_folder << ' ' << l.size << '}';
}

class LhaArchiveReaderTest : public testing::Test {
 protected:
  // Opens bytes written as an archive file.
  void OpenBytes(const std::string& bytes) {
    // ASSERT in a void helper only returns from the helper, so a test calling OpenBytes carries on
    // even if Open fails.
    ASSERT_TRUE(reader_.Open(PathFromUtf8(dir_.Write("a.lzh", bytes))));
  }
  // Calls NextMember until it returns false and reads no member data, so each call must move past
  // the previous member's data unread.
  std::vector<Listed> ListAll() {
    std::vector<Listed> out;
    LhaMember m;
    while (reader_.NextMember(&m)) out.push_back({m.name, m.has_folder, m.size});
    return out;
  }

  // Members are destroyed in reverse order, so reader_ goes before dir_ removes the folder.
  ScratchDir dir_;
  LhaArchiveReader reader_;
};

// Names come from the raw header, not from liblhasa's cleaned-up copy, which
// drops ".." parts and lowers all-capitals names.
TEST_F(LhaArchiveReaderTest, ListsNamesAsStoredWithFolderParts) {
  lha::Writer w;
  w.Add("plain.rn3", "abc", 0);
  w.Add("dos\\path.rn3", "de", 0);
  lha::Member in_folder = StoredMember("inner.rn3", "f");
  in_folder.directory = "sub/deeper";
  w.Add(in_folder);
  lha::Member up = StoredMember("up.rn3", "");
  up.directory = "..";
  w.Add(up);
  w.Add("..\\..\\UP2.RN3", "", 0);
  w.Add("\x83\x5C.rn3", "", 0);  // a CP932 character ending in 0x5C is no separator
  w.Add("CAPS.RN3", "", 0);
  OpenBytes(w.Bytes());
  // Backslash or slash in a name and a directory field all set has_folder, and the directory field
  // is joined to the name with '/'. The CP932 name whose second byte is 0x5C counts as having no
  // folder.
  const std::vector<Listed> expected = {
      {"plain.rn3", false, 3}, {"dos\\path.rn3", true, 2},   {"sub/deeper/inner.rn3", true, 1},
      {"../up.rn3", true, 0},  {"..\\..\\UP2.RN3", true, 0}, {"\x83\x5C.rn3", false, 0},
      {"CAPS.RN3", false, 0}};
  EXPECT_EQ(ListAll(), expected);
  // Unusual names must not be taken for damage.
  EXPECT_FALSE(reader_.damaged());
}

// Each member is consumed a different way: ReadInto on the 100003-byte one, Verify on the next,
// and ReadInto with an empty buffer on the empty one. NextMember then reports no more.
TEST_F(LhaArchiveReaderTest, ReadsAndVerifiesSoundMembers) {
  lha::Writer w;
  w.Add("a.rn3", std::string(100000, 'x') + "end");
  w.Add("b.rn3", "second", 0);
  w.Add("empty.rn3", "");
  OpenBytes(w.Bytes());
  LhaMember m;
  ASSERT_TRUE(reader_.NextMember(&m));
  std::string out(m.size, '\0');
  EXPECT_EQ(reader_.ReadInto(out), MemberStatus::kOk);
  EXPECT_EQ(out, std::string(100000, 'x') + "end");
  ASSERT_TRUE(reader_.NextMember(&m));
  EXPECT_EQ(reader_.Verify(), MemberStatus::kOk);
  ASSERT_TRUE(reader_.NextMember(&m));
  EXPECT_EQ(m.size, 0u);
  // A zero-size member accepts an empty buffer and still reports kOk.
  EXPECT_EQ(reader_.ReadInto({}), MemberStatus::kOk);
  EXPECT_FALSE(reader_.NextMember(&m));
  EXPECT_FALSE(reader_.damaged());
}

// A named damaged member and the status both ReadInto and Verify must return for it.
struct DamagedMember {
  const char* name;
  lha::Member member;
  MemberStatus expected;
};
void PrintTo(const DamagedMember& c, std::ostream* os) { *os << c.name; }

// Starts from a 16-byte stored member and lets the lambda spoil one field or flag of it.
lha::Member Damaged(void (*damage)(lha::Member&)) {
  lha::Member m = StoredMember("m.rn3", "0123456789abcdef");
  damage(m);
  return m;
}

class LhaArchiveReaderDamage : public LhaArchiveReaderTest,
                               public testing::WithParamInterface<DamagedMember> {};

// ReadInto and Verify must agree on every damaged member.
TEST_P(LhaArchiveReaderDamage, ReadIntoAndVerifyReportIt) {
  lha::Writer w;
  w.Add(GetParam().member);
  // A fresh reader per pass means ReadInto and Verify each see the member untouched by the other
  // call.
  for (bool read_into : {true, false}) {
    LhaArchiveReader reader;
    ASSERT_TRUE(reader.Open(PathFromUtf8(dir_.Write("d.lzh", w.Bytes()))));
    LhaMember m;
    ASSERT_TRUE(reader.NextMember(&m));
    // The buffer is only used on the ReadInto pass.
    std::string out(m.size, '\0');
    EXPECT_EQ(read_into ? reader.ReadInto(out) : reader.Verify(), GetParam().expected)
        << (read_into ? "ReadInto" : "Verify");
  }
}

// Against 16 real bytes, a declared size of 40 is a length mismatch while 5 is a CRC mismatch. A
// packed size of 1 << 20 (1048576) bytes, past the file's end, and an unknown method are both
// length mismatches.
INSTANTIATE_TEST_SUITE_P(
    Members, LhaArchiveReaderDamage,
    testing::Values(
        DamagedMember{"bad_crc", Damaged([](lha::Member& m) { m.corrupt_crc = true; }),
                      MemberStatus::kCrcMismatch},
        DamagedMember{"declared_longer", Damaged([](lha::Member& m) { m.declared_size = 40; }),
                      MemberStatus::kLengthMismatch},
        DamagedMember{"declared_shorter", Damaged([](lha::Member& m) { m.declared_size = 5; }),
                      MemberStatus::kCrcMismatch},
        DamagedMember{"packed_past_the_end",
                      Damaged([](lha::Member& m) { m.declared_packed_size = 1 << 20; }),
                      MemberStatus::kLengthMismatch},
        DamagedMember{"unknown_method", Damaged([](lha::Member& m) { m.method = "-lh9-"; }),
                      MemberStatus::kLengthMismatch}),
    [](const auto& info) { return std::string(info.param.name); });

// Members larger than the reader's buffers, stored or compressed, between
// small ones: each must come back whole whether it is read or only checked,
// and the member after it must still be found where its header is.
struct LargeMember {
  // Also names the test; size is in bytes and compressed selects lh5 packing instead of storing.
  const char* name;
  size_t size;
  bool compressed;
};
void PrintTo(const LargeMember& c, std::ostream* os) { *os << c.name; }

std::string Patterned(size_t size, unsigned seed) {
  std::string data(size, '\0');
  // The value changes every 5 bytes and stays below 251: seed 1 gives 1 for bytes 0 to 4, then 32
  // for bytes 5 to 9, and another seed gives different content.
  for (size_t i = 0; i < size; ++i) data[i] = char((i / 5 * 31 + seed) % 251);
  return data;
}

// Starts from a stored member for the name and data; compressed cases switch to the -lh5- method
// with packed bytes from lha::PackLh5Runs.
lha::Member LargeOf(const LargeMember& c, const std::string& data) {
  lha::Member m = StoredMember(c.name, data);
  if (c.compressed) {
    m.method = "-lh5-";
    m.packed = lha::PackLh5Runs(data);
  }
  return m;
}

class LhaArchiveReaderLarge : public LhaArchiveReaderTest,
                              public testing::WithParamInterface<LargeMember> {};

TEST_P(LhaArchiveReaderLarge, ReadsWholeAndFindsTheNextMember) {
  const LargeMember& c = GetParam();
  const std::string first = Patterned(c.size, 1);
  // The second large member is 7 bytes longer and seeded differently, so the two large members
  // differ in both size and content.
  const std::string second = Patterned(c.size + 7, 2);
  lha::Writer w;
  w.Add("small.rn3", "before", 0);
  w.Add(LargeOf(c, first));
  w.Add(LargeOf(c, second));
  w.Add("last.rn3", "after", 0);
  // Once reading the large members into memory, once only checking them.
  for (bool read_into : {true, false}) {
    LhaArchiveReader reader;
    ASSERT_TRUE(reader.Open(PathFromUtf8(dir_.Write("large.lzh", w.Bytes()))));
    LhaMember m;
    ASSERT_TRUE(reader.NextMember(&m));
    EXPECT_EQ(m.name, "small.rn3");
    // After each large member, NextMember must land on the following header whether the data was
    // read or only verified.
    for (const std::string* expected : {&first, &second}) {
      ASSERT_TRUE(reader.NextMember(&m));
      ASSERT_EQ(m.size, expected->size());
      if (read_into) {
        std::string out(m.size, '\0');
        EXPECT_EQ(reader.ReadInto(out), MemberStatus::kOk);
        // EXPECT_TRUE rather than EXPECT_EQ keeps the large strings out of the failure message.
        EXPECT_TRUE(out == *expected) << "the decoded bytes differ";
      } else {
        EXPECT_EQ(reader.Verify(), MemberStatus::kOk);
      }
    }
    ASSERT_TRUE(reader.NextMember(&m));
    EXPECT_EQ(m.name, "last.rn3");
    std::string out(m.size, '\0');
    EXPECT_EQ(reader.ReadInto(out), MemberStatus::kOk);
    EXPECT_EQ(out, "after");
    EXPECT_FALSE(reader.NextMember(&m));
    EXPECT_FALSE(reader.damaged());
  }
}

// Stored members of 300000 and 1200000 bytes and a compressed one of 700000 bytes, each followed
// by one 7 bytes longer.
INSTANTIATE_TEST_SUITE_P(Members, LhaArchiveReaderLarge,
                         testing::Values(LargeMember{"stored_past_one_buffer", 300000, false},
                                         LargeMember{"stored_of_many_buffers", 1200000, false},
                                         LargeMember{"compressed_of_many_chunks", 700000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A compressed member is checked against its header like a stored one.
TEST_F(LhaArchiveReaderTest, CompressedMemberWithWrongCrcIsReported) {
  // 200000 patterned bytes with seed 3, packed with lh5; the writer's corrupt_crc flag is then set
  // on the member.
  lha::Member m = LargeOf({"m.rn3", 200000, true}, Patterned(200000, 3));
  m.corrupt_crc = true;
  lha::Writer w;
  w.Add(m);
  OpenBytes(w.Bytes());
  LhaMember member;
  ASSERT_TRUE(reader_.NextMember(&member));
  std::string out(member.size, '\0');
  EXPECT_EQ(reader_.ReadInto(out), MemberStatus::kCrcMismatch);
}

// One way for the archive to end, and whether the reader must then report damage.
struct ArchiveEnd {
  const char* name;
  std::string tail;  // what replaces the closing zero byte
  bool damaged;
};
void PrintTo(const ArchiveEnd& c, std::ostream* os) { *os << c.name; }

class LhaArchiveReaderEnd : public LhaArchiveReaderTest,
                            public testing::WithParamInterface<ArchiveEnd> {};

TEST_P(LhaArchiveReaderEnd, TellsAnEndFromDamage) {
  lha::Writer w;
  w.Add("a.rn3", "payload", 0);
  std::string bytes = w.Bytes();
  // Drops the writer's final byte so each case supplies its own ending.
  bytes.pop_back();
  OpenBytes(bytes + GetParam().tail);
  // Whatever the tail, the one real member is still listed.
  EXPECT_EQ(ListAll().size(), 1u);
  EXPECT_EQ(reader_.damaged(), GetParam().damaged);
}

// A zero byte, nothing at all, or a zero followed by padding is a clean end. Four bytes of junk,
// or 40 'J' bytes where a header would start, are damage.
INSTANTIATE_TEST_SUITE_P(
    Ends, LhaArchiveReaderEnd,
    testing::Values(ArchiveEnd{"zero_byte", std::string(1, '\0'), false},
                    ArchiveEnd{"no_end_marker", "", false},
                    ArchiveEnd{"zero_then_padding", std::string("\0\0\0\xFF", 4), false},
                    ArchiveEnd{"short_junk", "junk", true},
                    ArchiveEnd{"header_sized_junk", std::string(40, 'J'), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LhaArchiveReaderTest, CutShortArchiveIsDamaged) {
  lha::Writer w;
  w.Add("a.rn3", "first member", 0);
  w.Add("b.rn3", "second member", 0);
  const std::string bytes = w.Bytes();
  // The 6 bytes cut are the closing zero byte and the last 5 of the 13 bytes of "second member".
  OpenBytes(bytes.substr(0, bytes.size() - 6));  // into the second member's data
  LhaMember m;
  ASSERT_TRUE(reader_.NextMember(&m));
  ASSERT_TRUE(reader_.NextMember(&m));
  // Both headers are still found; only checking the second member shows its data is short.
  EXPECT_EQ(reader_.Verify(), MemberStatus::kLengthMismatch);
  EXPECT_FALSE(reader_.NextMember(&m));
  // After the short member NextMember finds nothing, and damaged() records that the walk ended on
  // damage.
  EXPECT_TRUE(reader_.damaged());
}

// Open returns false for a path that was never written.
TEST_F(LhaArchiveReaderTest, MissingFileDoesNotOpen) {
  LhaArchiveReader reader;
  EXPECT_FALSE(reader.Open(dir_.path() / "absent.lzh"));
}

}  // namespace
}  // namespace ruv
