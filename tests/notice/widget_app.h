// A QApplication for the notice tests (the scroll box is a widget). Call
// EnsureWidgetApp() first in every test that touches Qt; tests run with
// QT_QPA_PLATFORM=offscreen.
#pragma once

#include <QApplication>

namespace notice_test {

inline void EnsureWidgetApp() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "notice_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);  // lives until the program ends
  (void)app;
}

}  // namespace notice_test
