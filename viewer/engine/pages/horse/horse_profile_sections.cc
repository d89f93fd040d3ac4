// The upper part of the horse page: title, profile line and aptitude marks,
// connections, pedigree names, prize money and notes. Labels sit on colour 3,
// values on white, in colour 18 with a flat border.
#include <array>
#include <string>

#include "common/string_printf.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/horse/horse_fields.h"
#include "viewer/engine/pages/horse/horse_page_sections.h"
#include "viewer/engine/pages/shared/runner_texts.h"
#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

using H = HorseFields;

// Text is dark grey on every cell, labels sit on silver and values on white; only the notes use
// black.
constexpr PageColourName kTextColour = PageColourName::kDarkGrey,
                         kNoteColour = PageColourName::kBlack,
                         kLabelBackground = PageColourName::kSilver,
                         kValueBackground = PageColourName::kWhite;

PageFontHandle TableFont() { return PageFont(1, 0, 0, 1); }
PageFontHandle TitleFont() { return PageFont(1, 0, 0, 2); }
PageFontHandle NameFont() { return PageFont(0, 0, 0, 1); }
PageFontHandle NoteFont() { return PageFont(0, 0, 0, 2); }

// clang-format off
struct Words {
  // Indexed by ProfileWord: the word after the age, then the word after the birth date.
  const TextTable profile{"歳", "生"};
  const TextTable aptitude_labels{"平地重", "平地ダ", "障害重", "障害ダ"};
  // Aptitude marks '1'..'3'; row 0 for any other byte.
  const TextTable aptitude_marks{"　", "◎", "○", "△"};
  // Distance aptitude '1'..'3'; row 0 for any other byte.
  const TextTable distance_aptitude{"", "(短)", "(中)", "(長)"};
  const TextTable connection_labels{"所属", "馬主", "生産地", "生産者"};
  const TextTable pedigree_labels{"父", "母", "母父", "母母"};
  const TextTable prize_labels{"本賞金", "総賞金", "障害本賞金", "障害総賞金", "付加賞", "円"};
};
// clang-format on
enum ProfileWord { kYearsOld, kBorn };
// Index in prize_labels of the yen suffix. The prize rows take labels 0 onward from the same
// table, so the suffix must stay after them.
constexpr size_t kYen = 5;

// Built once, on first call, as a function-local static, so the table references it hands out stay
// valid for the rest of the program.
const Words& Get() {
  static const Words words;
  return words;
}

// The text of a mark byte '1'..'3' in a table whose row 0 serves every other byte.
std::string_view MarkText(const TextTable& table, char mark) {
  // Only '1', '2' and '3' map to rows 1 to 3, by subtracting '0'; for example '2' gives row 2,
  // while a blank, '0' or '4' all give row 0.
  return table.At(mark >= '1' && mark <= '3' ? size_t(mark - '0') : 0);
}

int Number(std::string_view horse, size_t offset, size_t width) {
  return FieldToInt(horse, offset, width);
}

// A null font falls back to TableFont. Every cell shares the text colour and the flat border; only
// background, font and alignment vary.
void SetCell(PageDoc* doc, PageTable* table, int32_t col, int32_t row, std::string_view text,
             PageColourName background, PageFontHandle font = nullptr,
             CellAlign align = CellAlign::kLeft) {
  SetTableCell(doc, table, font != nullptr ? font : TableFont(), PageColour(kTextColour),
               PageColour(background), col, row, int32_t(align), kBorderFlat, text);
}

// A table of labels in column 0 and values in column 1, one row each.
struct LabelledValues {
  // Character widths of the label column and the value column. `labels` is a reference, so the
  // table it names must outlive this struct.
  std::array<int32_t, 2> widths;
  const TextTable& labels;
  PageFontHandle value_font;
  CellAlign value_align;
};

template <size_t N>
void AddLabelledValues(PageDoc* doc, const LabelledValues& table_layout,
                       const std::array<std::string, N>& values) {
  // One row per value, so N fixes the row count and labels beyond index N-1 are never read.
  PageTable* table = NewPageTable(doc, TableFont(), int32_t(N), table_layout.widths);
  for (size_t i = 0; i < N; ++i) {
    SetCell(doc, table, 0, int32_t(i), table_layout.labels.At(i), kLabelBackground);
    SetCell(doc, table, 1, int32_t(i), values[i], kValueBackground, table_layout.value_font,
            table_layout.value_align);
  }
}

std::string ProfileText(std::string_view horse) {
  const Words& words = Get();
  // The age prints with %2d, so a one-digit age is padded to two characters, while year, month and
  // day print unpadded. Coat colour, mark and breed codes are turned into names by lookup.
  return StringPrintf("%s%2d", std::string(SexText(FieldByte(horse, H::kSex))).c_str(),
                      Number(horse, H::kAge, H::kAgeWidth)) +
         std::string(words.profile.At(kYearsOld)) +
         StringPrintf("%d/%d/%d", Number(horse, H::kBirthYear, H::kBirthYearWidth),
                      Number(horse, H::kBirthMonth, H::kBirthMonthWidth),
                      Number(horse, H::kBirthDay, H::kBirthDayWidth)) +
         std::string(words.profile.At(kBorn)) + ' ' +
         std::string(CoatColourName(Number(horse, H::kCoat, H::kCoatWidth))) + ' ' +
         std::string(HorseMarkName(Number(horse, H::kMark, H::kMarkWidth))) + '(' +
         std::string(BreedName(Number(horse, H::kBreed, H::kBreedWidth))) + ')';
}

void AddAptitudeMarks(PageDoc* doc, std::string_view horse) {
  // Four label-and-mark column pairs: six characters for each label and two for its mark.
  constexpr std::array<int32_t, 8> kWidths = {6, 2, 6, 2, 6, 2, 6, 2};
  PageTable* table = NewPageTable(doc, TableFont(), 1, kWidths);
  // Label i goes in column 2i, and its mark, read from byte kAptitude + i, goes in column 2i+1;
  // for example i = 2 fills columns 4 and 5.
  for (size_t i = 0; i < H::kAptitudeCount; ++i) {
    const int32_t col = int32_t(2 * i);
    SetCell(doc, table, col, 0, Get().aptitude_labels.At(i), kLabelBackground, nullptr,
            CellAlign::kCentre);
    SetCell(doc, table, col + 1, 0,
            MarkText(Get().aptitude_marks, FieldByte(horse, H::kAptitude + i)), kValueBackground,
            nullptr, CellAlign::kCentre);
  }
}

}  // namespace

void AddHorseTitle(PageDoc* doc, std::string_view horse) {
  constexpr std::array<int32_t, 1> kWidths = {65};
  std::string title = DisplayField(horse, H::kName, H::kNameWidth);
  // The second name is shown in brackets only when its first byte is not blank.
  if (FieldByte(horse, H::kSecondName) != ' ') {
    title += " [" + DisplayField(horse, H::kSecondName, H::kSecondNameWidth) + "]";
  }
  PageTable* table = NewPageTable(doc, TitleFont(), 1, kWidths);
  SetCell(doc, table, 0, 0, title, kValueBackground, TitleFont());
}

void AddHorseProfile(PageDoc* doc, std::string_view horse) {
  constexpr std::array<int32_t, 1> kWidths = {60};
  PageTable* table = NewPageTable(doc, TableFont(), 1, kWidths);
  SetCell(doc, table, 0, 0, ProfileText(horse), kValueBackground);
  AddAptitudeMarks(doc, horse);
}

void AddHorseConnections(PageDoc* doc, std::string_view horse) {
  const Words& words = Get();
  // Connections, pedigree and prizes are three tables added in that order, with value columns of
  // 20, 30 and 18 characters.
  AddLabelledValues<4>(
      doc, {{8, 20}, words.connection_labels, TableFont(), CellAlign::kLeft},
      {DisplayField(horse, H::kAffiliation, H::kAffiliationWidth),
       DisplayField(horse, H::kOwner, H::kOwnerWidth),
       std::string(BirthplaceName(Number(horse, H::kBirthplace, H::kBirthplaceWidth))),
       DisplayField(horse, H::kBreeder, H::kBreederWidth)});

  std::array<std::string, 4> pedigree;
  for (size_t i = 0; i < pedigree.size(); ++i) {
    // Pedigree name i starts kPedigreeStride bytes after name i-1.
    pedigree[i] = DisplayField(horse, H::kPedigree + i * H::kPedigreeStride, H::kPedigreeWidth);
  }
  // Only the first pedigree row carries the distance-aptitude suffix; any byte other than '1' to
  // '3' adds the empty row-0 text.
  pedigree[0] += MarkText(words.distance_aptitude, FieldByte(horse, H::kDistanceAptitude));
  AddLabelledValues(doc, {{6, 30}, words.pedigree_labels, NameFont(), CellAlign::kLeft}, pedigree);

  std::array<std::string, H::kPrizeCount> prizes;
  for (size_t i = 0; i < prizes.size(); ++i) {
    // Each amount is read with FieldToInt64 from back-to-back fields of kPrizeWidth bytes, then
    // gets the yen suffix.
    prizes[i] =
        std::to_string(FieldToInt64(horse, H::kPrize + i * H::kPrizeWidth, H::kPrizeWidth)) +
        std::string(words.prize_labels.At(kYen));
  }
  AddLabelledValues(doc, {{10, 18}, words.prize_labels, NameFont(), CellAlign::kRight}, prizes);
}

bool AddHorseNotes(PageDoc* doc, std::string_view horse) {
  // Notes are added only when the flag byte is '1'; otherwise nothing is added, and false tells
  // the caller so.
  if (FieldByte(horse, H::kNoteFlag) != '1') return false;
  const struct {
    size_t offset, width;
  } notes[] = {
      {H::kNote1, H::kNote1Width}, {H::kNote2, H::kNote2Width}, {H::kNote3, H::kNote3Width}};
  // Each of the three note fields is added as its own text line, whatever its content.
  for (const auto& note : notes) {
    AddPageText(doc, DisplayField(horse, note.offset, note.width), PageColour(kNoteColour),
                NoteFont());
  }
  return true;
}

}  // namespace ruv
