// Race list row texts.
#include "viewer/windows/views/race_list_texts.h"

#include "common/cp932.h"
#include "common/string_printf.h"
#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"

namespace viewer {
namespace {

constexpr size_t kShortNameWidth = 14;
constexpr size_t kClassCodeWidth = 5;

// "障" for a steeplechase whatever its surface, "ダ" for dirt, "芝" for any
// other surface byte; then the distance in metres.
std::string DistanceText(std::string_view race, const RaceListFields& fields) {
  // Record types without a distance offset (the odds and index layouts) get an empty distance
  // column.
  if (!fields.distance) return {};
  static const std::string kSteeplechase = cp932::FromUtf8("障");
  static const std::string kDirt = cp932::FromUtf8("ダ");
  static const std::string kTurf = cp932::FromUtf8("芝");
  // The steeplechase flag is tested first, so a steeplechase on a dirt surface byte still reads
  // "障". A record type with no surface offset always falls through to "芝" unless it is a
  // steeplechase.
  const std::string& course =
      fields.steeplechase && ruv::FieldByte(race, *fields.steeplechase) == '1' ? kSteeplechase
      : fields.surface && ruv::FieldByte(race, *fields.surface) == '0'         ? kDirt
                                                                               : kTurf;
  // The course part and the number are joined with no space, and "%d" drops leading zeros: a dirt
  // race read as 1200 gives "ダ1200".
  return course + StringPrintf("%d", ruv::FieldToInt(race, *fields.distance, 4));
}

}  // namespace

std::string FormatRaceListName(std::string_view race, const RaceListFields& fields) {
  std::string name = ruv::DisplayField(race, fields.shortName, kShortNameWidth);
  // The class code is read as a signed five-digit number.
  name += ruv::RaceClassName(ruv::FieldToSignedInt(race, fields.classCode, kClassCodeWidth));
  name += ruv::GradeName(ruv::FieldByte(race, fields.grade));
  return name;
}

std::array<std::string, kRaceListColumns> RaceListRowTexts(std::string_view race,
                                                           const RaceListFields& fields) {
  using ruv::FieldToInt;
  // Date, place and race number come from the same fixed offsets for every record type, unlike the
  // fields in RaceListFields. Each part of the date is padded to two digits with a trailing dot:
  // fields reading 24, 5 and 1 give "24.05.01.".
  return {
      StringPrintf("%02d.%02d.%02d.", FieldToInt(race, 4, 2), FieldToInt(race, 16, 2),
                   FieldToInt(race, 18, 2)),
      std::string(ruv::PlaceName(FieldToInt(race, 0, 2))),
      StringPrintf("%d", FieldToInt(race, 10, 2)),
      FormatRaceListName(race, fields),
      StringPrintf("%d", FieldToInt(race, fields.runners, 2)),
      DistanceText(race, fields),
  };
}

}  // namespace viewer
