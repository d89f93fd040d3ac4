// Replays the corpora of the Qt fuzz targets: the settings-file readers, and
// the notices painted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/gui_app.h"
#include "tools/fuzz/fuzz_qt_targets.h"

namespace ruv::fuzz {
namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::filesystem::path> Corpus(const char* target) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(RUV_SOURCE_DIR) / "tests/fuzz/data" / target))
    files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(FuzzCorpus, SettingsInputsRunCleanlyAndTheSeedsListFiles) {
  const auto files = Corpus("settings");
  ASSERT_GE(files.size(), 2u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const int listed = RunSettingsInput(ReadFile(file));
    if (file.filename().string().starts_with("seed_")) {
      EXPECT_GT(listed, 0);
    }
  }
}

TEST(FuzzCorpus, NoticeInputsPaintCleanly) {
  test_support::EnsureGuiApp();
  const auto files = Corpus("notice");
  ASSERT_GE(files.size(), 10u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    RunNoticePaintInput(ReadFile(file));
  }
}

}  // namespace
}  // namespace ruv::fuzz
