// The profile fields of the jockey (ruv_kis, 1729 bytes), stable (ruv_kyu,
// 1248 bytes) and sire (ruv_syu, 2010 bytes) records: byte offsets and
// widths. Their period blocks are described in stats_sheet.cc.
#pragma once

#include <cstddef>

namespace ruv {

// Fields the jockey and the trainer record keep alike.
struct PersonFields {
  static constexpr size_t kName = 5, kNameWidth = 32;
  static constexpr size_t kKana = 45, kKanaWidth = 48;
  static constexpr size_t kBirthYear = 93, kBirthMonth = 97, kBirthDay = 99;
  static constexpr size_t kLicenceYear = 101, kYearWidth = 4, kDayWidth = 2;
  static constexpr size_t kRegion = 105;  // '1' west, '2' east, other invited
};

struct JockeyFields : PersonFields {
  static constexpr size_t kSize = 1729;
  static constexpr size_t kLicenceKind = 108;  // ' ', '0'..'3'
  static constexpr size_t kAllowance = 109;    // '1'..'3' kilograms
  static constexpr size_t kStableCode = 110, kStableCodeWidth = 5;
  static constexpr size_t kStableName = 147, kStableNameWidth = 8;
  static constexpr size_t kStablePlace = 155, kPlaceWidth = 2;
  static constexpr size_t kCentre = 157;  // '1' Ritto, '2' Miho south, '3' Miho north
  static constexpr size_t kMark = 158;    // not '0': "*" after the name
  static constexpr size_t kUpdate = 159, kUpdateWidth = 8;
  static constexpr size_t kCareer = 207;  // flat counters, then jumps, 5 digits
};

struct StableFields : PersonFields {
  static constexpr size_t kSize = 1248;
  static constexpr size_t kPlace = 106, kPlaceWidth = 2;
  static constexpr size_t kCentre = 108;
  static constexpr size_t kMark = 109;
  static constexpr size_t kUpdate = 110, kUpdateWidth = 8;
  static constexpr size_t kCareer = 158;
};

struct SireFields {
  static constexpr size_t kSize = 2010;
  static constexpr size_t kName = 7, kNameWidth = 34;
  static constexpr size_t kBirthYear = 41, kYearWidth = 4;
  static constexpr size_t kCoat = 45, kCoatWidth = 2;
  static constexpr size_t kBirthplace = 47, kBirthplaceWidth = 3;
  static constexpr size_t kOrigin = 50;  // '3' or '5': "*" after the name
  static constexpr size_t kSire = 58, kDam = 99, kParentWidth = 34;
  static constexpr size_t kAptitude = 133;  // distance, dirt, heavy going
  static constexpr size_t kDeathYear = 136;
  static constexpr size_t kFiguresDate = 480, kFiguresDateWidth = 8;
};

}  // namespace ruv
