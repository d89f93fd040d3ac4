// Replays the stored fuzz corpora through the fuzz targets, so that the seeds
// and every input that once found a fault run under the sanitizers in CI.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/fuzz/fuzz_targets.h"
#include "tools/fuzz/notice_fuzz.h"

namespace ruv::fuzz {
namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The corpus files of a target, seeds first.
std::vector<std::filesystem::path> Corpus(const char* target) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(RUV_TEST_DATA_DIR) / target))
    files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

bool IsSeed(const std::filesystem::path& file) {
  return file.filename().string().starts_with("seed_");
}

// A failed check inside a target stops the program: the replay fails then.
TEST(FuzzCorpus, ArchiveInputsRunCleanlyAndTheSeedsLoad) {
  const auto files = Corpus("archive");
  ASSERT_GE(files.size(), 3u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const bool loaded = RunArchiveInput(ReadFile(file));
    if (IsSeed(file)) {
      EXPECT_TRUE(loaded);
    }
  }
}

TEST(FuzzCorpus, PageInputsRunCleanlyAndEverySeedBuildsItsPage) {
  std::vector<bool> kinds_seeded(kPageKindCount);
  for (const auto& file : Corpus("page")) {
    SCOPED_TRACE(file.filename().string());
    const std::vector<uint8_t> bytes = ReadFile(file);
    const bool built = RunPageInput(bytes);
    if (!IsSeed(file)) continue;
    EXPECT_TRUE(built);
    ASSERT_FALSE(bytes.empty());
    kinds_seeded[bytes[0] % kPageKindCount] = true;
  }
  for (size_t kind = 0; kind < kPageKindCount; ++kind)
    EXPECT_TRUE(kinds_seeded[kind]) << "no seed for page kind " << kind;
}

TEST(FuzzCorpus, NoticeInputsRunCleanly) {
  const auto files = Corpus("notice");
  ASSERT_GE(files.size(), 10u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    RunNoticeInput(ReadFile(file));
  }
}

// The input layout the seeds are written in is the one the target reads.
TEST(PageInput, BlocksAndIndexesReachTheBuilder) {
  const std::string record(100, ' ');
  // The race record index past the first block: no record, no page.
  EXPECT_FALSE(RunPageInput([&] {
    const std::string bytes = PageInputBytes(PageKind::kHorse, 1, 0, 0, record);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }()));
  // The whole block as a (short) record: a page of blanks.
  const std::string whole = PageInputBytes(PageKind::kHorse, 255, 0, 0, record);
  EXPECT_TRUE(RunPageInput(std::vector<uint8_t>(whole.begin(), whole.end())));
  EXPECT_FALSE(RunPageInput({}));
}

}  // namespace
}  // namespace ruv::fuzz
