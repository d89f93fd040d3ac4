// Sorting name lists.
#include "viewer/windows/name_windows/name_sort.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "common/cp932.h"
#include "viewer/engine/records/record_field.h"

namespace viewer {
namespace {

std::string_view RawField(std::string_view record, size_t offset, size_t length) {
  if (offset >= record.size()) return {};
  return record.substr(offset, length);
}

}  // namespace

std::u16string KanaSortKey(std::string_view record, size_t offset, size_t length) {
  const std::string_view text = ruv::TrimRight(ruv::FieldView(record, offset, length));
  std::u16string key;
  key.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const size_t n = cp932::CharLength(text, pos);
    if (n == 2) {
      const auto lead = static_cast<unsigned char>(text[pos]);
      const auto trail = static_cast<unsigned char>(text[pos + 1]);
      // The full-width blank is dropped wherever it stands.
      if (!(lead == 0x81 && trail == 0x40)) key.push_back(char16_t(lead << 8 | trail));
    } else {
      key.push_back(char16_t(static_cast<unsigned char>(text[pos])));
    }
    pos += n;
  }
  return key;
}

int CompareKanaNames(std::string_view a, std::string_view b, size_t offset, size_t length) {
  const int c = KanaSortKey(a, offset, length).compare(KanaSortKey(b, offset, length));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void SortRecordsByName(ruv::MutableRecordSpan records, const NameSortKey& key) {
  const size_t n = records.size();
  if (n < 2) return;
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  if (key.method == NameSortKey::kKana) {
    std::vector<std::u16string> keys(n);
    for (size_t i = 0; i < n; ++i) keys[i] = KanaSortKey(records[i], key.offset, key.length);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  } else {
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      // Unsigned byte order, as memcmp.
      const std::string_view fa = RawField(records[a], key.offset, key.length);
      const std::string_view fb = RawField(records[b], key.offset, key.length);
      const size_t common = std::min(fa.size(), fb.size());
      const int c = common == 0 ? 0 : std::memcmp(fa.data(), fb.data(), common);
      return c != 0 ? c < 0 : fa.size() < fb.size();
    });
  }
  const size_t size = records.record_size();
  std::string sorted;
  sorted.reserve(n * size);
  for (size_t i : order) sorted.append(records[i]);
  for (size_t i = 0; i < n; ++i) std::memcpy(records.record(i), sorted.data() + i * size, size);
}

}  // namespace viewer
