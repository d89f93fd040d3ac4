// Sorting the records of a name list in place, by the name that indexes them.
// Most lists compare a fixed run of name bytes as they stand (memcmp); the
// jockey and trainer lists compare their kana with every full-width blank
// taken out (CompareKanaNames), so that "ヤマダ　タロウ" and "ヤマダタロウ"
// sort together. Records with equal keys keep their order in the block.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "viewer/engine/records/record_span.h"

namespace viewer {

struct NameSortKey {
  enum Method { kBytes, kKana };
  Method method;
  size_t offset;
  size_t length;
};

// The kana field of `record` at [offset, offset + length) as CompareKanaNames
// orders it: cut at a NUL, trailing ASCII blanks and every full-width blank
// removed, each character as one code unit (a double-byte character as lead
// byte x 256 + trail byte, a single byte as its value).
std::u16string KanaSortKey(std::string_view record, size_t offset, size_t length);

// < 0, 0 or > 0 as the kana of `a` sorts before, with or after that of `b`:
// character by character, the first difference decides, a text that ends
// first sorts first. Single-byte characters (half-width kana included) sort
// before every double-byte character.
int CompareKanaNames(std::string_view a, std::string_view b, size_t offset = 45,
                     size_t length = 48);

// Sorts the records of `records` in place, ascending by `key`. A field that
// reaches past a record's end compares only the bytes that are there.
void SortRecordsByName(ruv::MutableRecordSpan records, const NameSortKey& key);

}  // namespace viewer
