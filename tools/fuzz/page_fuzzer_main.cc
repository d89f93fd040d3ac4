// libFuzzer entry over RunPageInput (fuzz_targets.h).
#include <cstddef>
#include <cstdint>

#include "tools/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ruv::fuzz::RunPageInput({data, size});
  return 0;
}
