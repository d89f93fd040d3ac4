// The sorts of the name lists: the kana comparison of the jockey and trainer
// lists (full-width blanks dropped, half-width before full-width, shorter
// first), the byte sorts, and what a sort leaves of the block.
#include "viewer/windows/name_windows/name_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp932.h"
#include "viewer/windows/name_windows/name_window_table.h"

namespace viewer {
namespace {

// A person record: the kana field at 45, 48 bytes, blank padded.
std::string Person(const std::string& kanaCp932) {
  std::string record(100, '.');
  std::string kana = kanaCp932;
  kana.resize(48, ' ');
  record.replace(45, 48, kana);
  return record;
}
std::string PersonUtf8(const char* kana) { return Person(cp932::FromUtf8(kana)); }

struct CompareCase {
  const char* label;
  std::string a, b;  // CP932 kana fields
  int expected;      // sign
};

void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.label; }

class CompareKanaNamesTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareKanaNamesTest, OrdersTheKanaFields) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(CompareKanaNames(Person(c.a), Person(c.b)), c.expected);
  EXPECT_EQ(CompareKanaNames(Person(c.b), Person(c.a)), -c.expected) << "the other way round";
}

std::string U(const char* utf8) { return cp932::FromUtf8(utf8); }

INSTANTIATE_TEST_SUITE_P(
    Names, CompareKanaNamesTest,
    ::testing::Values(
        CompareCase{"same", U("ヤマダ　タロウ"), U("ヤマダ　タロウ"), 0},
        CompareCase{"inner_full_width_blank", U("ヤマダ　タロウ"), U("ヤマダタロウ"), 0},
        CompareCase{"blanks_anywhere", U("　ヤマ　ダ　"), U("ヤマダ"), 0},
        CompareCase{"trailing_ascii_blanks", U("ヤマダ   "), U("ヤマダ"), 0},
        CompareCase{"first_difference_decides", U("アイ"), U("アウ"), -1},
        CompareCase{"shorter_first", U("アイ"), U("アイウ"), -1},
        CompareCase{"half_width_before_full_width", U("ｱ"), U("ア"), -1},
        CompareCase{"ascii_before_double_byte", U("Z"), U("ア"), -1},
        CompareCase{"lead_byte_weighs_most", U("ン"), U("亜"), -1},
        // メ is 0x83 0x81; with '@' after it the bytes 0x81 0x40 of a
        // full-width blank appear across two characters and are no blank.
        CompareCase{"no_blank_across_characters", U("メ@"), U("メ"), 1},
        CompareCase{"nul_ends_the_field", U("ア") + std::string(1, '\0') + U("イ"), U("ア"), 0}),
    [](const ::testing::TestParamInfo<CompareCase>& info) {
      return std::string(info.param.label);
    });

std::vector<std::string> Split(const std::string& bytes, size_t size) {
  std::vector<std::string> records;
  for (size_t pos = 0; pos + size <= bytes.size(); pos += size)
    records.push_back(bytes.substr(pos, size));
  return records;
}

TEST(SortRecordsByName, KanaSortIgnoresFullWidthBlanksAndKeepsEqualNamesTogether) {
  std::string bytes = PersonUtf8("ヤマダ　タロウ") + PersonUtf8("アベ") + PersonUtf8("ｱﾍﾞ") +
                      PersonUtf8("ヤマダタロウ") + PersonUtf8("イトウ");
  bytes[0] = '1';
  bytes[300] = '4';
  SortRecordsByName(ruv::MutableRecordSpan(bytes.data(), bytes.size(), 100),
                    {NameSortKey::kKana, 45, 48});
  const auto records = Split(bytes, 100);
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0], PersonUtf8("ｱﾍﾞ"));
  EXPECT_EQ(records[1], PersonUtf8("アベ"));
  EXPECT_EQ(records[2], PersonUtf8("イトウ"));
  EXPECT_EQ(records[3][0], '1') << "equal keys stay next to each other";
  EXPECT_EQ(records[4][0], '4');
}

TEST(SortRecordsByName, ByteSortComparesUnsignedBytesAndLeavesTheTail) {
  // Records of 8 bytes, the key the 4 bytes at 2.
  const std::string ai = "xx" + U("アイ") + "zz", aa = "xx" + U("アア") + "zz";
  const std::string latin = "xxABCDzz", del =
                                            "xx\x7f"
                                            "BCDzz";
  std::string bytes = ai + latin + aa + del + "tail";
  SortRecordsByName(ruv::MutableRecordSpan(bytes.data(), bytes.size(), 8),
                    {NameSortKey::kBytes, 2, 4});
  EXPECT_EQ(bytes, latin + del + aa + ai + "tail");
}

TEST(SortRecordsByName, Ped5SortsByAllOfTheNameItListsTheHeadOf) {
  const NameWindowTraits& ped5 = *VistrelNameWindow(FRAME_KIND_PED5);
  std::string a(4002, ' '), b(4002, ' ');
  const std::string head(30, 'M');
  a.replace(7, 37, head + "ZZZZZZZ");
  b.replace(7, 37, head + "AAAAAAA");
  std::string bytes = a + b;
  ped5.sort(ruv::MutableRecordSpan(bytes.data(), bytes.size(), ped5.recordSize));
  EXPECT_EQ(bytes.substr(0, 4002), b);
  EXPECT_EQ(ped5.nameLength, 30u);
}

TEST(SortRecordsByName, EachListSortsByItsOwnField) {
  struct Case {
    FrameKind kind;
    size_t offset, length;
  } cases[] = {{FRAME_KIND_HORSE, 7, 30},  {FRAME_KIND_SIRE, 7, 34}, {FRAME_KIND_COMMENT, 27, 18},
               {FRAME_KIND_PED, 7, 30},    {FRAME_KIND_PED5, 7, 37}, {FRAME_KIND_JOCKEY, 45, 48},
               {FRAME_KIND_STABLE, 45, 48}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const NameWindowTraits& row = *VistrelNameWindow(c.kind);
    // The record whose key is smaller is second in the block; the bytes
    // just before and after the key say the opposite.
    std::string first(row.recordSize, 'a'), second(row.recordSize, 'z');
    first.replace(c.offset, c.length, std::string(c.length, 'K'));
    second.replace(c.offset, c.length, std::string(c.length, 'K'));
    first[c.offset + c.length - 1] = 'L';
    std::string bytes = first + second;
    row.sort(ruv::MutableRecordSpan(bytes.data(), bytes.size(), row.recordSize));
    EXPECT_EQ(bytes.substr(0, row.recordSize), second);
  }
}

}  // namespace
}  // namespace viewer
