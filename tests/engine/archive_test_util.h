// Helpers for the archive tests: a scratch folder per test, and archives
// written into it by the fixture writer.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tools/lha/lha_writer.h"
#include "viewer/engine/archive/data_archive.h"

namespace ruv::testing_util {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class ScratchDir {
 public:
  ScratchDir() {
    static std::atomic<int> serial{0};
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "ruv_" + std::string(test ? test->name() : "test") + "_" +
                       std::to_string(::getpid()) + "_" + std::to_string(serial++);
    for (char& c : name) c = c == '/' ? '_' : c;  // parameterised tests are named "Case/0"
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes bytes to a file in this folder; returns its path as a UTF-8 string.
  std::string Write(const std::string& file_name, const std::string& bytes) const {
    const std::filesystem::path file = path_ / PathFromUtf8(file_name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    EXPECT_TRUE(out.good()) << file;
    const std::u8string utf8 = file.u8string();
    return std::string(utf8.begin(), utf8.end());
  }

 private:
  std::filesystem::path path_;
};

inline lha::Member StoredMember(std::string name, std::string data, int header_level = 2) {
  lha::Member m;
  m.name = std::move(name);
  m.data = std::move(data);
  m.header_level = header_level;
  return m;
}

// One entry as the tests compare it: its type and its bytes ("-" for no block).
using Slot = std::pair<DataType, std::string>;

// The first n entries as slots.
inline std::vector<Slot> SlotsOf(std::span<const ArchiveEntry> entries, int n) {
  std::vector<Slot> out;
  for (int i = 0; i < n && size_t(i) < entries.size(); ++i) {
    const ArchiveEntry& e = entries[size_t(i)];
    out.emplace_back(e.type, e.data ? std::string(e.data.bytes(), e.data.count()) : "-");
  }
  return out;
}

}  // namespace ruv::testing_util
