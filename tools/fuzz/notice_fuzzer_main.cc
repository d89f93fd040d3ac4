// libFuzzer entry over RunNoticePaintInput (fuzz_qt_targets.h): the notice
// parsed, laid out, swept with the mouse and painted.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

#include "tools/fuzz/fuzz_qt_targets.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(*argc, *argv);  // lives as long as the program
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ruv::fuzz::RunNoticePaintInput({data, size});
  return 0;
}
