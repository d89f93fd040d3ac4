// The kana index of a name list.
#include "viewer/windows/name_windows/kana_index.h"

#include <cstring>
#include <limits>

#include "common/cp932.h"

namespace viewer {
namespace {

// Converted to CP932 by KanaRowTable so they compare byte for byte with the kana fields of
// records.
constexpr const char* kRowsUtf8[KANA_BUCKET_COUNT - 1] = {
    "アイウエオヴ",         "カキクケコガギグゲゴ",
    "サシスセソザジズゼゾ", "タチツテトダヂヅデド",
    "ナニヌネノ",           "ハヒフヘホバビブベボパピプペポ",
    "マミムメモ",           "ヤユヨ",
    "ラリルレロ",           "ワヲン",
};

constexpr const char* kItems[KANA_BUCKET_COUNT] = {"ア", "カ", "サ", "タ", "ナ",    "ハ",
                                                   "マ", "ヤ", "ラ", "ワ", "その他"};

}  // namespace

// Built on the first call and kept; a function-local static is initialised only once, even when
// first calls run concurrently.
const std::array<std::string, KANA_BUCKET_COUNT - 1>& KanaRowTable() {
  static const auto table = [] {
    std::array<std::string, KANA_BUCKET_COUNT - 1> rows;
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = cp932::FromUtf8(kRowsUtf8[i]);
    return rows;
  }();
  return table;
}

const char* KanaBucketItem(int bucket) {
  if (bucket < 0 || bucket >= KANA_BUCKET_COUNT) return "";
  return kItems[bucket];
}

// Only the first two bytes count; a head shorter than that, such as an empty or truncated field,
// goes to KANA_BUCKET_OTHER.
int KanaBucketOf(std::string_view head) {
  if (head.size() < 2) return KANA_BUCKET_OTHER;
  head = head.substr(0, 2);
  const auto& rows = KanaRowTable();
  for (size_t row = 0; row < rows.size(); ++row) {
    // Every character of a row is a double-byte one: step two bytes at a time.
    for (size_t pos = 0; pos + 2 <= rows[row].size(); pos += 2) {
      // Comparing only at even offsets keeps a match from straddling two characters, the trail
      // byte of one and the lead byte of the next.
      if (std::string_view(rows[row]).substr(pos, 2) == head) return int(row);
    }
  }
  return KANA_BUCKET_OTHER;
}

std::optional<KanaIndex> KanaIndex::Build(const ruv::RecordSpan& records, size_t kanaOffset,
                                          BucketAllocator allocate) {
  // n is used as an int below and as the allocation count, so a block of more than INT32_MAX
  // records is refused.
  if (records.size() > size_t(std::numeric_limits<int32_t>::max())) return std::nullopt;
  const int n = int(records.size());
  KanaIndex index;
  for (ruv::CountedBlock& bucket : index.buckets_) {
    // Each bucket is sized for n entries, the case where every record lands in it, so the fill
    // below needs no bounds check.
    bucket.reset(allocate(int(sizeof(uint32_t)), n));
    if (!bucket) return std::nullopt;
  }
  std::array<int, KANA_BUCKET_COUNT> counts{};
  for (int i = 0; i < n; ++i) {
    const std::string_view record = records[size_t(i)];
    // A kana offset at or past a record's end gives an empty head, and a field cut to one byte a
    // one-byte head; both go to その他.
    const std::string_view head =
        kanaOffset < record.size() ? record.substr(kanaOffset, 2) : std::string_view();
    const int bucket = KanaBucketOf(head);
    const uint32_t value = uint32_t(i);
    std::memcpy(index.buckets_[size_t(bucket)].bytes() + size_t(counts[size_t(bucket)]) * 4, &value,
                sizeof value);
    ++counts[size_t(bucket)];
  }
  // Count reads the block's own count, so each bucket is cut to its filled entries: 5 records
  // split 3 and 2 shrink two capacity-5 buckets to 3 and 2, a bucket holding all n stays as is and
  // an empty one is dropped.
  for (size_t b = 0; b < index.buckets_.size(); ++b) {
    ruv::CountedBlock& bucket = index.buckets_[b];
    if (counts[b] == 0) {
      bucket.reset();
    } else if (counts[b] < n) {
      void* shrunk = ruv::ReallocBlock(bucket.get(), int(sizeof(uint32_t)), counts[b]);
      if (!shrunk) return std::nullopt;
      (void)bucket.release();  // ReallocBlock has taken the old handle over
      bucket.reset(shrunk);
    }
  }
  return index;
}

size_t KanaIndex::Count(int bucket) const {
  if (bucket < 0 || bucket >= KANA_BUCKET_COUNT) return 0;
  return buckets_[size_t(bucket)].count();
}

std::optional<uint32_t> KanaIndex::RecordAt(int bucket, size_t row) const {
  if (row >= Count(bucket)) return std::nullopt;
  uint32_t value = 0;
  // memcpy reads the 4 bytes at row*4 without assuming the block is aligned for uint32_t.
  std::memcpy(&value, buckets_[size_t(bucket)].bytes() + row * sizeof value, sizeof value);
  return value;
}

}  // namespace viewer
