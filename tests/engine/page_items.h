// Finding the items of a built page in engine tests: its tables in the order
// they were added, and the text of a table cell that must have been set.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "viewer/engine/page_doc.h"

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

// The text of a cell; fails the test when the cell was never set.
inline std::string CellText(const ruv::PageTable& table, int32_t row, int32_t col) {
  const ruv::PageTableCell& cell = table.Cell(row, col);
  EXPECT_TRUE(cell.used) << "cell " << row << "," << col;
  return cell.text;
}

}  // namespace engine_test
