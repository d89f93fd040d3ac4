// The conditions line, from the tables of ages, breeds, classes and
// designations by which the records code a race's conditions.
#include "viewer/engine/pages/shared/race_conditions.h"

#include <array>
#include <optional>
#include <span>

#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

using W = RaceHeadingWidths;

constexpr int kAgeRowCount = 13;
// The last year counted the old way: from 2001 a horse is one year younger.
constexpr int kLastOldCountingYear = 2000;

// clang-format off
struct Tables {
  const ruv::TextTable classes{
      /*  0 */ "未受", "新馬", "未出走", "未勝利", "オープン", "オープン,牝", "指定馬", "勝入オープン",
      /*  8 */ "牝馬", "オープン,牝馬,アラブ混合", "", "Ａ１", "Ａ２", "Ａ３", "(Ａ５)",
      /* 15 */ "", "", "", "", "", "", "Ｂ１", "Ｂ２", "Ｂ３", "(Ｂ４)",
      /* 25 */ "", "", "", "", "", "", "Ｃ１", "Ｃ２", "Ｃ３", "(Ｃ４)",
      /* 35 */ "", "", "", "", "", "", "(Ｄ１)", "(Ｄ２)", "(Ｄ３)", "(Ｄ５)",
  };
  // By age row 0..12.
  const ruv::TextTable new_ages{
      "障害", "２歳", "３歳", "３歳以上", "４歳以上", "２歳", "３歳", "３歳以上", "障害３歳以上",
      "障害４歳以上", "４歳以上", "４歳", "４歳"};
  const ruv::TextTable old_ages{
      "障害", "３歳", "４歳", "４歳以上", "５歳以上", "３歳", "４歳", "４歳以上", "障害４歳以上",
      "障害５歳以上", "５歳以上", "５歳", "５歳"};
  const ruv::TextTable breeds{
      "サラ", "サラ", "サラ", "サラ", "サラ", "アラ", "アラ", "アラ", "サラ", "サラ", "アラ", "サラ",
      "アラ"};
  // Prize tiers of the weight-for-age kinds; each "%s" takes one tier.
  const ruv::TextTable tiers{
      /* kind 3 */ "３歳%s・４歳%s・５歳以上%s以下", "４歳%s・５歳%s・６歳以上%s以下",
      /* kind 4 */ "４歳%s・５歳%s・５歳以上%s以下", "５歳%s・６歳%s・６歳以上%s以下",
      /* kind 7 */ "３歳%s・４歳以上%s以下", "４歳%s・５歳以上%s以下",
      /* kind 8 */ "４歳%s・５歳以上%s以下", "５歳%s・６歳以上%s以下"};
  // Designations 1..4; row 0 is "none".
  const ruv::TextTable designations{"", "(指定)", "(特指)", "[指定]", "(指)"};
  // Trial classes 93 and 94, and the suffixes of prize amounts.
  const ruv::TextTable words{"調教試験", "能力試験", "万下", "万"};
};
// clang-format on

enum Word { kTrainingTrial, kAbilityTrial, kPrizeLimitSuffix, kPrizeSuffix };

constexpr std::array<char, kAgeRowCount> kDefaultKinds = {'5', '0', '1', '5', '6', '0', '1',
                                                          '5', '5', '0', '1', '5', '6'};

const Tables& Get() {
  static const Tables tables;
  return tables;
}

// '0'..'9' are rows 0..9, 'A'..'C' rows 10..12.
std::optional<size_t> AgeRow(char code) {
  if (code >= '0' && code <= '9') return size_t(code - '0');
  if (code >= 'A' && code <= 'C') return size_t(code - 'A' + 10);
  return std::nullopt;
}

// `format` with each "%s" replaced by the next of `parts`.
std::string Fill(std::string_view format, std::span<const std::string> parts) {
  std::string out;
  size_t next = 0;
  for (size_t pos = 0; pos < format.size(); ++pos) {
    if (format.substr(pos, 2) == "%s" && next < parts.size()) {
      out += parts[next++];
      ++pos;
    } else {
      out += format[pos];
    }
  }
  return out;
}

// "%d万" of an amount in ten-thousands of yen.
std::string PrizeTier(int amount) {
  return std::to_string(amount) + std::string(Get().words.At(kPrizeSuffix));
}

// The tier texts of the weight-for-age kinds '3', '4' (three tiers) and '7',
// '8' (two tiers): the class code is then the lowest tier's prize.
std::string TierText(char kind, bool new_counting, int code) {
  const size_t kind_row = kind == '3' ? 0 : kind == '4' ? 1 : kind == '7' ? 2 : 3;
  const size_t row = kind_row * 2 + (new_counting ? 0 : 1);
  const size_t tier_count = kind_row < 2 ? 3 : 2;
  std::array<std::string, 3> tiers;
  for (size_t i = 0; i < tier_count; ++i) tiers[i] = PrizeTier(int(i + 1) * code / 10);
  return Fill(Get().tiers.At(row), std::span(tiers.data(), tier_count));
}

std::string AgeAndClass(char kind, std::string_view age, bool new_counting, int code) {
  constexpr int kLowestTierCode = 1000;
  switch (kind) {
    case '3':
    case '4':
    case '7':
    case '8':
      if (code >= kLowestTierCode) return TierText(kind, new_counting, code);
      [[fallthrough]];
    case '0':
    case '1':
    case '2':
    case '5':
    case '6':
      return std::string(age) + ConditionClassText(code);
    default:
      return {};
  }
}

std::string_view DesignationText(std::string_view race, const RaceHeadingFields& fields) {
  const int code = ruv::FieldToInt(race, fields.designation, W::kDesignation);
  return Get().designations.At(size_t(code));
}

// A blank field is no symbol; code 0 is a symbol of its own (" 勝入").
std::string_view RaceSymbolText(std::string_view race, const RaceHeadingFields& fields) {
  if (ruv::IsBlankField(race, fields.race_symbol, W::kRaceSymbol)) return {};
  return ruv::RaceSymbolName(ruv::FieldToInt(race, fields.race_symbol, W::kRaceSymbol));
}

}  // namespace

std::string ConditionClassText(int code) {
  constexpr int kTrainingTrialCode = 93, kAbilityTrialCode = 94, kPrizeLimitFrom = 1000;
  if (code == kTrainingTrialCode) return std::string(Get().words.At(kTrainingTrial));
  if (code == kAbilityTrialCode) return std::string(Get().words.At(kAbilityTrial));
  if (code > kPrizeLimitFrom)
    return std::to_string(code / 10) + std::string(Get().words.At(kPrizeLimitSuffix));
  if (code < 0) return {};
  return std::string(Get().classes.At(size_t(code)));
}

std::string FormatRaceConditions(std::string_view race, const RaceHeadingFields& fields) {
  const bool new_counting = ruv::FieldToInt(race, fields.year, W::kYear) > kLastOldCountingYear;
  const std::optional<size_t> row = AgeRow(ruv::FieldByte(race, fields.age_row));
  std::string_view breed, age;
  char kind = ruv::FieldByte(race, fields.condition_kind);
  if (row) {
    breed = Get().breeds.At(*row);
    age = (new_counting ? Get().new_ages : Get().old_ages).At(*row);
    if (kind == ' ') kind = kDefaultKinds[*row];
  }
  const int code = ruv::FieldToInt(race, fields.class_code, W::kClassCode);
  return std::string(breed) + AgeAndClass(kind, age, new_counting, code) + " " +
         std::string(DesignationText(race, fields)) + " " +
         std::string(RaceSymbolText(race, fields)) + " " +
         ruv::DisplayField(race, fields.condition_text, W::kConditionText);
}

}  // namespace ruv
