/*
 * Pins the RN2 profile's member catalogue and the archive loader that uses it. Each catalogue row
 * is checked both ways, name to code and code to record size, and the RN3 spelling of every name
 * must miss. The loader tests build archives in a scratch folder and check which codes and
 * contents land in the entry slots, and in what order.
 */
#include "viewer/second/rn2_data_types.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/archive_test_util.h"
#include "tests/support/param_names.h"
#include "viewer/engine/archive/data_archive.h"

namespace ruv {
namespace {

using testing_util::ScratchDir;

struct CatalogueRow {
  const char* member;
  DataType type;
  uint32_t record_size;
};
void PrintTo(const CatalogueRow& c, std::ostream* os) { *os << c.member; }

// The RN2 record catalogue, row for row, with the codes and sizes written as
// the numbers the format gives them: rows that named the program's own
// DATA_ constants would agree with whatever values those had.
constexpr CatalogueRow kCatalogue[] = {
    {"ruv_kyu.rn2", 1, 1248},   {"ruv_kis.rn2", 2, 1729},  {"ruv_syu.rn2", 3, 2010},
    {"ruv_ket.rn2", 4, 839},    {"ruv_den1.rn2", 5, 779},  {"ruv_den2.rn2", 6, 743},
    {"ruv_sei1.rn2", 7, 2756},  {"ruv_sei2.rn2", 8, 474},  {"ruv_uma.rn2", 9, 5166},
    {"ruv_ods.rn2", 10, 1504},  {"ruv_kod.rn2", 11, 1504}, {"ruv_com1.rn2", 12, 2050},
    {"ruv_tok1.rn2", 13, 2002}, {"ruv_tok2.rn2", 14, 743}, {"ruv_tyo.rn2", 15, 256},
};

class Rn2Catalogue : public testing::TestWithParam<CatalogueRow> {};

TEST_P(Rn2Catalogue, NameGivesCodeAndCodeGivesRecordSize) {
  const CatalogueRow& row = GetParam();
  EXPECT_EQ(DataTypeOfMember(Rn2Profile(), row.member), row.type);
  EXPECT_EQ(RecordSizeOf(Rn2Profile(), row.type), row.record_size);
  // A buffer of three records plus one stray byte counts as three, so a trailing partial record is
  // not counted.
  EXPECT_EQ(RecordCountOf(Rn2Profile(), row.type, 3 * row.record_size + 1), 3u);
  // The RN3 name of the same kind is no RN2 member.
  std::string rn3 = row.member;
  // Replacing the final '2' turns, for example, "ruv_kyu.rn2" into "ruv_kyu.rn3".
  rn3.back() = '3';
  EXPECT_EQ(DataTypeOfMember(Rn2Profile(), rn3), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, Rn2Catalogue, testing::ValuesIn(kCatalogue), [](const auto& info) {
  return test_support::NameForTest(info.param.member);
});

TEST(Rn2Profile, TableEndsAfterFifteenRowsAndUnknownCodesHaveNoRecords) {
  const DataFileType* row = Rn2Profile().data_file_types;
  int rows = 0;
  while (row[rows].type != 0) ++rows;
  EXPECT_EQ(rows, 15);
  EXPECT_EQ(row[rows].name[0], '\0');
  // Codes outside 1 to 15 have no record size.
  EXPECT_EQ(RecordSizeOf(Rn2Profile(), 0), 0u);
  EXPECT_EQ(RecordSizeOf(Rn2Profile(), 16), 0u);
  // The RN3-only kinds are gone.
  for (const char* name :
       {"ruv_ket5.rn2", "ruv_sei3.rn2", "ruv_ods2.rn2", "ruv_kod2.rn2", "ruv_kod3.rn2"}) {
    EXPECT_EQ(DataTypeOfMember(Rn2Profile(), name), 0) << name;
  }
}

using testing_util::Slot;

class Rn2LoadTest : public testing::Test {
 protected:
  void TearDown() override {
    // Every slot is reset to a default entry once each test ends.
    for (ArchiveEntry& e : entries_) e = ArchiveEntry{};
  }
  int Load(const lha::Writer& archive) {
    // The archive bytes go to data.lzh in the scratch folder; the loader fills entries_ and
    // returns the member count or kLoadNoDataMembers.
    return LoadDataArchive(Rn2Profile(), dir_.Write("data.lzh", archive.Bytes()), entries_);
  }
  std::vector<Slot> Slots(int n) const { return testing_util::SlotsOf(entries_, n); }

  ScratchDir dir_;
  std::array<ArchiveEntry, MAX_ARCHIVE_ENTRIES> entries_;
};

TEST_F(Rn2LoadTest, RaceCardMembersGetTheRn2CodesInTypeOrder) {
  lha::Writer w;
  w.Add("ruv_uma.rn2", "horse");
  w.Add("ruv_den2.rn2", "runners");
  w.Add("ruv_den1.rn2", "race");
  ASSERT_EQ(Load(w), 3);
  // Archive order was uma, den2, den1; the slots come back sorted by code, 5, 6, 9.
  EXPECT_EQ(Slots(3), (std::vector<Slot>{{5, "race"}, {6, "runners"}, {9, "horse"}}));
}

TEST_F(Rn2LoadTest, AnRn3ArchiveHoldsNoRn2Member) {
  lha::Writer w;
  w.Add("ruv_den1.rn3", "race");
  w.Add("ruv_den2.rn3", "runners");
  EXPECT_EQ(Load(w), kLoadNoDataMembers);
}

TEST_F(Rn2LoadTest, AnUnknownRn2NameCountsAndSortsFirstWithoutBlock) {
  lha::Writer w;
  w.Add("ruv_kyu.rn2", "stable");
  w.Add("ruv_ket5.rn2", "five generations");
  ASSERT_EQ(Load(w), 2);
  // The unknown name gets code 0, so it sorts ahead of code 1, and its slot shows "-" in place of
  // contents.
  EXPECT_EQ(Slots(2), (std::vector<Slot>{{0, "-"}, {1, "stable"}}));
}

}  // namespace
}  // namespace ruv
