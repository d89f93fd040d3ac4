// RaceKey: the first 20 bytes of every race-keyed record (place code, meeting
// year, meeting number, day of the meeting, race number, race date). The
// records of one race in an archive's members all begin with the same key, so
// a window finds a race's runners, notes or odds by it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "viewer/engine/records/record_span.h"

namespace ruv {

inline constexpr size_t kRaceKeySize = 20;
inline constexpr size_t kNoRecord = std::string::npos;

// True when both records begin with the same race key. The 20 bytes are
// compared as they are, a NUL like any other byte, as a race's records are
// matched across members; a record shorter than a key has none and matches
// nothing.
bool SameRaceKey(std::string_view a, std::string_view b);

// The position of the first record of `records` whose first 20 bytes equal
// those of `race`; kNoRecord when none does or `race` is shorter than a key.
size_t FindRaceRecord(const RecordSpan& records, std::string_view race);

}  // namespace ruv
