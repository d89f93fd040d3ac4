// What a user does to the windows under test, as the events Qt gets from the
// mouse: a click on a row of a list.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>

namespace viewer::testing {

// A left click in the middle of row `row` of `list`; the list must be shown
// with that row in view.
inline void ClickListRow(QTreeWidget* list, int row) {
  ASSERT_GE(row, 0);
  ASSERT_LT(row, list->topLevelItemCount());
  const QRect rect = list->visualItemRect(list->topLevelItem(row));
  ASSERT_TRUE(list->viewport()->rect().contains(rect.center())) << "row " << row << " in view";
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

}  // namespace viewer::testing
