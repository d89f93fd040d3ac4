// The kana index of a name list: the records of a block sorted into eleven
// buckets by the first character of a kana field, one bucket per row of the
// katakana table (ア, カ, サ ... ワ) and one for every other first character
// (その他). Voiced and half-voiced kana fall in the row of their plain kana;
// small kana, hiragana, kanji and single-byte characters fall in その他.
//
// A bucket holds 32-bit record indices into the block it was built from, in
// block order, never addresses: a reader checks an index against the block
// it holds at the time, so an index can never lead into a freed block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "viewer/engine/archive/counted_block.h"
#include "viewer/engine/records/record_span.h"

namespace viewer {

inline constexpr int KANA_BUCKET_COUNT = 11;
inline constexpr int KANA_BUCKET_OTHER = 10;

// KanaRowTable: the ten rows' characters, CP932, in bucket order.
const std::array<std::string, KANA_BUCKET_COUNT - 1>& KanaRowTable();

// The combo box item of each bucket (UTF-8): "ア" ... "ワ", "その他".
const char* KanaBucketItem(int bucket);

// The bucket of a name whose first two bytes are `head`: the first row
// holding that double-byte character, else KANA_BUCKET_OTHER.
int KanaBucketOf(std::string_view head);

class KanaIndex {
 public:
  // Makes one bucket (element size 4, `count` zeroed entries); null when it
  // cannot. ruv::AllocBlock unless a test fails it on purpose.
  using BucketAllocator = ruv::BlockAllocator;

  KanaIndex() = default;
  KanaIndex(KanaIndex&&) = default;
  KanaIndex& operator=(KanaIndex&&) = default;

  // BuildKanaIndex: every record of `records` into the bucket of the two
  // bytes at `kanaOffset`, in record order. Nothing (and nothing held) when
  // a bucket cannot be made.
  static std::optional<KanaIndex> Build(const ruv::RecordSpan& records, size_t kanaOffset,
                                        BucketAllocator allocate = ruv::AllocBlock);

  // The number of records in `bucket`; 0 for an empty bucket or a bucket
  // number out of range.
  size_t Count(int bucket) const;
  // The record index of entry `row` of `bucket`; nullopt past its entries.
  std::optional<uint32_t> RecordAt(int bucket, size_t row) const;

 private:
  // Each a block of uint32_t record indices, or none for an empty bucket.
  std::array<ruv::CountedBlock, KANA_BUCKET_COUNT> buckets_;
};

}  // namespace viewer
