// Pedigree blocks of page_layout.h: one column per generation, each cell as
// high as the two cells to its right together, laid out when the block is
// made. One table-driven layout serves both block sizes.
#include <algorithm>

#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/page/page_layout_internal.h"
#include "viewer/engine/records/fixed_width_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

// Block size: width = width_per_column * w + width_extra, height =
// height_per_line * h + height_extra, where (w, h) is the extent of twenty
// full-width characters.
struct PedigreeShape {
  int generations;
  int32_t width_per_column;
  int32_t width_extra;
  int32_t height_per_line;
  int32_t height_extra;
};

constexpr PedigreeShape kThreeGenerations = {3, 3, 20, 8, 50};
constexpr PedigreeShape kFiveGenerations = {5, 5, 36, 32, 190};

// Lays out a block at the margin of the current row; false before the first row.
bool LayOutPedigree(PageDoc* doc, PageFontHandle font, const PedigreeShape& shape,
                    PedigreeBlock& block) {
  PageRow* row = layout::CurrentRow(doc);
  if (row == nullptr) return false;
  static const TextTable twenty_wide{"漢漢漢漢漢漢漢漢漢漢漢漢漢漢漢漢漢漢漢漢"};
  const PageSize cell = MeasureText(doc, font, twenty_wide.At(0));
  const int32_t width = shape.width_per_column * cell.width + shape.width_extra;
  const int32_t height = shape.height_per_line * cell.height + shape.height_extra;
  block.font = font;
  block.rect = {doc->margin, doc->y, doc->margin + width, doc->y + height};

  // Generation g has 2^(g+1) cells, each as high as two cells of the next
  // generation and the gap between them.
  int32_t left = block.rect.left + kCellInset;
  for (int g = 0; g < shape.generations; ++g) {
    const int32_t cell_height =
        (1 << (shape.generations - 1 - g)) * (cell.height + kCellGap) - kCellGap;
    int32_t top = block.rect.top + kCellInset;
    for (int k = 0; k < (2 << g); ++k) {
      PedigreeCell& c = block.cells.emplace_back();
      c.rect = {left, top, left + cell.width, top + cell_height};
      top += cell_height + kCellGap;
    }
    left += cell.width + kCellGap;
  }

  row->x = std::max(row->x, width + 2 * doc->margin);
  row->height = std::max(row->height, height);
  layout::NoteReach(row, block.rect.bottom);
  return true;
}

template <typename Block>
Block* NewPedigreeBlock(PageDoc* doc, PageFontHandle font, const PedigreeShape& shape,
                        size_t text_max) {
  Block block;
  block.text_max = text_max;
  if (!LayOutPedigree(doc, font, shape, block)) return nullptr;
  return layout::AppendItem(layout::CurrentRow(doc), std::move(block));
}

int SetPedigreeCell(PageDoc* doc, PedigreeBlock* block, PageFontHandle font, ColourRef text_colour,
                    ColourRef background, int index, std::string_view text, int32_t link_kind,
                    std::string_view key1) {
  if (doc == nullptr || block == nullptr || index < 0 || size_t(index) >= block->cells.size()) {
    return 0;
  }
  PedigreeCell& cell = block->cells[size_t(index)];
  cell.font = font;
  cell.text_colour = text_colour;
  cell.background = background;
  cell.text = ruv::TruncateToBytes(layout::UpToNul(text), block->text_max);
  cell.link = layout::LinkFor(doc, link_kind, cell.text, key1, {}, cell.rect);
  return 1;
}

}  // namespace

PedigreeBlock3* NewPedigreeBlock3(PageDoc* doc, PageFontHandle font, size_t text_max) {
  return NewPedigreeBlock<PedigreeBlock3>(doc, font, kThreeGenerations, text_max);
}

PedigreeBlock5* NewPedigreeBlock5(PageDoc* doc, PageFontHandle font) {
  return NewPedigreeBlock<PedigreeBlock5>(doc, font, kFiveGenerations, kPedigreeTextMax);
}

int SetPedigreeCell3(PageDoc* doc, PedigreeBlock3* block, PageFontHandle font,
                     ColourRef text_colour, ColourRef background, int index, std::string_view text,
                     int32_t link_kind, std::string_view key1) {
  return SetPedigreeCell(doc, block, font, text_colour, background, index, text, link_kind, key1);
}

int SetPedigreeCell5(PageDoc* doc, PedigreeBlock5* block, PageFontHandle font,
                     ColourRef text_colour, ColourRef background, int index, std::string_view text,
                     int32_t link_kind, std::string_view key1) {
  return SetPedigreeCell(doc, block, font, text_colour, background, index, text, link_kind, key1);
}

}  // namespace ruv
