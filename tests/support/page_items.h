// Reading the items of a built page in tests (include as
// "support/page_items.h"): its tables in order and the text of a table cell.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer/engine/page_doc.h"

namespace test_support {

// The document's tables, in the order they were added.
inline std::vector<const ruv::PageTable*> PageTables(const ruv::PageDoc& doc) {
  std::vector<const ruv::PageTable*> tables;
  for (const ruv::PageRow& row : doc.rows) {
    for (const auto& item : row.items) {
      if (const auto* table = std::get_if<ruv::PageTable>(item.get())) tables.push_back(table);
    }
  }
  return tables;
}

// The text of a cell that must have been set; the test fails when it was not.
inline std::string SetCellText(const ruv::PageTable& table, int32_t row, int32_t col) {
  const ruv::PageTableCell& cell = table.Cell(row, col);
  EXPECT_TRUE(cell.used) << "cell " << row << "," << col;
  return cell.text;
}

}  // namespace test_support
