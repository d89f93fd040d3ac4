// What a user does to the windows under test, as the events Qt gets from the
// mouse: a click on a row of a list, a pick from a menu of the menu bar or
// from a window's system menu, a click or double click on a window's caption.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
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

// Clicks `item` (its whole text) of `menu` once it has popped up; the menu
// closes.
inline void ClickMenuItem(QMenu* menu, const QString& item) {
  ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
  QAction* target = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == item) target = action;
  }
  ASSERT_NE(target, nullptr) << qPrintable(item);
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(target).center());
  ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
}

// Picks `item` of the menu bar's popup `title` with the mouse: a click on
// the title opens the popup, a click on the item runs it.
inline void PickMenuItem(QMenuBar* bar, const QString& title, const QString& item) {
  QMenu* menu = nullptr;
  for (QAction* action : bar->actions()) {
    if (action->text() == title) menu = action->menu();
  }
  ASSERT_NE(menu, nullptr) << qPrintable(title);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                    bar->actionGeometry(menu->menuAction()).center());
  ClickMenuItem(menu, item);
}

// The middle of a window's caption, clear of its buttons at the right.
inline QPoint CaptionPoint(const QMdiSubWindow* window) {
  return QPoint(window->width() / 3, window->contentsMargins().top() / 2);
}

// The window system makes the window clicked into the active one. The
// offscreen platform does not, and leaves a popup that has closed active.
inline void ActivateWindowOf(QWidget* widget) {
  QWidget* window = widget->window();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
}

// A click on the caption: the window comes to the front and becomes active.
inline void ClickCaption(QMdiSubWindow* window) {
  ActivateWindowOf(window);
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, CaptionPoint(window));
}

// A double click on the caption: a normal window is maximised.
inline void DoubleClickCaption(QMdiSubWindow* window) {
  ActivateWindowOf(window);
  QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, CaptionPoint(window));
}

// Picks `item` of the window's system menu with the mouse.
inline void PickSystemMenuItem(QMdiSubWindow* window, const QString& item) {
  ASSERT_NE(window->systemMenu(), nullptr);
  window->showSystemMenu();
  ClickMenuItem(window->systemMenu(), item);
}

}  // namespace viewer::testing
