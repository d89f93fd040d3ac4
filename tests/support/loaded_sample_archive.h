// A generated sample archive written to a file of the running test's own
// (ctest runs tests side by side) and read back through the viewer's loader
// with a format profile (include as "support/loaded_sample_archive.h").
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/samples/sample_archive.h"
#include "viewer/engine/archive/data_archive.h"

namespace ruv::testing_support {

// A file under the build's artifact folder named after the running test and
// its suite.
inline std::string TestArtifactPath(const std::string& prefix) {
  std::filesystem::create_directories(RUV_ARTIFACT_DIR);
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return std::string(RUV_ARTIFACT_DIR) + "/" + prefix + name + ".lzh";
}

class LoadedSampleArchive {
 public:
  LoadedSampleArchive(const FormatProfile& profile, const std::vector<samples::MemberFile>& members)
      : path_(TestArtifactPath("sample_")) {
    const std::string archive = samples::ArchiveOf(members);
    std::ofstream(path_, std::ios::binary).write(archive.data(), std::streamsize(archive.size()));
    count_ = LoadDataArchive(profile, path_, entries_);
  }
  ~LoadedSampleArchive() { std::filesystem::remove(path_); }
  LoadedSampleArchive(const LoadedSampleArchive&) = delete;
  LoadedSampleArchive& operator=(const LoadedSampleArchive&) = delete;

  int count() const { return count_; }
  const ArchiveEntry& entry(size_t i) const { return entries_[i]; }

  // The loaded bytes of a member type, empty when it did not load.
  std::string Loaded(DataType type) const {
    for (const ArchiveEntry& entry : entries_) {
      if (entry.type == type && entry.data) {
        return std::string(entry.data.bytes(), entry.data.count());
      }
    }
    return {};
  }

 private:
  std::string path_;
  int count_ = 0;
  ArchiveEntry entries_[MAX_ARCHIVE_ENTRIES];
};

}  // namespace ruv::testing_support
