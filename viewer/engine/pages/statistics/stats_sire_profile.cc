// The top of the sire sheet: name, coat, birth and death; parents and
// birthplace; aptitudes.
#include <array>
#include <string>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/statistics/stats_fields.h"
#include "viewer/engine/pages/statistics/stats_page.h"
#include "viewer/engine/pages/statistics/stats_sheet.h"
#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

using S = SireFields;

// Name, coat colour, birth year and death year, one cell each on the single row.
constexpr std::array<int32_t, 4> kHeaderColumns = {34, 4, 10, 10};
constexpr std::array<int32_t, 2> kParentColumns = {5, 20};
constexpr std::array<int32_t, 2> kAptitudeColumns = {10, 3};
constexpr PageColourName kLabelBackground = PageColourName::kSilver;
constexpr size_t kAptitudeCount = 3;

// clang-format off
const TextTable& Words() {
  static const TextTable t{
      "年生", "年死亡",
      "父", "母", "産地",
      "距離適性", "ダート巧拙", "重馬場巧拙",
      "短", "中", "長", "◎", "○", "△", "　"};
  return t;
}
// The order matters: AptitudeText and the row loops add offsets to kShort, kGood, kSire and
// kDistanceAptitude.
enum Word {
  kBorn, kDied,
  kSire, kDam, kBirthplace,
  kDistanceAptitude, kDirtAptitude, kHeavyAptitude,
  kShort, kMiddle, kLong, kGood, kFair, kPoor, kNone,
};
// clang-format on

std::string Word(int word) { return std::string(Words().At(size_t(word))); }

// The aptitude mark of byte `index` (0 distance, 1 dirt, 2 heavy going).
std::string AptitudeText(std::string_view record, size_t index) {
  const char code = FieldByte(record, S::kAptitude + index);
  // A blank, or any byte outside '1'..'3', shows the full-width blank.
  if (code < '1' || code > '3') return Word(kNone);
  // Distance codes pick 短, 中 or 長; dirt and heavy going pick ◎, ○ or △. So dirt code '2' gives
  // kGood + 1, "○".
  return Word((index == 0 ? kShort : kGood) + (code - '1'));
}

}  // namespace

void AddSireHeader(PageDoc* doc, std::string_view record) {
  // One font serves every cell of the header table.
  PageFontHandle font = PageFont(1, 0, 0, 2);
  PageTable* table = NewPageTable(doc, font, 1, kHeaderColumns);
  std::string name = DisplayField(record, S::kName, S::kNameWidth);
  const char origin = FieldByte(record, S::kOrigin);
  // Only origin bytes '3' and '5' add the star.
  if (origin == '3' || origin == '5') name += '*';
  SetProfileCell(doc, table, 0, 0, name, font);
  SetProfileCell(doc, table, 1, 0, CoatColourName(FieldToInt(record, S::kCoat, S::kCoatWidth)),
                 font);
  // The birth year is shown as its stored text, not as a parsed number.
  SetProfileCell(doc, table, 2, 0, DisplayField(record, S::kBirthYear, S::kYearWidth) + Word(kBorn),
                 font);
  // A death year that reads as 0, blanks included, leaves the fourth cell unset.
  if (const int died = FieldToInt(record, S::kDeathYear, S::kYearWidth); died != 0) {
    SetProfileCell(doc, table, 3, 0, std::to_string(died) + Word(kDied), font);
  }
}

void AddSireParents(PageDoc* doc, std::string_view record) {
  PageTable* table = NewPageTable(doc, PageFont(1, 0, 0, 1), 3, kParentColumns);
  for (int row = 0; row < 3; ++row) {
    // The labels 父, 母 and 産地 run down column 0 on the label background.
    SetProfileCell(doc, table, 0, row, Word(kSire + row), nullptr, kLabelBackground);
  }
  SetProfileCell(doc, table, 1, 0, DisplayField(record, S::kSire, S::kParentWidth),
                 PageFont(0, 0, 0, 1));
  SetProfileCell(doc, table, 1, 1, DisplayField(record, S::kDam, S::kParentWidth),
                 PageFont(0, 0, 0, 1));
  // The birthplace is a three-digit code turned into a name, whereas the parents are text fields
  // shown as stored.
  SetProfileCell(doc, table, 1, 2,
                 BirthplaceName(FieldToInt(record, S::kBirthplace, S::kBirthplaceWidth)),
                 PageFont(1, 0, 0, 1));
}

void AddSireAptitude(PageDoc* doc, std::string_view record) {
  PageTable* table =
      NewPageTable(doc, PageFont(1, 0, 0, 1), int32_t(kAptitudeCount), kAptitudeColumns);
  for (size_t i = 0; i < kAptitudeCount; ++i) {
    const int32_t row = int32_t(i);
    // Each aptitude label sits in column 0, with its mark centred in column 1 of the same row.
    SetProfileCell(doc, table, 0, row, Word(kDistanceAptitude + row), nullptr, kLabelBackground);
    SetProfileCell(doc, table, 1, row, AptitudeText(record, i), PageFont(0, 0, 0, 1),
                   PageColourName::kWhite, CellAlign::kCentre);
  }
}

}  // namespace ruv
