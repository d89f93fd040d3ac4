// The data format a viewer reads: which archive members hold data, the
// DataType code of each member name, and the record size of each code. The
// RN3 viewer and the RN2 viewer run the same loader and windows over a
// different profile; a profile is plain constant data, chosen once in main().
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ruv {

// The kind of data a member holds; 0 means an unrecognised member name.
using DataType = int32_t;

// One row of a member table: the member's file name (NUL-padded) and its code.
struct DataFileType {
  char name[13];
  DataType type;
};

struct FormatProfile {
  // Members whose name ends in this (compared without regard to case) are the
  // archive's data members: ".rn3" stands for the wildcard "*.rn3".
  std::string_view member_suffix;
  // DataFileTypeTable: rows in table order, ended by a row of type 0.
  const DataFileType* data_file_types;
  // Record size in bytes, indexed by DataType; index 0 is unused.
  std::span<const uint32_t> record_sizes;
};

// The RN3 format (Vistrel).
const FormatProfile& Rn3Profile();

// True when name ends in the profile's member suffix, ignoring case.
bool IsDataMemberName(const FormatProfile& profile, std::string_view name);

// The code of the first table row whose name equals name without regard to
// case; 0 when no row matches.
DataType DataTypeOfMember(const FormatProfile& profile, std::string_view name);

// Record size of a code; 0 for an unknown code.
uint32_t RecordSizeOf(const FormatProfile& profile, DataType type);

// Number of whole records in a member of byte_count bytes (a remainder is
// ignored); 0 for an unknown code.
uint32_t RecordCountOf(const FormatProfile& profile, DataType type, uint32_t byte_count);

}  // namespace ruv
