// A QGuiApplication for test programs that link gtest_main: fonts, metrics
// and painting need one. Call EnsureGuiApp() at the start of every test (or
// fixture) that touches them; the application lives until the program ends.
// Tests run with QT_QPA_PLATFORM=offscreen.
#pragma once

#include <QGuiApplication>

namespace test_support {

inline void EnsureGuiApp() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // never deleted: see above
  (void)app;
}

}  // namespace test_support
