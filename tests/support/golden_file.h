// Golden-file checks for page dumps and other text results, shared by the
// test folders (include as "support/golden_file.h"). On a mismatch the actual
// text is written to RUV_ARTIFACT_DIR/golden/<file name> so it can be read
// and compared; with RUV_UPDATE_GOLDEN=1 in the environment the golden file
// itself is rewritten (review the change before committing it).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test_support {

inline std::string ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Compares `actual` with the golden file at `golden`.
inline ::testing::AssertionResult MatchesGoldenFile(const std::string& actual,
                                                    const std::filesystem::path& golden) {
  const char* update = std::getenv("RUV_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    WriteTextFile(golden, actual);
    return ::testing::AssertionSuccess();
  }
  if (std::filesystem::exists(golden) && ReadTextFile(golden) == actual) {
    return ::testing::AssertionSuccess();
  }
  const std::filesystem::path written =
      std::filesystem::path(RUV_ARTIFACT_DIR) / "golden" / golden.filename();
  WriteTextFile(written, actual);
  return ::testing::AssertionFailure()
         << (std::filesystem::exists(golden) ? "differs from " : "missing golden ") << golden
         << "; actual written to " << written << ":\n"
         << actual;
}

}  // namespace test_support
