// Replays the stored fuzz corpus through the fuzz entry, so that every input
// that once found a fault (and the seeds) runs under the sanitizers in CI.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

TEST(NoticeFuzzCorpus, EveryInputRunsCleanly) {
  const std::filesystem::path corpus = std::filesystem::path(RUV_TEST_DATA_DIR) / "fuzz_corpus";
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
              0);
    ++replayed;
  }
  EXPECT_GT(replayed, 10);
}

}  // namespace
