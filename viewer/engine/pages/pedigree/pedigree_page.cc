// The three- and five-generation pedigree pages.
#include "viewer/engine/pages/pedigree/pedigree_page.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/pedigree/pedigree_fields.h"
#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

using P = PedFields;
using P5 = Ped5Fields;

// The trailer colour is the colour of the single blank that EndTree writes under a tree.
constexpr PageColourName kTextColour = PageColourName::kDarkGrey,
                         kTitleBackground = PageColourName::kWhite,
                         kTrailerColour = PageColourName::kWhite;
// Tree cells alternate between these two backgrounds by the parity of the cell index (see
// PedigreeCellBackground).
constexpr ColourRef kSireBackground = 0xFFEEEE, kDamBackground = 0xEEEEFF;
// Title widths in characters: the three-generation title is the name alone; the five-generation
// title is the name, then the second and third title fields.
constexpr std::array<int32_t, 1> kPedTitleColumns = {30};
constexpr std::array<int32_t, 3> kPed5TitleColumns = {30, 4, 10};

PageFontHandle TitleFont() { return PageFont(1, 0, 0, 2); }
PageFontHandle BlockFont() { return PageFont(1, 0, 0, 1); }
// The title font serves the title table, the block font the tree block, and the cell font the tree
// cells and the trailer line.
PageFontHandle CellFont() { return PageFont(0, 0, 0, 1); }

bool ImportedOrigin(char origin) { return origin == '3' || origin == '5'; }

// `name` with "*" after it for an imported horse.
std::string Marked(std::string name, bool imported) {
  // Taken by value so the mark is appended to the caller's copy and the result returned.
  if (imported) name += '*';
  return name;
}

std::string CoatText(std::string_view record, size_t offset, size_t width) {
  // The coat field is read as a number and turned into its name through the coat code table.
  return std::string(CoatColourName(FieldToInt(record, offset, width)));
}

// "(note)" of a 3-byte note; nothing when its first byte is blank.
std::string NoteText(std::string_view record, size_t offset) {
  // Only the first byte is tested; when it is not blank, all 3 bytes are shown through
  // DisplayField.
  if (FieldByte(record, offset) == ' ') return {};
  return '(' + DisplayField(record, offset, P5::kNoteWidth) + ')';
}

// The title cells of a page: one table row on a new page row.
PageTable* AddTitle(PageDoc* doc, std::span<const int32_t> columns,
                    std::span<const std::string> texts) {
  // The title always starts a fresh page row.
  NewPageRow(doc);
  PageTable* table = NewPageTable(doc, TitleFont(), 1, columns);
  for (size_t col = 0; col < texts.size(); ++col) {
    SetTableCell(doc, table, TitleFont(), PageColour(kTextColour), PageColour(kTitleBackground),
                 int32_t(col), 0, int32_t(CellAlign::kLeft), kBorderFlat, texts[col]);
  }
  return table;
}

// The empty line below a tree, and the row that closes the page.
void EndTree(PageDoc* doc) {
  // The row holding the blank line is opened and then closed by the second NewPageRow.
  NewPageRow(doc);
  AddPageText(doc, " ", PageColour(kTrailerColour), CellFont());
  NewPageRow(doc);
}

// The second name of a parent: marked as the first, unless it is empty.
std::string SecondName(std::string_view record, size_t block, bool imported) {
  const std::string name = DisplayField(record, block + P::kParentSecondName, P::kParentNameWidth);
  // An empty second name stays empty rather than becoming a lone "*".
  return Marked(name, imported && !name.empty());
}

std::string ParentText(std::string_view record, size_t block) {
  static const std::string line_feed = "\n";
  // One origin byte marks both names of the parent.
  const bool imported = ImportedOrigin(FieldByte(record, block + P::kParentOrigin));
  // Three lines: the marked name, the marked second name, then the year and the coat name
  // separated by a blank.
  return Marked(DisplayField(record, block + P::kParentName, P::kParentNameWidth), imported) +
         line_feed + SecondName(record, block, imported) + line_feed +
         DisplayField(record, block + P::kParentYear, P::kParentYearWidth) + ' ' +
         CoatText(record, block + P::kParentCoat, P::kParentCoatWidth);
}

std::string AncestorText(std::string_view record, size_t block) {
  return Marked(DisplayField(record, block + P::kAncestorName, P::kAncestorNameWidth),
                ImportedOrigin(FieldByte(record, block + P::kAncestorOrigin)));
}

std::string NearAncestorText(std::string_view record, size_t block) {
  // The third line starts with a full-width blank, and here the coat comes before the year, unlike
  // the parent text.
  static const TextTable full_width_blank{"　"};
  return DisplayField(record, block + P5::kNearName, P5::kNearNameWidth) +
         NoteText(record, block + P5::kNearNote) + '\n' +
         DisplayField(record, block + P5::kNearSecondName, P5::kNearNameWidth) + '\n' +
         std::string(full_width_blank.At(0)) +
         CoatText(record, block + P5::kNearCoat, P5::kNearCoatWidth) + ' ' +
         DisplayField(record, block + P5::kNearYear, P5::kNearYearWidth);
}

// A single line: the name and its note in brackets, if any.
std::string FarAncestorText(std::string_view record, size_t block) {
  return DisplayField(record, block + P5::kFarName, P5::kFarNameWidth) +
         NoteText(record, block + P5::kFarNote);
}

// A pedigree page: the title row, then the tree of `cells` by index, each
// cell coloured by its parity, then an empty line.
template <typename Block, typename NewBlock>
PageDocPtr BuildPedigreePage(std::span<const int32_t> title_columns,
                             std::span<const std::string> title, NewBlock new_block,
                             int (*set_cell)(PageDoc*, Block*, PageFontHandle, ColourRef, ColourRef,
                                             int, std::string_view, int32_t, std::string_view),
                             const std::vector<std::string>& cells) {
  PageDocPtr doc = NewStandardPageDoc();
  if (!doc) return nullptr;
  AddTitle(doc.get(), title_columns, title);
  // A new row, so the tree starts below the title.
  NewPageRow(doc.get());
  // The block comes from the caller's factory, which lets the three-generation page carry its text
  // limit in.
  Block* block = new_block(doc.get(), BlockFont());
  for (size_t index = 0; index < cells.size(); ++index) {
    // The cell index picks both the place in the tree and the background: even indices take the
    // sire colour, odd ones the dam colour.
    set_cell(doc.get(), block, CellFont(), PageColour(kTextColour),
             PedigreeCellBackground(int(index)), int(index), cells[index], 0, {});
  }
  EndTree(doc.get());
  return doc;
}

}  // namespace

// Index 0 gives kSireBackground, 1 gives kDamBackground, 2 gives kSireBackground again.
ColourRef PedigreeCellBackground(int index) {
  return index % 2 == 0 ? kSireBackground : kDamBackground;
}

PageDocPtr BuildPedPage(std::string_view record) {
  return BuildPedPageWithCellLimit(record, kPedigreeTextMax);
}

PageDocPtr BuildPedPageWithCellLimit(std::string_view record, size_t text_max) {
  // Only an empty record is refused here.
  if (record.empty()) return nullptr;
  const std::string title[] = {DisplayField(record, P::kName, P::kNameWidth)};
  std::vector<std::string> cells;
  // The two parent blocks sit at 37 and 121; their end at 205 is where the ancestor blocks start,
  // so the cells run 0-1 for the parents and 2-13 for the 12 ancestors.
  for (size_t p = 0; p < P::kParentCount; ++p) {
    cells.push_back(ParentText(record, P::kParent + p * P::kParentSize));
  }
  for (size_t g = 0; g < P::kAncestorCount; ++g) {
    cells.push_back(AncestorText(record, P::kAncestor + g * P::kAncestorSize));
  }
  // Binds text_max so the factory has the two-argument form that BuildPedigreePage calls.
  const auto new_block = [text_max](PageDoc* doc, PageFontHandle font) {
    return NewPedigreeBlock3(doc, font, text_max);
  };
  return BuildPedigreePage<PedigreeBlock3>(kPedTitleColumns, title, new_block, SetPedigreeCell3,
                                           cells);
}

PageDocPtr BuildPed5Page(std::string_view record) {
  if (record.empty()) return nullptr;
  // A blank first byte leaves the second title cell empty; the third title field is shown whatever
  // it holds.
  const std::string second = FieldByte(record, P5::kTitleSecond) == ' '
                                 ? std::string()
                                 : DisplayField(record, P5::kTitleSecond, P5::kTitleWidth);
  const std::string title[] = {DisplayField(record, P5::kName, P5::kNameWidth), second,
                               DisplayField(record, P5::kTitleThird, P5::kTitleWidth)};
  std::vector<std::string> cells;
  // The near blocks (57 + 98k) end at 1429, where the far blocks start: cells 0-13 are near and
  // cells 14-61 are far, the last far block ending at 3829.
  for (size_t k = 0; k < P5::kNearCount; ++k) {
    cells.push_back(NearAncestorText(record, P5::kNear + k * P5::kNearSize));
  }
  for (size_t m = 0; m < P5::kFarCount; ++m) {
    cells.push_back(FarAncestorText(record, P5::kFar + m * P5::kFarSize));
  }
  return BuildPedigreePage<PedigreeBlock5>(kPed5TitleColumns, title, NewPedigreeBlock5,
                                           SetPedigreeCell5, cells);
}

}  // namespace ruv
