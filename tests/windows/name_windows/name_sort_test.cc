// The sorts of the name lists: the kana comparison of the jockey and trainer
// lists (full-width blanks dropped, half-width before full-width, shorter
// first), the byte sorts, the order of equal names, what a sort leaves of the
// block, and a sort that cannot have its working memory.
#include "viewer/windows/name_windows/name_sort.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "viewer/engine/archive/counted_block.h"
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
  ASSERT_TRUE(SortRecordsByName(ruv::MutableRecordSpan(bytes.data(), bytes.size(), 100),
                                {NameSortKey::kKana, 45, 48}));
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
  ASSERT_TRUE(SortRecordsByName(ruv::MutableRecordSpan(bytes.data(), bytes.size(), 8),
                                {NameSortKey::kBytes, 2, 4}));
  EXPECT_EQ(bytes, latin + del + aa + ai + "tail");
}

TEST(SortRecordsByName, Ped5SortsByAllOfTheNameItListsTheHeadOf) {
  const NameWindowTraits& ped5 = *VistrelNameWindow(FRAME_KIND_PED5);
  std::string a(4002, ' '), b(4002, ' ');
  const std::string head(30, 'M');
  a.replace(7, 37, head + "ZZZZZZZ");
  b.replace(7, 37, head + "AAAAAAA");
  std::string bytes = a + b;
  ASSERT_TRUE(ped5.sort(ruv::MutableRecordSpan(bytes.data(), bytes.size(), ped5.recordSize),
                        ruv::AllocBlock));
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
    ASSERT_TRUE(row.sort(ruv::MutableRecordSpan(bytes.data(), bytes.size(), row.recordSize),
                         ruv::AllocBlock));
    EXPECT_EQ(bytes.substr(0, row.recordSize), second);
  }
}

// Records of 100 bytes for the order tests: a one-letter tag at 0, the kana
// at 45 (48 bytes) or the name at 7 (30 bytes), blank padded.
constexpr NameSortKey kKanaKey{NameSortKey::kKana, 45, 48};
constexpr NameSortKey kNameKey{NameSortKey::kBytes, 7, 30};

std::string Tagged(char tag, const NameSortKey& key, const std::string& nameUtf8) {
  std::string record(100, ' ');
  record[0] = tag;
  const std::string name = cp932::FromUtf8(nameUtf8.c_str());
  record.replace(key.offset, std::min(name.size(), key.length), name.substr(0, key.length));
  return record;
}

struct OrderCase {
  const char* label;
  NameSortKey key;
  std::vector<std::string> names;  // UTF-8, block order; tagged a, b, c ...
  const char* expected;            // the tags in sorted order
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.label; }

class SortOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SortOrderTest, ListsTheRecordsInTheirOrder) {
  const OrderCase& c = GetParam();
  std::string bytes;
  for (size_t i = 0; i < c.names.size(); ++i) bytes += Tagged(char('a' + i), c.key, c.names[i]);
  const std::string before = bytes;
  ASSERT_TRUE(SortRecordsByName(ruv::MutableRecordSpan(bytes.data(), bytes.size(), 100), c.key));
  std::string tags;
  for (const std::string& record : Split(bytes, 100)) {
    tags += record[0];
    // Every record arrives whole.
    const size_t was = size_t(record[0] - 'a');
    EXPECT_EQ(record, before.substr(was * 100, 100)) << record[0];
  }
  EXPECT_EQ(tags, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SortOrderTest,
    ::testing::Values(
        OrderCase{"kana_equal_names_keep_their_block_order",
                  kKanaKey,
                  {"ヤマダ　タロウ", "アベ", "ｱﾍﾞ", "ヤマダタロウ", "イトウ", "　ヤマダタロウ"},
                  "cbeadf"},
        OrderCase{"kana_single_byte_then_shorter_then_by_lead_byte",
                  kKanaKey,
                  {"アイウ", "アイ", "亜", "ン", "Z"},
                  "ebadc"},
        // Unsigned bytes: "A" 0x41 < "ア" 0x83 0x41 < "タ" 0x83 0x5E < "ｱ" 0xB1.
        OrderCase{"bytes_unsigned_with_equal_names",
                  kNameKey,
                  {"タイキシャトル", "ABC", "アグネス", "ｱｸﾞﾈｽ", "タイキシャトル"},
                  "bcaed"},
        OrderCase{"bytes_reversed_block_one_long_cycle",
                  kNameKey,
                  {"F", "E", "D", "C", "B", "A"},
                  "fedcba"},
        OrderCase{
            "bytes_two_swaps_and_a_fixed_record", kNameKey, {"B", "A", "C", "E", "D"}, "baced"},
        OrderCase{"bytes_already_in_order", kNameKey, {"A", "B", "C"}, "abc"},
        OrderCase{"bytes_one_record", kNameKey, {"A"}, "a"},
        OrderCase{"bytes_all_equal", kNameKey, {"X", "X", "X", "X"}, "abcd"}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.label); });

// Many records of few names: every record arrives whole, the keys ascend,
// and equal keys keep the order they had in the block.
TEST(SortRecordsByName, ManyRecordsComeOutWholeInOrderAndStable) {
  constexpr size_t kRecords = 3000, kSize = 100;
  const char* const kana[] = {"ア", "カ", "ｱ", "　", "ン", "ガ"};
  std::mt19937 random(37);
  std::string bytes;
  for (size_t i = 0; i < kRecords; ++i) {
    std::string record(kSize, ' ');
    const std::string number = std::to_string(i);
    record.replace(0, number.size(), number);
    std::string name;
    for (size_t k = 1 + random() % 3; k > 0; --k) name += cp932::FromUtf8(kana[random() % 6]);
    record.replace(45, name.size(), name);
    // The bytes after the kana tell the records apart, so that a record put
    // together from two would show.
    for (size_t pos = 93; pos < kSize; ++pos) record[pos] = char('A' + (i + pos) % 26);
    bytes += record;
  }
  const std::vector<std::string> before = Split(bytes, kSize);
  ASSERT_TRUE(
      SortRecordsByName(ruv::MutableRecordSpan(bytes.data(), bytes.size(), kSize), kKanaKey));
  const std::vector<std::string> after = Split(bytes, kSize);
  std::vector<bool> seen(kRecords, false);
  for (size_t i = 0; i < kRecords; ++i) {
    const size_t was = std::stoul(after[i].substr(0, 8));
    ASSERT_LT(was, kRecords);
    EXPECT_FALSE(seen[was]) << "record " << was << " twice";
    seen[was] = true;
    EXPECT_EQ(after[i], before[was]);
    if (i == 0) continue;
    const int order = CompareKanaNames(after[i - 1], after[i]);
    EXPECT_LE(order, 0) << "at " << i;
    if (order == 0) {
      EXPECT_LT(std::stoul(after[i - 1].substr(0, 8)), was) << "at " << i;
    }
  }
}

// An allocator that makes `allowed` blocks and then fails, and tells what it
// was asked for.
struct ScriptedAllocator {
  static inline int allowed = 0;
  static inline size_t asked = 0;  // bytes, headers not counted
  static void* Allocate(int elemSize, int count) {
    asked += size_t(elemSize) * size_t(count);
    if (allowed-- <= 0) return nullptr;
    return ruv::AllocBlock(elemSize, count);
  }
};

class SortWithoutMemoryTest : public ::testing::TestWithParam<int> {};

TEST_P(SortWithoutMemoryTest, LeavesTheRecordsAsTheyWere) {
  std::string bytes;
  for (const char* name : {"ウ", "イ", "ア"}) bytes += Tagged('x', kKanaKey, name);
  const std::string before = bytes;
  const size_t inUse = ruv::BlockBytesInUse();
  ScriptedAllocator::allowed = GetParam();
  EXPECT_FALSE(SortRecordsByName(ruv::MutableRecordSpan(bytes.data(), bytes.size(), 100), kKanaKey,
                                 ScriptedAllocator::Allocate));
  EXPECT_EQ(bytes, before);
  EXPECT_EQ(ruv::BlockBytesInUse(), inUse) << "what was made is freed";
}

INSTANTIATE_TEST_SUITE_P(FailedAllocation, SortWithoutMemoryTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("first") : std::string("second");
                         });

TEST(SortRecordsByName, NeedsFourBytesARecordAndOneRecordBesideTheBlock) {
  constexpr size_t kRecords = 500, kSize = 1729;
  std::string bytes;
  for (size_t i = 0; i < kRecords; ++i) {
    std::string record(kSize, ' ');
    record.replace(45, 2, cp932::FromUtf8(i % 2 ? "イ" : "ア"));
    bytes += record;
  }
  const size_t inUse = ruv::BlockBytesInUse();
  ScriptedAllocator::allowed = 2;
  ScriptedAllocator::asked = 0;
  ASSERT_TRUE(SortRecordsByName(ruv::MutableRecordSpan(bytes.data(), bytes.size(), kSize), kKanaKey,
                                ScriptedAllocator::Allocate));
  EXPECT_LE(ScriptedAllocator::asked, 4 * kRecords + kSize) << "no copy of the block";
  EXPECT_EQ(ruv::BlockBytesInUse(), inUse);
  EXPECT_EQ(Split(bytes, kSize)[0].substr(45, 2), cp932::FromUtf8("ア"));
  EXPECT_EQ(Split(bytes, kSize)[kRecords - 1].substr(45, 2), cp932::FromUtf8("イ"));
}

}  // namespace
}  // namespace viewer
