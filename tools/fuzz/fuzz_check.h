// A check for the fuzz targets that holds in every build: a broken promise
// stops the program, so that libFuzzer records the input as a crash and the
// replay tests fail on it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace ruv::fuzz {

[[noreturn]] inline void FailCheck(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace ruv::fuzz

#define RUV_FUZZ_CHECK(condition) \
  ((condition) ? (void)0 : ::ruv::fuzz::FailCheck(#condition, __FILE__, __LINE__))
