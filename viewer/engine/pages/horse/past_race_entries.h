// The last races that a horse record carries: up to five PastRaceEntry
// blocks of 590 bytes from byte 1064 (see horse_fields.h), newest first.
#pragma once

#include <string_view>
#include <vector>

namespace ruv {

// The entries present before the first absent one (first byte blank), at most
// five. Each view is bounded by the record: an entry cut short by the end of
// the record reads blank past it, one wholly beyond it is absent.
std::vector<std::string_view> PresentPastRaces(std::string_view horse);

}  // namespace ruv
