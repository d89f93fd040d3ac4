// Finding a race's companion records by their key.
#include "viewer/engine/records/race_key.h"

namespace ruv {

size_t FindRaceRecord(const RecordSpan& records, std::string_view race) {
  if (race.size() < kRaceKeySize || records.record_size() < kRaceKeySize) return kNoRecord;
  const std::string_view key = race.substr(0, kRaceKeySize);
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i].substr(0, kRaceKeySize) == key) return i;
  }
  return kNoRecord;
}

}  // namespace ruv
