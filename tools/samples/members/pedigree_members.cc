// The pedigree members: ruv_ket.rn3 (three generations) and ruv_ket5.rn3
// (five generations), one record per horse that runs, in the horse member's
// order.
#include "tools/samples/members/member_encoders.h"

namespace samples {
namespace {

// Cells 0 and 1 use the full parent block. The cells after them, up to kThreeGenerationCells, use
// the shorter ancestor block.
constexpr int kParentCells = 2;
// Horse marks of the horse record that the five-generation title shows.
constexpr int kForeignBredMark = 6;

// Indexes past the end of the horse's list yield a default Ancestor. A short list still fills
// every cell, with defaulted values. The static keeps the returned reference valid.
const Ancestor& Cell(const Horse& h, int index) {
  static const Ancestor kNone;
  return size_t(index) < h.ancestors.size() ? h.ancestors[size_t(index)] : kNone;
}

std::string PedigreeRecord(const Horse& h) {
  using namespace pedigree;
  RecordBuffer record(kSize);
  record.Raw(kId, h.id);
  record.Text(kName, h.name);
  for (int p = 0; p < kParentCells; ++p) {
    const Ancestor& a = Cell(h, p);
    // The sire's block starts at 37 and the dam's at 121, so Within puts the dam's name at 121 + 8
    // = 129.
    const int base = kParent + kParentSize * p;
    record.Byte(Within(base, kParentOrigin), a.origin);
    record.Text(Within(base, kParentName), a.name);
    record.Text(Within(base, kParentSecondName), a.second_name);
    // A year or coat of 0 leaves its field blank.
    record.DigitsOrBlank(Within(base, kParentYear), a.year);
    record.DigitsOrBlank(Within(base, kParentCoat), a.coat);
  }
  for (int index = kParentCells; index < kThreeGenerationCells; ++index) {
    const Ancestor& a = Cell(h, index);
    // Cell 2 starts at 205 and cell 3 at 247.
    const int base = kAncestor + kAncestorSize * (index - kParentCells);
    record.Byte(Within(base, kAncestorOrigin), a.origin);
    record.Text(Within(base, kAncestorName), a.name);
  }
  return record.Take();
}

// Codes other than '0', '1' and '2' give an empty text, and Text then leaves the field all blanks.
std::string_view SexText(char sex) {
  switch (sex) {
    case '0':
      return "牡";
    case '1':
      return "牝";
    case '2':
      return "ｾﾝ";
    default:
      return "";
  }
}

std::string Pedigree5Record(const Horse& h) {
  using namespace pedigree5;
  RecordBuffer record(kSize);
  record.Raw(kId, h.id);
  record.Text(kName, h.name);
  record.Text(kSex, SexText(h.sex));
  // Only mark 6 is shown. Every other mark leaves the field blank.
  if (h.mark == kForeignBredMark) record.Text(kMark, "外");
  for (int index = 0; index < kThreeGenerationCells; ++index) {
    const Ancestor& a = Cell(h, index);
    // Cell 0 starts at 57 and cell 1 at 155.
    const int base = kNear + kNearSize * index;
    record.Text(Within(base, kNearName), a.name);
    record.Text(Within(base, kNearSecondName), a.second_name);
    record.DigitsOrBlank(Within(base, kNearYear), a.year);
    record.DigitsOrBlank(Within(base, kNearCoat), a.coat);
    record.Text(Within(base, kNearNote), a.note);
  }
  for (int index = kThreeGenerationCells; index < kPedigreeCells; ++index) {
    const Ancestor& a = Cell(h, index);
    // The first far cell starts at 1429 and the next at 1479.
    const int base = kFar + kFarSize * (index - kThreeGenerationCells);
    record.Text(Within(base, kFarName), a.name);
    record.Text(Within(base, kFarNote), a.note);
  }
  return record.Take();
}

}  // namespace

std::string EncodePedigrees(const RaceDays& days) {
  std::string bytes;
  // The records are joined without separators, one per horse in days.horses order. With no horses
  // the result is empty.
  for (const Horse& h : days.horses) bytes += PedigreeRecord(h);
  return bytes;
}

std::string EncodePedigrees5(const RaceDays& days) {
  std::string bytes;
  for (const Horse& h : days.horses) bytes += Pedigree5Record(h);
  return bytes;
}

}  // namespace samples
