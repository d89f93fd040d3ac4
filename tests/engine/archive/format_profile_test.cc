/*
 * Checks the RN3 format profile against a hand-written catalogue. Each member name must map to its
 * data type code whatever its letter case, and each code must map to its fixed record size, from
 * which whole-record counts follow. Other cases check that the profile's type table stops at a
 * zero-type row. They also check that names with folder parts, blanks, another extension or
 * trailing bytes get code 0, and that codes outside the table give size and count 0.
 */
#include "viewer/engine/archive/format_profile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/support/param_names.h"

namespace ruv {
namespace {

// One catalogue row: the member name, the type code the profile must give it, and the record size
// in bytes of that type.
struct CatalogueRow {
  const char* member;
  DataType type;
  uint32_t record_size;
};
// Lets gtest show a row by its member name in failure output.
void PrintTo(const CatalogueRow& c, std::ostream* os) { *os << c.member; }

// The RN3 record catalogue, row for row, with the codes and sizes written as
// the numbers the format gives them: rows that named the program's own
// DATA_ constants would agree with whatever values those had.
constexpr CatalogueRow kCatalogue[] = {
    {"ruv_kyu.rn3", 1, 1248},    {"ruv_kis.rn3", 2, 1729},   {"ruv_syu.rn3", 3, 2010},
    {"ruv_ket.rn3", 4, 839},     {"ruv_ket5.rn3", 5, 4002},  {"ruv_den1.rn3", 6, 848},
    {"ruv_den2.rn3", 7, 1000},   {"ruv_sei1.rn3", 8, 3200},  {"ruv_sei2.rn3", 9, 600},
    {"ruv_sei3.rn3", 10, 1050},  {"ruv_uma.rn3", 11, 5166},  {"ruv_ods.rn3", 12, 1504},
    {"ruv_ods2.rn3", 13, 9043},  {"ruv_kod.rn3", 14, 1504},  {"ruv_kod2.rn3", 15, 9043},
    {"ruv_kod3.rn3", 16, 49123}, {"ruv_com1.rn3", 17, 3010}, {"ruv_tok1.rn3", 18, 2002},
    {"ruv_tok2.rn3", 19, 743},   {"ruv_tyo.rn3", 20, 256},
};

class Rn3Catalogue : public testing::TestWithParam<CatalogueRow> {};

TEST_P(Rn3Catalogue, NameGivesCodeAndCodeGivesRecordSize) {
  const CatalogueRow& row = GetParam();
  const FormatProfile& rn3 = Rn3Profile();
  EXPECT_EQ(DataTypeOfMember(rn3, row.member), row.type);
  std::string upper = row.member;
  // The cast to unsigned char is needed because std::toupper is undefined for negative char
  // values; the upper-cased name must give the same code as the lower-case one.
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(DataTypeOfMember(rn3, upper), row.type);
  EXPECT_TRUE(IsDataMemberName(rn3, upper));
  // The count check below passes three records plus one byte short of a fourth: for ruv_tyo.rn3
  // that is 3*256+255 = 1023 bytes, which must count as 3.
  EXPECT_EQ(RecordSizeOf(rn3, row.type), row.record_size);
  // Whole records only: a trailing remainder is not a record.
  EXPECT_EQ(RecordCountOf(rn3, row.type, 3 * row.record_size + row.record_size - 1), 3u);
}

// Each instance is named from its member name through test_support::NameForTest.
INSTANTIATE_TEST_SUITE_P(Rows, Rn3Catalogue, testing::ValuesIn(kCatalogue), [](const auto& info) {
  return test_support::NameForTest(info.param.member);
});

TEST(Rn3Profile, TableEndsAfterTwentyRows) {
  // Walks data_file_types to the first row whose type is 0; exactly 20 rows must come before it,
  // and that terminating row must have an empty name.
  const DataFileType* row = Rn3Profile().data_file_types;
  int rows = 0;
  while (row[rows].type != 0) ++rows;
  EXPECT_EQ(rows, 20);
  EXPECT_EQ(row[rows].name[0], '\0');
}

// A name that must not resolve to a type, with the reason shown on failure and used to name the
// test.
struct Unrecognised {
  const char* name;
  const char* why;
};
void PrintTo(const Unrecognised& c, std::ostream* os) {
  *os << testing::PrintToString(c.name) << " (" << c.why << ")";
}

class Rn3UnrecognisedName : public testing::TestWithParam<Unrecognised> {};

TEST_P(Rn3UnrecognisedName, HasNoType) {
  // Code 0 is the profile's answer for a name it does not recognise.
  EXPECT_EQ(DataTypeOfMember(Rn3Profile(), GetParam().name), 0) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Names, Rn3UnrecognisedName,
    testing::Values(Unrecognised{"ruv_kyu.rn2", "other format's extension"},
                    Unrecognised{"sub/ruv_kyu.rn3", "folder part"},
                    Unrecognised{"../ruv_kyu.rn3", "parent folder part"},
                    Unrecognised{"ruv_kyu.rn3 ", "trailing blank"},
                    Unrecognised{"uv_kyu.rn3", "shorter"}, Unrecognised{"", "empty"},
                    Unrecognised{"ruv_kyu.rn3\x83\x5C", "CP932 bytes after the name"}),
    [](const auto& info) { return test_support::NameForTest(info.param.why); });

// Codes 0, 21 and -1 lie outside the 1..20 catalogue, so they have size 0, and an unknown code
// counts 0 records even with 5000 bytes available.
TEST(Rn3Profile, UnknownCodesHaveNoRecords) {
  EXPECT_EQ(RecordSizeOf(Rn3Profile(), 0), 0u);
  EXPECT_EQ(RecordSizeOf(Rn3Profile(), 21), 0u);
  EXPECT_EQ(RecordSizeOf(Rn3Profile(), -1), 0u);
  EXPECT_EQ(RecordCountOf(Rn3Profile(), 0, 5000), 0u);
}

// The suffix check ignores case and accepts a name that is only the suffix, but rejects a name
// without the dot or with more text after the suffix.
TEST(Rn3Profile, DataMemberSuffixIgnoresCaseOnly) {
  const FormatProfile& rn3 = Rn3Profile();
  EXPECT_TRUE(IsDataMemberName(rn3, "anything.Rn3"));
  EXPECT_TRUE(IsDataMemberName(rn3, ".rn3"));
  EXPECT_FALSE(IsDataMemberName(rn3, "ruv_kyu.rn2"));
  EXPECT_FALSE(IsDataMemberName(rn3, "rn3"));
  EXPECT_FALSE(IsDataMemberName(rn3, "ruv_kyu.rn3.txt"));
}

}  // namespace
}  // namespace ruv
