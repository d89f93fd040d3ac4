// The generator's year-long sample archive, which the loading benchmarks
// share: named by $RUV_BENCH_LARGE_ARCHIVE, or written beside the benchmark
// program on its first run and kept there.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/samples/sample_archive.h"

namespace bench_support {

// The archive's path; `program` is the benchmark's argv[0].
inline std::string FindOrMakeLargeArchive(const char* program) {
  if (const char* env = std::getenv("RUV_BENCH_LARGE_ARCHIVE")) return env;
  const auto path = std::filesystem::absolute(program).parent_path() / "large.lzh";
  if (!std::filesystem::exists(path)) {
    std::printf("writing the year-long sample archive to %s\n", path.c_str());
    std::ofstream(path, std::ios::binary)
        << samples::BuildSampleArchive(samples::Preset::kLarge, samples::kDefaultSeed);
  }
  return path.string();
}

}  // namespace bench_support
