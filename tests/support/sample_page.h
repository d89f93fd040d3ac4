// A small page holding every item kind a page builder makes: texts with and
// without links, a table with a span, a bar and a raised cell, a rule, a
// pedigree block with a two-line cell, and a grid of two rows whose second
// row holds a grid of its own. Shared by the dump and drawing tests
// (include as "support/sample_page.h").
#pragma once

#include <array>
#include <string>

#include "common/cp932.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"

namespace test_support {

inline ruv::PageDocPtr BuildSamplePage() {
  using namespace ruv;
  const auto Sjis = [](const char* utf8) { return cp932::FromUtf8(utf8); };
  PageFontHandle font = PageFont(1, 0, 0, 1);
  auto doc = NewPageDoc(PageColour(2), PageColour(3), PageColour(2));
  NewPageRow(doc.get());
  AddPageText(doc.get(), Sjis("■コメント"), PageColour(15), font);
  AddPageTextEx(doc.get(), Sjis("馬名"), PageColour(18), PageFont(0, 0, 1, 1), 2, "2019104567", "");
  NewPageRow(doc.get());
  const std::array<int32_t, 3> chars = {20, 12, 20};
  PageTable* table = NewPageTable(doc.get(), font, 2, chars);
  SetTableCell(doc.get(), table, nullptr, PageColour(18), PageColour(0), 0, 0, 0, kBorderFlat,
               Sjis("サンプルホース"), 4, "05202401010111");
  SetTableCell(doc.get(), table, nullptr, PageColour(18), PageColour(3), 1, 0, 1, kBorderFlat,
               "##50");
  SetTableCell(doc.get(), table, PageFont(1, 0, 1, 1), PageColour(19), PageColour(0), 2, 0, 2,
               kBorderRaised, "A&B \"q\"");
  SetTableCellSpan(doc.get(), table, nullptr, PageColour(18), PageColour(0), 2, 0, 1, 0,
                   kBorderFlat, Sjis("２０２４年３月９日"));
  NewPageRow(doc.get());
  AddPageRule(doc.get());
  NewPageRow(doc.get());
  PedigreeBlock3* block = NewPedigreeBlock3(doc.get(), font);
  SetPedigreeCell3(doc.get(), block, font, PageColour(19), PageColour(0), 0, Sjis("父\n1990"));
  SetPedigreeCell3(doc.get(), block, font, PageColour(19), PageColour(0), 1, Sjis("母"), 6, "dam");
  NewPageRow(doc.get());

  PageGrid* grid = NewPageGrid(doc.get());
  for (int j = 0; j < 2; ++j) {
    PageGridRow* row = AddGridRow(grid);
    for (int i = 0; i < 2 - j; ++i) {
      PageGridCell* cell = AddGridCell(row, PageColour(0), PageColour(3), PageColour(3));
      PageDoc* cd = GetGridCellDoc(cell);
      NewPageRow(cd);
      AddPageText(cd, std::to_string(j * 10 + i), PageColour(19), font, j == 0 ? 3 : 0, "cell");
      if (j == 1) {
        NewPageRow(cd);
        PageGrid* inner = NewPageGrid(cd);
        PageGridRow* inner_row = AddGridRow(inner);
        PageGridCell* inner_cell = AddGridCell(inner_row, 0xEEEEFF, 0, 0);
        NewPageRow(GetGridCellDoc(inner_cell));
        AddPageText(GetGridCellDoc(inner_cell), "in", 0x2A2A2A, font, 5, "inner");
        NewPageRow(GetGridCellDoc(inner_cell));
        EndGridCell(inner_cell);
        EndGridRow(inner_row);
        LayoutPageGrid(inner);
      }
      NewPageRow(cd);
      SetPageDocBackground(cd, 0xFFEEEE);
      EndGridCell(cell);
    }
    EndGridRow(row);
  }
  LayoutPageGrid(grid);
  NewPageRow(doc.get());
  return doc;
}

}  // namespace test_support
