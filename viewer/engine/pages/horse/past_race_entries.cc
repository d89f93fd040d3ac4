// Finding the horse record's past-race entries.
#include "viewer/engine/pages/horse/past_race_entries.h"

#include "viewer/engine/pages/horse/horse_fields.h"
#include "viewer/engine/records/record_field.h"

namespace ruv {

std::vector<std::string_view> PresentPastRaces(std::string_view horse) {
  using H = HorseFields;
  using P = PastRaceFields;
  std::vector<std::string_view> entries;
  for (size_t k = 0; k < H::kPastRaceCount; ++k) {
    // Entry k starts k blocks of P::kSize bytes after the first.
    const size_t offset = H::kPastRace + k * P::kSize;
    // A blank first byte ends the list, so no entry after a blank one is ever returned.
    if (FieldByte(horse, offset) == ' ') break;
    entries.push_back(horse.substr(offset, P::kSize));
  }
  return entries;
}

}  // namespace ruv
