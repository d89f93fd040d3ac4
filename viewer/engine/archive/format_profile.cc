// Member-name lookups over a format profile's table.
#include "viewer/engine/archive/format_profile.h"

#include <cstring>

#include "common/ascii_case.h"

namespace ruv {
namespace {

// Looks up member names in a profile's table case-blindly, stopping at its type-0 row, and turns a
// DataType into a record size or a count of whole records.
std::string_view RowName(const DataFileType& row) {
  // strnlen stops at the array's 13 bytes, so a name that fills the field without a NUL still ends
  // inside it.
  return std::string_view(row.name, strnlen(row.name, sizeof row.name));
}

}  // namespace

bool IsDataMemberName(const FormatProfile& profile, std::string_view name) {
  return ascii::EndsWithIgnoringCase(name, profile.member_suffix);
}

DataType DataTypeOfMember(const FormatProfile& profile, std::string_view name) {
  // The first matching row wins; a later row with the same name is never reached.
  for (const DataFileType* row = profile.data_file_types; row->type != 0; ++row)
    if (ascii::EqualIgnoringCase(RowName(*row), name)) return row->type;
  return 0;
}

uint32_t RecordSizeOf(const FormatProfile& profile, DataType type) {
  // Type 0, negative types and types past the table all give 0.
  if (type <= 0 || size_t(type) >= profile.record_sizes.size()) return 0;
  return profile.record_sizes[size_t(type)];
}

uint32_t RecordCountOf(const FormatProfile& profile, DataType type, uint32_t byte_count) {
  const uint32_t record_size = RecordSizeOf(profile, type);
  // A zero size gives 0 records instead of dividing by zero; with 100-byte records, 250 bytes
  // gives 2.
  return record_size == 0 ? 0 : byte_count / record_size;
}

}  // namespace ruv
