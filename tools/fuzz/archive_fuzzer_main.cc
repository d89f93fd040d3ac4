// libFuzzer entry over RunArchiveInput (fuzz_targets.h).
#include <cstddef>
#include <cstdint>

#include "tools/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ruv::fuzz::RunArchiveInput({data, size});
  return 0;
}
