// Finding the items of a built page in engine tests: its tables, grid, texts
// and rules in the order they were added, the text of a table cell that must
// have been set, and whether a table row was left empty.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "viewer/engine/page/page_doc.h"

namespace engine_test {

inline std::vector<const ruv::PageTable*> PageTables(const ruv::PageDoc& doc) {
  std::vector<const ruv::PageTable*> tables;
  for (const ruv::PageRow& row : doc.rows) {
    for (const auto& item : row.items) {
      if (const auto* table = std::get_if<ruv::PageTable>(item.get())) tables.push_back(table);
    }
  }
  return tables;
}

// The first grid of the page; nullptr when it has none.
inline const ruv::PageGrid* FirstPageGrid(const ruv::PageDoc& doc) {
  for (const ruv::PageRow& row : doc.rows) {
    for (const auto& item : row.items) {
      if (const auto* grid = std::get_if<ruv::PageGrid>(item.get())) return grid;
    }
  }
  return nullptr;
}

inline std::vector<std::string> PageTexts(const ruv::PageDoc& doc) {
  std::vector<std::string> texts;
  for (const ruv::PageRow& row : doc.rows) {
    for (const auto& item : row.items) {
      if (const auto* text = std::get_if<ruv::PageText>(item.get())) texts.push_back(text->text);
    }
  }
  return texts;
}

inline int PageRuleCount(const ruv::PageDoc& doc) {
  int rules = 0;
  for (const ruv::PageRow& row : doc.rows) {
    for (const auto& item : row.items) rules += std::holds_alternative<ruv::PageRule>(*item);
  }
  return rules;
}

// The tables whose cell (0, 0) reads `title`, in page order.
inline std::vector<const ruv::PageTable*> PageTablesTitled(const ruv::PageDoc& doc,
                                                           std::string_view title) {
  std::vector<const ruv::PageTable*> found;
  for (const ruv::PageTable* table : PageTables(doc)) {
    if (table->rows > 0 && table->cols > 0 && table->Cell(0, 0).used &&
        table->Cell(0, 0).text == title) {
      found.push_back(table);
    }
  }
  return found;
}

// The text of a cell; fails the test when the cell was never set.
inline std::string CellText(const ruv::PageTable& table, int32_t row, int32_t col) {
  const ruv::PageTableCell& cell = table.Cell(row, col);
  EXPECT_TRUE(cell.used) << "cell " << row << "," << col;
  return cell.text;
}

inline bool RowIsEmpty(const ruv::PageTable& table, int32_t row) {
  for (int32_t col = 0; col < table.cols; ++col) {
    if (table.Cell(row, col).used) return false;
  }
  return true;
}

}  // namespace engine_test
