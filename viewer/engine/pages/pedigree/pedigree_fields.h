// The fields of the pedigree records: ruv_ket (three generations, 839 bytes)
// and ruv_ket5 (five generations, 4002 bytes). Byte offsets and widths.
#pragma once

#include <cstddef>

namespace ruv {

struct PedFields {
  static constexpr size_t kSize = 839;
  static constexpr size_t kName = 7, kNameWidth = 30;
  // The sire's and the dam's block.
  static constexpr size_t kParent = 37, kParentSize = 84, kParentCount = 2;
  static constexpr size_t kParentOrigin = 0;  // '3' or '5': "*" after the names
  static constexpr size_t kParentName = 8, kParentSecondName = 42, kParentNameWidth = 34;
  static constexpr size_t kParentYear = 76, kParentYearWidth = 4;
  static constexpr size_t kParentCoat = 80, kParentCoatWidth = 2;
  // The grandparents and great-grandparents, cells 2 to 13.
  static constexpr size_t kAncestor = 205, kAncestorSize = 42, kAncestorCount = 12;
  static constexpr size_t kAncestorOrigin = 0;
  static constexpr size_t kAncestorName = 8, kAncestorNameWidth = 34;
};

struct Ped5Fields {
  static constexpr size_t kSize = 4002;
  static constexpr size_t kName = 7, kNameWidth = 37;
  static constexpr size_t kTitleThird = 44, kTitleSecond = 47, kTitleWidth = 3;
  // Generations 1 to 3: cells 0 to 13.
  static constexpr size_t kNear = 57, kNearSize = 98, kNearCount = 14;
  static constexpr size_t kNearName = 0, kNearSecondName = 40, kNearNameWidth = 40;
  static constexpr size_t kNearYear = 80, kNearYearWidth = 4;
  static constexpr size_t kNearCoat = 84, kNearCoatWidth = 2;
  static constexpr size_t kNearNote = 88, kNoteWidth = 3;
  // Generations 4 and 5: cells 14 to 61.
  static constexpr size_t kFar = 1429, kFarSize = 50, kFarCount = 48;
  static constexpr size_t kFarName = 0, kFarNameWidth = 40;
  static constexpr size_t kFarNote = 40;
};

}  // namespace ruv
