// The kana rows of a name list: which row a first character falls in, the
// buckets of a made-up name list (record order kept, empty rows, the names
// of no row), and an index whose allocation fails part-way.
#include "viewer/windows/name_windows/kana_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp932.h"

namespace viewer {
namespace {

struct RowCase {
  const char* label;
  const char* nameUtf8;
  int bucket;
};

// Prints only the label, so a failing case is named by it.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.label; }

class KanaRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(KanaRowTest, FirstCharacterPicksTheRow) {
  // KanaBucketOf works on CP932 bytes, so the UTF-8 name is converted first.
  const std::string name = cp932::FromUtf8(GetParam().nameUtf8);
  EXPECT_EQ(KanaBucketOf(name), GetParam().bucket);
}

// Voiced kana go to the row of their plain kana (ガ to the ka row 1, パ and ボ to row 5), ヴ to row 0,
// and ヲ and ン to row 9. Small kana, the long vowel mark, half-width kana, hiragana, kanji, Latin
// text, leading blanks, a single byte and the empty name all go to KANA_BUCKET_OTHER.
INSTANTIATE_TEST_SUITE_P(
    Names, KanaRowTest,
    ::testing::Values(
        RowCase{"plain_a", "アサヒ", 0}, RowCase{"vu_to_a", "ヴィクトリー", 0},
        RowCase{"o_ends_row_a", "オルフェ", 0}, RowCase{"ga_to_ka", "ガリレオ", 1},
        RowCase{"ko", "コスモ", 1}, RowCase{"zo_to_sa", "ゾロ", 2},
        RowCase{"do_to_ta", "ドゥラ", 3}, RowCase{"no", "ノヴァ", 4},
        RowCase{"pa_to_ha", "パイロ", 5}, RowCase{"bo_to_ha", "ボス", 5}, RowCase{"mo", "モア", 6},
        RowCase{"yo", "ヨシ", 7}, RowCase{"ro", "ロマン", 8}, RowCase{"wo_to_wa", "ヲン", 9},
        RowCase{"n_to_wa", "ンジャ", 9}, RowCase{"small_a", "ァイ", KANA_BUCKET_OTHER},
        RowCase{"small_tsu", "ッポン", KANA_BUCKET_OTHER},
        RowCase{"small_ya", "ャマ", KANA_BUCKET_OTHER},
        RowCase{"long_vowel", "ーア", KANA_BUCKET_OTHER},
        RowCase{"half_width_kana", "ｱｲ", KANA_BUCKET_OTHER},
        RowCase{"hiragana", "あさひ", KANA_BUCKET_OTHER},
        RowCase{"kanji", "武豊", KANA_BUCKET_OTHER}, RowCase{"latin", "Zenno", KANA_BUCKET_OTHER},
        RowCase{"full_width_blank", "　ア", KANA_BUCKET_OTHER},
        RowCase{"ascii_blank", " ア", KANA_BUCKET_OTHER},
        // 'A' and the lead byte of イ are the bytes in the
        // middle of "アイ": the rows are searched by character.
        RowCase{"byte_pair_across_characters", "Aイ", KANA_BUCKET_OTHER},
        RowCase{"one_byte", "A", KANA_BUCKET_OTHER}, RowCase{"empty", "", KANA_BUCKET_OTHER}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.label); });

// Every even position of each row is a lead byte, so a search that steps two bytes at a time stays
// on character boundaries.
TEST(KanaRowTable, TenRowsOfDoubleByteCharacters) {
  ASSERT_EQ(KanaRowTable().size(), 10u);
  EXPECT_EQ(KanaRowTable()[0], cp932::FromUtf8("アイウエオヴ"));
  EXPECT_EQ(KanaRowTable()[9], cp932::FromUtf8("ワヲン"));
  for (const std::string& row : KanaRowTable()) {
    ASSERT_EQ(row.size() % 2, 0u);
    for (size_t pos = 0; pos < row.size(); pos += 2) EXPECT_TRUE(cp932::IsLeadByte(row[pos]));
  }
  EXPECT_STREQ(KanaBucketItem(0), "ア");
  EXPECT_STREQ(KanaBucketItem(KANA_BUCKET_OTHER), "その他");
}

// Records of 12 bytes: a 2-byte tag, then the name at 2, blank padded.
constexpr size_t kRecordSize = 12;
constexpr size_t kNameOffset = 2;

// Each record is "##" followed by the CP932 name and padded with blanks to 12 bytes. For example,
// "アオ" is 4 bytes, so its record is 2 tag bytes, 4 name bytes and 6 blanks; resize would cut a
// name longer than 10 bytes.
std::string Records(const std::vector<const char*>& namesUtf8) {
  std::string bytes;
  for (const char* name : namesUtf8) {
    std::string record = "##" + cp932::FromUtf8(name);
    record.resize(kRecordSize, ' ');
    bytes += record;
  }
  return bytes;
}

// Walks a bucket by row and collects record indices; dereferencing is fine because row stays below
// Count.
std::vector<uint32_t> Bucket(const KanaIndex& index, int bucket) {
  std::vector<uint32_t> records;
  for (size_t row = 0; row < index.Count(bucket); ++row)
    records.push_back(*index.RecordAt(bucket, row));
  return records;
}

// Records are numbered 0 to 17 in the order given. For example, アオ(0), ヴェガ(2) and イチ(17) fall in
// row 0, ガイ(5) joins カイ(1) in row 1, and ァロ, ーノ, ｻｸ and 1st (3, 6, 7, 8) go to other. Bucket
// numbers outside the range count as empty.
TEST(KanaIndex, EveryRecordLandsInTheBucketOfItsFirstKanaInRecordOrder) {
  const std::string bytes =
      Records({"アオ", "カイ", "ヴェガ", "ァロ", "ワン", "ガイ", "ーノ", "ｻｸ", "1st", "ロイ",
               "ンデ", "ポロ", "ミホ", "ユメ", "ネオ", "スズ", "テイ", "イチ"});
  const ruv::RecordSpan records(bytes, kRecordSize);
  const std::optional<KanaIndex> index = KanaIndex::Build(records, kNameOffset);
  ASSERT_TRUE(index);
  EXPECT_EQ(Bucket(*index, 0), (std::vector<uint32_t>{0, 2, 17}));
  EXPECT_EQ(Bucket(*index, 1), (std::vector<uint32_t>{1, 5}));
  EXPECT_EQ(Bucket(*index, 2), (std::vector<uint32_t>{15}));
  EXPECT_EQ(Bucket(*index, 3), (std::vector<uint32_t>{16}));
  EXPECT_EQ(Bucket(*index, 4), (std::vector<uint32_t>{14}));
  EXPECT_EQ(Bucket(*index, 5), (std::vector<uint32_t>{11}));
  EXPECT_EQ(Bucket(*index, 6), (std::vector<uint32_t>{12}));
  EXPECT_EQ(Bucket(*index, 7), (std::vector<uint32_t>{13}));
  EXPECT_EQ(Bucket(*index, 8), (std::vector<uint32_t>{9}));
  EXPECT_EQ(Bucket(*index, 9), (std::vector<uint32_t>{4, 10}));
  EXPECT_EQ(Bucket(*index, KANA_BUCKET_OTHER), (std::vector<uint32_t>{3, 6, 7, 8}));
  EXPECT_EQ(index->RecordAt(0, 3), std::nullopt) << "past the bucket's entries";
  EXPECT_EQ(index->Count(-1), 0u);
  EXPECT_EQ(index->Count(KANA_BUCKET_COUNT), 0u);
}

// Only bucket 0 holds records, so usage grows by one block header plus two 4-byte entries. Every
// bucket that stayed empty was freed, and dropping the index returns usage to where it was.
TEST(KanaIndex, ARowWithoutNamesIsEmptyAndHoldsNoBlock) {
  const std::string bytes = Records({"アオ", "イチ"});
  const size_t before = ruv::BlockBytesInUse();
  std::optional<KanaIndex> index =
      KanaIndex::Build(ruv::RecordSpan(bytes, kRecordSize), kNameOffset);
  ASSERT_TRUE(index);
  for (int b = 1; b < KANA_BUCKET_COUNT; ++b) EXPECT_EQ(index->Count(b), 0u) << b;
  // One bucket of two 4-byte entries and its header: the empty ones were freed.
  EXPECT_EQ(ruv::BlockBytesInUse() - before, ruv::kBlockHeaderSize + 8);
  index.reset();
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

TEST(KanaIndex, NoRecordsGiveElevenEmptyRows) {
  // Neither an empty block nor one byte short of a record holds a whole record, so every bucket
  // ends empty.
  for (const std::string& bytes : {std::string(), std::string(kRecordSize - 1, 'x')}) {
    const std::optional<KanaIndex> index =
        KanaIndex::Build(ruv::RecordSpan(bytes, kRecordSize), kNameOffset);
    ASSERT_TRUE(index);
    for (int b = 0; b < KANA_BUCKET_COUNT; ++b) EXPECT_EQ(index->Count(b), 0u);
  }
}

// A field at offset 11 leaves one byte before the 12-byte record ends; the record is still
// indexed, under other.
TEST(KanaIndex, AFieldPastTheRecordEndIsOther) {
  const std::string bytes = Records({"アオ"});
  const std::optional<KanaIndex> index =
      KanaIndex::Build(ruv::RecordSpan(bytes, kRecordSize), kRecordSize - 1);
  ASSERT_TRUE(index);
  EXPECT_EQ(index->Count(KANA_BUCKET_OTHER), 1u);
}

// The number of allocations still allowed. Because of the post-decrement, FailingAllocate already
// returns null when this is 0, and otherwise hands the call to AllocBlock.
int allocationsLeft = 0;
void* FailingAllocate(int elemSize, int count) {
  if (allocationsLeft-- <= 0) return nullptr;
  return ruv::AllocBlock(elemSize, count);
}

TEST(KanaIndex, ABucketThatCannotBeMadeGivesNoIndexAndLeaksNothing) {
  const std::string bytes = Records({"アオ", "カイ", "ロイ"});
  const size_t before = ruv::BlockBytesInUse();
  // The build fails at the first, second, sixth or eleventh allocation. Each time it returns no
  // index and frees whatever it had made.
  for (int succeed : {0, 1, 5, 10}) {
    allocationsLeft = succeed;
    EXPECT_FALSE(
        KanaIndex::Build(ruv::RecordSpan(bytes, kRecordSize), kNameOffset, FailingAllocate))
        << succeed << " buckets made";
    EXPECT_EQ(ruv::BlockBytesInUse(), before);
  }
  // With KANA_BUCKET_COUNT allocations allowed the build succeeds, so it needs no more than that.
  allocationsLeft = KANA_BUCKET_COUNT;
  EXPECT_TRUE(KanaIndex::Build(ruv::RecordSpan(bytes, kRecordSize), kNameOffset, FailingAllocate));
}

}  // namespace
}  // namespace viewer
