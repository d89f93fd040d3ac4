// Any member of a generated sample archive as a span of records, for page
// tests (include as "support/sample_members.h"), and the records of one race
// in a race-keyed member as its window hands them to a page builder: from
// the first record with the race's key to the end of the block.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/sample_races.h"
#include "tools/samples/sample_archive.h"
#include "tools/samples/world/presets.h"
#include "viewer/engine/records/record_span.h"

namespace ruv::testing_support {

class SampleMembers {
 public:
  // `build` makes the members of one format: samples::BuildSampleMembers
  // (RN3) or samples::BuildRn2SampleMembers.
  explicit SampleMembers(samples::Preset preset, uint64_t seed = samples::kDefaultSeed,
                         std::vector<samples::MemberFile> (*build)(samples::Preset, uint64_t) =
                             samples::BuildSampleMembers)
      : files_(build(preset, seed)) {}

  // The records of member `name`; empty when the archive has no such member.
  ruv::RecordSpan Of(std::string_view name, size_t record_size) const {
    for (const samples::MemberFile& file : files_) {
      if (file.name == name) return {file.bytes, record_size};
    }
    return {};
  }

 private:
  std::vector<samples::MemberFile> files_;
};

// The records from the first one with the race key of `keyed` on; empty when none.
inline ruv::RecordSpan FromRaceOf(const ruv::RecordSpan& records, std::string_view keyed) {
  for (size_t i = 0; i < records.size(); ++i) {
    if (SameRaceKey(records[i], keyed)) return records.subspan(i);
  }
  return {};
}

}  // namespace ruv::testing_support
