// The tops of the jockey and trainer sheets: name and kana, birth, licence,
// affiliation.
#include <array>
#include <span>
#include <string>

#include "common/string_printf.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/statistics/stats_fields.h"
#include "viewer/engine/pages/statistics/stats_page.h"
#include "viewer/engine/pages/statistics/stats_profiles.h"
#include "viewer/engine/pages/statistics/stats_sheet.h"
#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

using J = JockeyFields;
using T = StableFields;

// Column widths. Each profile table takes as many cells as its width list has entries: two names,
// five jockey cells, three trainer cells.
constexpr std::array<int32_t, 2> kNameColumns = {20, 20};
constexpr std::array<int32_t, 5> kJockeyProfileColumns = {12, 20, 4, 16, 10};
constexpr std::array<int32_t, 3> kTrainerProfileColumns = {12, 16, 10};

// clang-format off
const TextTable& Words() {
  static const TextTable t{
      "西", "東", "招",
      " フリー", " [栗東]", " [美浦南]", " [美浦北]", "厩舎",
      " 栗東", " 美浦南", " 美浦北",
      " ", "無", "平障", "平", "障",
      "１kg", "２kg", "３kg",
      "生", "初免許年 ", "年"};
  return t;
}
// The enumerators must stay in the order of the words above. Word and CodeWord index the table by
// them, and CodeWord adds a code's offset to a first enumerator.
enum Word {
  kWest, kEast, kInvited,
  kFreeLance, kRittoBracketed, kMihoSouthBracketed, kMihoNorthBracketed, kStable,
  kRitto, kMihoSouth, kMihoNorth,
  kNoLicence, kLicenceNone, kLicenceBoth, kLicenceFlat, kLicenceJumps,
  kAllowance1, kAllowance2, kAllowance3,
  kBorn, kLicenceYear, kYear,
};
// clang-format on

std::string Word(Word word) { return std::string(Words().At(word)); }

// The word of a code byte '1'..'3' from `first`, or none.
bool CodeWord(char code, enum Word first, std::string& out) {
  // Example: code '2' from kRittoBracketed gives kRittoBracketed + 1, " [美浦南]". Any other byte
  // appends nothing and returns false, so the caller can fall back.
  if (code < '1' || code > '3') return false;
  out += Words().At(size_t(first + (code - '1')));
  return true;
}

std::string RegionMark(std::string_view record) {
  // Any byte but '1' or '2' counts as invited, a blank included.
  switch (FieldByte(record, PersonFields::kRegion)) {
    case '1':
      return Word(kWest);
    case '2':
      return Word(kEast);
    default:
      return Word(kInvited);
  }
}

std::string NameWithMark(std::string_view record, size_t mark) {
  std::string name = DisplayField(record, PersonFields::kName, PersonFields::kNameWidth);
  // Any byte but '0' adds the star, so a blank mark byte adds it too.
  if (FieldByte(record, mark) != '0') name += '*';
  return name;
}

std::string BirthText(std::string_view record) {
  using P = PersonFields;
  // "%2d" pads month and day to two places with a space, so month 3 prints as " 3".
  return StringPrintf("%d/%2d/%2d", FieldToInt(record, P::kBirthYear, P::kYearWidth),
                      FieldToInt(record, P::kBirthMonth, P::kDayWidth),
                      FieldToInt(record, P::kBirthDay, P::kDayWidth)) +
         Word(kBorn);
}

std::string LicenceYearText(std::string_view record) {
  using P = PersonFields;
  // A blank licence year shows as the single blank word rather than as year 0.
  if (IsBlankField(record, P::kLicenceYear, P::kYearWidth)) return Word(kNoLicence);
  return Word(kLicenceYear) + std::to_string(FieldToInt(record, P::kLicenceYear, P::kYearWidth)) +
         Word(kYear);
}

std::string LicenceKindText(char kind) {
  if (kind == ' ') return Word(kNoLicence);
  // The bytes '0'..'3' pick the four licence words in table order from kLicenceNone: "無", "平障",
  // "平", "障". A blank gives the blank word; any other byte gives nothing.
  if (kind >= '0' && kind <= '3') return Word(static_cast<enum Word>(kLicenceNone + (kind - '0')));
  return {};
}

std::string AllowanceText(char allowance) {
  std::string text;
  CodeWord(allowance, kAllowance1, text);
  return text;
}

// The place name of a two-digit code; empty for blanks or a code without one.
std::string_view PlaceOf(std::string_view record, size_t offset) {
  // Blanks are tested first because FieldToInt would read them as 0.
  if (IsBlankField(record, offset, 2)) return {};
  return PlaceName(FieldToInt(record, offset, 2));
}

// The name table on a new row, then the table of `cells` on another.
void AddPersonProfile(PageDoc* doc, std::string_view record, size_t mark,
                      std::span<const int32_t> columns, std::span<const std::string> cells) {
  NewPageRow(doc);
  // The names table has one row: the name with its mark in column 0 and the kana in column 1.
  PageTable* names = NewPageTable(doc, PageFont(1, 0, 0, 1), 1, kNameColumns);
  SetProfileCell(doc, names, 0, 0, NameWithMark(record, mark));
  SetProfileCell(doc, names, 1, 0,
                 DisplayField(record, PersonFields::kKana, PersonFields::kKanaWidth));
  NewPageRow(doc);
  PageTable* table = NewPageTable(doc, PageFont(1, 0, 0, 1), 1, columns);
  // Cells fill the columns left to right on one row. Both callers pass arrays as long as their
  // column lists.
  for (size_t col = 0; col < cells.size(); ++col) {
    SetProfileCell(doc, table, int32_t(col), 0, cells[col]);
  }
}

}  // namespace

std::string JockeyAffiliationText(std::string_view record) {
  std::string text = RegionMark(record);
  // With no stable code, the result is only the region mark.
  if (IsBlankField(record, J::kStableCode, J::kStableCodeWidth)) return text;
  // A code that reads as 0 marks a free-lance jockey, with no stable name after it.
  if (FieldToInt(record, J::kStableCode, J::kStableCodeWidth) == 0) return text + Word(kFreeLance);
  // A training centre code '1'..'3' appends the bracketed centre. Otherwise the stable's
  // racecourse stands in brackets; a blank place adds one space, and a place code with no name
  // adds nothing.
  if (!CodeWord(FieldByte(record, J::kCentre), kRittoBracketed, text)) {
    if (IsBlankField(record, J::kStablePlace, J::kPlaceWidth)) {
      text += ' ';
    } else if (const std::string_view place = PlaceOf(record, J::kStablePlace); !place.empty()) {
      text += " [" + std::string(place) + "]";
    }
  }
  // Every path that has a stable ends in the stable's name and "厩舎".
  return text + DisplayField(record, J::kStableName, J::kStableNameWidth) + Word(kStable);
}

std::string TrainerAffiliationText(std::string_view record) {
  std::string text = RegionMark(record);
  // This is the same fall-back as the jockey's, but the centre or place follows a blank without
  // brackets. An unknown or blank place leaves only the region mark.
  if (!CodeWord(FieldByte(record, T::kCentre), kRitto, text)) {
    if (const std::string_view place = PlaceOf(record, T::kPlace); !place.empty()) {
      text += ' ' + std::string(place);
    }
  }
  return text;
}

// The first two rows of the jockey sheet.
void AddJockeyProfile(PageDoc* doc, std::string_view record) {
  // The order matches kJockeyProfileColumns: birth 12, affiliation 20, licence kind 4, licence
  // year 16, allowance 10.
  const std::string cells[] = {BirthText(record), JockeyAffiliationText(record),
                               LicenceKindText(FieldByte(record, J::kLicenceKind)),
                               LicenceYearText(record),
                               AllowanceText(FieldByte(record, J::kAllowance))};
  AddPersonProfile(doc, record, J::kMark, kJockeyProfileColumns, cells);
}

// The first two rows of the trainer sheet.
void AddTrainerProfile(PageDoc* doc, std::string_view record) {
  // The order matches kTrainerProfileColumns: birth 12, licence year 16, affiliation 10.
  const std::string cells[] = {BirthText(record), LicenceYearText(record),
                               TrainerAffiliationText(record)};
  AddPersonProfile(doc, record, T::kMark, kTrainerProfileColumns, cells);
}

}  // namespace ruv
