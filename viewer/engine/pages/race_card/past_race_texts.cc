// The class and course texts of a past race in the per-horse grid.
#include "viewer/engine/pages/race_card/past_race_texts.h"

#include <vector>

#include "common/string_printf.h"
#include "viewer/engine/pages/horse/horse_fields.h"
#include "viewer/engine/pages/shared/race_formatters.h"
#include "viewer/engine/records/fixed_width_text.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"

namespace ruv {
namespace {

using P = PastRaceFields;

// Every class text is padded to this width so the class columns of the grid line up.
constexpr size_t kClassWidth = 14;
// A named race shows its name in 10 bytes and a 4-byte class mark after it, filling the same 14.
constexpr size_t kNameWidth = 10, kMarkWidth = 4;
// Class codes with texts of their own: 4 takes a grade mark when the race has a name, 93 and 94
// the two trial words.
constexpr int kOpenClass = 4, kTrainingTrial = 93, kAbilityTrial = 94;
// Codes above 1000 show code / 10 as a whole number; codes from 101 to 1000 show the code in
// tenths.
constexpr int kTenThousandsLimit = 1000, kFirstPrizeLimit = 101;

// Class texts as the grid spreads them over 14 bytes. A row written with a
// leading '=' is kept as written (after the '='); the others are spread by
// SpreadOverClassWidth.
// clang-format off
const TextTable& CentralClasses() {
  // Indexed by the class code, 0 to 44.
  static const TextTable table{
      /*  0 */ "未受", "新馬", "未出走", "未勝利", "オープン", "=オープン ,　牝", "指定馬",
      /*  7 */ "=勝 入 オープン", "牝馬", "=ＯＰ, 牝, Ａ混", "", "Ａ１", "Ａ２", "Ａ３", "Ａ４",
      /* 15 */ "", "", "", "", "", "", "Ｂ１", "Ｂ２", "Ｂ３", "Ｂ４", "", "", "", "", "", "",
      /* 31 */ "Ｃ１", "Ｃ２", "Ｃ３", "Ｃ４", "", "", "", "", "", "", "Ｄ１", "Ｄ２", "Ｄ３",
      /* 44 */ "Ｄ４"};
  return table;
}

// By -code; row 0 is never used.
const TextTable& LocalClasses() {
  // Row n holds the text of class code -n.
  static const TextTable table{
      /*  0 */ "", "Ａ１", "Ａ２", "Ａ３", "Ａ４", "Ｂ１", "Ｂ２", "Ｃ１", "Ｃ２", "Ｄ１", "Ｄ２",
      /* 11 */ "Ｄ３", "", "未出", "未勝", "新馬", "オープン", "", "", "Ａ", "Ｂ", "Ｃ", "Ｄ",
      /* 23 */ "ＡＢ", "ＢＣ", "ＣＤ", "Ａ２下", "Ａ３下", "Ａ４下", "Ｂ２下", "Ｃ２下", "Ｄ２下",
      /* 32 */ "Ｂ１２", "Ｃ１２", "Ｄ１２", "Ｄ２３", "Ｂ下", "Ｃ下", "Ｄ下", "Ａ４Ｂ", "Ｂ２Ｃ",
      /* 41 */ "Ｃ２Ｄ", "３歳", "４歳", "能検", "Ｃ３", "Ｃ４", "Ｂ３", "Ｂ４", "Ｄ４", "未受",
      /* 51 */ "ＧⅠ", "ＧⅡ", "ＧⅢ", "ＧⅣ", "ＧⅤ", "５歳", "Ｃ５", "Ｃ６", "", ""};
  return table;
}

const TextTable& Words() {
  // Indexed by the Word enumerators in order; the two '=' rows are stripped of that mark by
  // WordText.
  static const TextTable words{"=調  教  試  験", "=能  力  試  験", "   万   下", "障", "ダ", "芝",
                               "　"};
  return words;
}
// clang-format on
enum Word { kTrainingTrialText, kAbilityTrialText, kPrizeLimit, kJump, kDirt, kTurf, kWideBlank };

std::string_view WordText(Word word) {
  std::string_view text = Words().At(word);
  // Only the leading '=' is dropped here; these texts are not spread.
  if (!text.empty() && text.front() == '=') text.remove_prefix(1);
  return text;
}

const TextTable& Layouts() {
  // Looked up by digit: layout byte '0' or '1'.
  static const TextTable layouts{"内", "外"};
  return layouts;
}

const TextTable& Rails() {
  // Looked up by digit: rail byte '0' to '6'.
  static const TextTable rails{"Ａ", "Ｂ", "Ｃ", "Ｄ", "A1", "A2", "Ｅ"};
  return rails;
}

// The characters of a CP932 text, each one or two bytes.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Lead bytes 0x81–0x9F and 0xE0–0xFC start a two-byte character; a lead byte at the text's
    // very end counts as one byte.
    const bool wide = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    const size_t length = wide && i + 1 < text.size() ? 2 : 1;
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

// Full-width texts of one to four characters spread over 14 bytes: one in
// the middle, two at the ends, three at the ends and the middle, four with
// two blanks between them. Anything else is kept as it is.
std::string SpreadOverClassWidth(std::string_view text) {
  // A leading '=' marks a row that is kept as written, only padded.
  if (!text.empty() && text.front() == '=') return PadToBytes(text.substr(1), kClassWidth);
  const std::vector<std::string_view> characters = Characters(text);
  for (std::string_view character : characters) {
    // Any one-byte character, such as ASCII, leaves the whole text padded as it is.
    if (character.size() != 2) return PadToBytes(text, kClassWidth);
  }
  const auto blanks = [](size_t count) { return std::string(count, ' '); };
  // Each case fills exactly 14 bytes: one character as 6+2+6, two as 2+10+2, three as 2+4+2+4+2,
  // four as 2+2+2+2+2+2+2.
  switch (characters.size()) {
    case 1:
      return blanks(6) + std::string(characters[0]) + blanks(6);
    case 2:
      return std::string(characters[0]) + blanks(10) + std::string(characters[1]);
    case 3:
      return std::string(characters[0]) + blanks(4) + std::string(characters[1]) + blanks(4) +
             std::string(characters[2]);
    case 4: {
      std::string spread(characters[0]);
      for (size_t i = 1; i < 4; ++i) spread += blanks(2) + std::string(characters[i]);
      return spread;
    }
    default:
      return PadToBytes(text, kClassWidth);
  }
}

// The class text of a race without a short name.
std::string ClassWithoutName(int code) {
  // Checked in order: the trials first, then the prize limits, then the class tables; e.g. 1500
  // gives " 150" and 500 gives "50.0" before the prize-limit word.
  if (code == kTrainingTrial) return std::string(WordText(kTrainingTrialText));
  if (code == kAbilityTrial) return std::string(WordText(kAbilityTrialText));
  if (code > kTenThousandsLimit)
    return StringPrintf("%4d", code / 10) + std::string(WordText(kPrizeLimit));
  if (code >= kFirstPrizeLimit)
    return FormatTenthsWidth4(code) + std::string(WordText(kPrizeLimit));
  if (code >= 0) return SpreadOverClassWidth(CentralClasses().At(size_t(code)));
  // A negative code reads LocalClasses at its magnitude, so -13 reads row 13.
  return SpreadOverClassWidth(LocalClasses().At(0u - unsigned(code)));
}

}  // namespace

// clang-format off
const TextTable& PastRaceGradeMarks() {
  static const TextTable marks{"ＯＰ", "Ｇ１", "Ｇ２", "Ｇ３", "JG１", "JG２", "JG３"};
  return marks;
}
// clang-format on

std::string FormatPastRaceClass(std::string_view entry, const TextTable& grades) {
  // A short name counts as present when its first byte is not blank.
  const bool has_name = FieldByte(entry, P::kShortName) != ' ';
  if (!has_name && IsBlankField(entry, P::kClass, P::kClassWidth))
    return std::string(kClassWidth, ' ');
  // Local class codes are negative, so the code is read signed.
  const int code = FieldToSignedInt(entry, P::kClass, P::kClassWidth);
  if (!has_name) return PadToBytes(ClassWithoutName(code), kClassWidth);

  std::string text = PadToBytes(DisplayField(entry, P::kShortName, P::kShortNameWidth), kNameWidth);
  // With a name, codes above 1000 show code / 10 in the four mark bytes, e.g. 2500 gives " 250".
  if (code > kTenThousandsLimit) {
    text += StringPrintf("%4d", code / 10);
  } else if (code == kOpenClass) {
    const char grade = FieldByte(entry, P::kGrade);
    // Grade ' ' takes row 0 and '0' to '5' rows 1 to 6; any other byte asks for the row at
    // grades.size(), past the last row.
    const size_t row = grade == ' '                   ? 0
                       : grade >= '0' && grade <= '5' ? size_t(grade - '0') + 1
                                                      : grades.size();
    text += PadToBytes(grades.At(row), kMarkWidth);
  } else {
    text += std::string(kMarkWidth, ' ');
  }
  return text;
}

std::string FormatPastRaceCourse(char steeplechase, std::string_view course, int distance) {
  // The surface is the first course byte; an empty course reads blank here and so takes the jump
  // word.
  const char surface = FieldByte(course, 0);
  std::string text = StringPrintf("%4d", distance);
  // A steeplechase or a blank surface ends the text right after the jump word, with no trailing
  // blank.
  if (steeplechase == '1' || surface == ' ') return text + std::string(WordText(kJump));
  // Surface '0' is dirt; any other non-blank byte is turf.
  text += WordText(surface == '0' ? kDirt : kTurf);
  const auto by_digit = [](const TextTable& table, char byte) {
    const std::string_view found = table.AtDigit(byte);
    // A layout or rail byte with no row shows the full-width blank, keeping the text's width.
    return found.empty() ? WordText(kWideBlank) : found;
  };
  text += by_digit(Layouts(), FieldByte(course, 2));
  text += by_digit(Rails(), FieldByte(course, 3));
  // The closing blank parts the course from the time that follows it in the row.
  return text + ' ';
}

}  // namespace ruv
