// Reading the heading fields that the page builders need themselves.
#include "viewer/engine/pages/shared/race_heading_fields.h"

#include "viewer/engine/records/record_field.h"

namespace ruv {

int RaceRunnerCount(std::string_view race, const RaceHeadingFields& fields) {
  return ruv::FieldToInt(race, fields.runners, RaceHeadingWidths::kRunners);
}

char RaceGradeByte(std::string_view race, const RaceHeadingFields& fields) {
  return ruv::FieldByte(race, fields.grade);
}

}  // namespace ruv
