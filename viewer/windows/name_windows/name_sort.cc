// Sorting name lists.
#include "viewer/windows/name_windows/name_sort.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>

#include "common/cp932.h"
#include "viewer/engine/records/record_field.h"

namespace viewer {
namespace {

constexpr int kFullWidthBlank = 0x8140;

// The characters of a kana field as CompareKanaNames weighs them, one at a
// time, without copying the field.
class KanaWeights {
 public:
  KanaWeights(std::string_view record, size_t offset, size_t length)
      : text_(ruv::TrimRight(ruv::FieldView(record, offset, length))) {}

  // The weight of the next character; -1 after the last, so that the
  // shorter of two texts sorts first.
  int Next() {
    while (pos_ < text_.size()) {
      const size_t n = cp932::CharLength(text_, pos_);
      int weight = static_cast<unsigned char>(text_[pos_]);
      if (n == 2) weight = weight << 8 | static_cast<unsigned char>(text_[pos_ + 1]);
      pos_ += n;
      // Only a whole character is a full-width blank, never the trail byte of
      // one and the byte after it.
      if (!(n == 2 && weight == kFullWidthBlank)) return weight;
    }
    return -1;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// memcmp of the key's bytes that lie inside both records; of two equal runs
// the shorter sorts first.
int CompareNameBytes(std::string_view a, std::string_view b, const NameSortKey& key) {
  const auto field = [&](std::string_view record) {
    return key.offset < record.size() ? record.substr(key.offset, key.length) : std::string_view();
  };
  const std::string_view fa = field(a), fb = field(b);
  const size_t common = std::min(fa.size(), fb.size());
  const int c = common == 0 ? 0 : std::memcmp(fa.data(), fb.data(), common);
  if (c != 0) return c;
  return fa.size() < fb.size() ? -1 : (fa.size() > fb.size() ? 1 : 0);
}

// Puts record order[i] at place i for every i, moving each record once: the
// records of one cycle of the order shift along it while its first record
// waits in `spare`. Every place done is marked in `order` with its own
// number, which is how the walk knows a cycle it has finished.
void ApplyOrder(const ruv::MutableRecordSpan& records, uint32_t* order, char* spare) {
  const size_t size = records.record_size();
  for (size_t start = 0; start < records.size(); ++start) {
    if (order[start] == start) continue;
    std::memcpy(spare, records.record(start), size);
    size_t place = start;
    while (order[place] != start) {
      const size_t from = order[place];
      std::memcpy(records.record(place), records.record(from), size);
      order[place] = uint32_t(place);
      place = from;
    }
    std::memcpy(records.record(place), spare, size);
    order[place] = uint32_t(place);
  }
}

}  // namespace

int CompareKanaNames(std::string_view a, std::string_view b, size_t offset, size_t length) {
  KanaWeights wa(a, offset, length), wb(b, offset, length);
  for (;;) {
    const int x = wa.Next(), y = wb.Next();
    if (x != y) return x < y ? -1 : 1;
    if (x < 0) return 0;
  }
}

bool SortRecordsByName(ruv::MutableRecordSpan records, const NameSortKey& key,
                       ruv::BlockAllocator allocate) {
  const size_t n = records.size();
  if (n < 2) return true;
  // A block's records are fewer than its bytes, so a real block always fits.
  if (n > size_t(std::numeric_limits<int32_t>::max()) ||
      records.record_size() > size_t(std::numeric_limits<int32_t>::max())) {
    return false;
  }
  const ruv::CountedBlock orderBlock(allocate(int(sizeof(uint32_t)), int(n)));
  const ruv::CountedBlock spare(allocate(1, int(records.record_size())));
  if (!orderBlock || !spare) return false;

  auto* order = reinterpret_cast<uint32_t*>(orderBlock.bytes());
  std::iota(order, order + n, uint32_t{0});
  const auto compare = [&](std::string_view a, std::string_view b) {
    return key.method == NameSortKey::kKana ? CompareKanaNames(a, b, key.offset, key.length)
                                            : CompareNameBytes(a, b, key);
  };
  std::sort(order, order + n, [&](uint32_t a, uint32_t b) {
    const int c = compare(records[a], records[b]);
    // Equal keys keep their order in the block.
    return c != 0 ? c < 0 : a < b;
  });
  ApplyOrder(records, order, spare.bytes());
  return true;
}

}  // namespace viewer
