// Sorting the records of a name list in place, by the name that indexes them.
// Most lists compare a fixed run of name bytes as they stand (memcmp); the
// jockey and trainer lists compare their kana with every full-width blank
// taken out (CompareKanaNames), so that "ヤマダ　タロウ" and "ヤマダタロウ"
// sort together. Records with equal keys keep their order in the block.
//
// A block can be most of the memory there is (a year of horses), so the sort
// never copies it: it orders record numbers, then moves each record once.
#pragma once

#include <cstddef>
#include <string_view>

#include "viewer/engine/archive/counted_block.h"
#include "viewer/engine/records/record_span.h"

namespace viewer {

struct NameSortKey {
  enum Method { kBytes, kKana };
  Method method;
  size_t offset;
  size_t length;
};

// < 0, 0 or > 0 as the kana field [offset, offset + length) of `a` sorts
// before, with or after that of `b`. Each field is cut at a NUL and its
// trailing ASCII blanks, and every full-width blank in it is skipped; then
// character by character, a double-byte character weighing lead byte x 256 +
// trail byte and a single byte its value, the first difference decides, and
// a text that ends first sorts first. So single-byte characters (half-width
// kana included) sort before every double-byte character.
int CompareKanaNames(std::string_view a, std::string_view b, size_t offset = 45,
                     size_t length = 48);

// Sorts the records of `records` in place, ascending by `key`. A field that
// reaches past a record's end compares only the bytes that are there.
// Besides the records the sort needs 4 bytes per record and room for one
// record, both from `allocate`; when it cannot have them it returns false
// and the records stay as they were.
bool SortRecordsByName(ruv::MutableRecordSpan records, const NameSortKey& key,
                       ruv::BlockAllocator allocate = ruv::AllocBlock);

}  // namespace viewer
