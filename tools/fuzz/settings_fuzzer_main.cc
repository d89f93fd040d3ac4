// libFuzzer entry over RunSettingsInput (fuzz_qt_targets.h).
#include <QCoreApplication>
#include <QLoggingCategory>
#include <cstddef>
#include <cstdint>

#include "tools/fuzz/fuzz_qt_targets.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  new QCoreApplication(*argc, *argv);  // lives as long as the program
  // The listing reports every file it leaves out; at fuzzing speed that is
  // noise that slows the run down.
  QLoggingCategory::setFilterRules(QStringLiteral("pelmora.*=false"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ruv::fuzz::RunSettingsInput({data, size});
  return 0;
}
