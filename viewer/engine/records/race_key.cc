// Finding a race's companion records by their key.
#include "viewer/engine/records/race_key.h"

namespace ruv {

bool SameRaceKey(std::string_view a, std::string_view b) {
  return a.size() >= kRaceKeySize && b.size() >= kRaceKeySize &&
         a.substr(0, kRaceKeySize) == b.substr(0, kRaceKeySize);
}

size_t FindRaceRecord(const RecordSpan& records, std::string_view race) {
  // No record shorter than a key can match, so the scan is skipped then. Otherwise records are
  // tried in order and the first match wins.
  if (race.size() < kRaceKeySize || records.record_size() < kRaceKeySize) return kNoRecord;
  for (size_t i = 0; i < records.size(); ++i) {
    if (SameRaceKey(records[i], race)) return i;
  }
  return kNoRecord;
}

}  // namespace ruv
