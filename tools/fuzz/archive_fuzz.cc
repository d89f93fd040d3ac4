// The archive loader under fuzzing: the input is written to a temporary
// ".lzh" file and loaded as the viewers load it.
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/fuzz/fuzz_check.h"
#include "tools/fuzz/fuzz_targets.h"
#include "viewer/engine/archive/data_archive.h"
#include "viewer/engine/archive/rn3_data_types.h"
#include "viewer/second/rn2_data_types.h"

namespace ruv::fuzz {
namespace {

// One file per process, so parallel fuzzing jobs do not share it.
const std::filesystem::path& ArchivePath() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("ruv_archive_fuzz_" + std::to_string(::getpid()) + ".lzh");
  return path;
}

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

bool IsEmpty(const ArchiveEntry& entry) { return entry.type == 0 && !entry.data; }

// True when the load found data members. file_size: the archive's size.
bool LoadAndCheck(const FormatProfile& profile, const std::string& path, size_t file_size,
                  const ArchiveLoadOptions& options) {
  const size_t before = BlockBytesInUse();
  std::array<ArchiveEntry, MAX_ARCHIVE_ENTRIES> entries;
  // Entries that hold something beforehand: the load must clear them.
  entries.front() = ArchiveEntry{1, CountedBlock::Allocate(1, 7)};
  entries.back() = ArchiveEntry{2, CountedBlock::Allocate(1, 3)};

  const int n = LoadDataArchive(profile, path, entries, options);
  RUV_FUZZ_CHECK(n <= MAX_ARCHIVE_ENTRIES);
  if (n <= 0) {
    RUV_FUZZ_CHECK(n >= kLoadReadFailed);
    for (const ArchiveEntry& entry : entries) RUV_FUZZ_CHECK(IsEmpty(entry));
    RUV_FUZZ_CHECK(BlockBytesInUse() == before);
    return n != kLoadNoDataMembers;
  }
  uint64_t total = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const ArchiveEntry& entry = entries[i];
    if (i >= size_t(n)) {
      RUV_FUZZ_CHECK(IsEmpty(entry));
      continue;
    }
    if (!entry.data) continue;
    RUV_FUZZ_CHECK(entry.type > 0 && size_t(entry.type) < profile.record_sizes.size());
    RUV_FUZZ_CHECK(entry.data.elem_size() == 1);
    RUV_FUZZ_CHECK(entry.data.count() <= options.max_member_size);
    total += entry.data.count();
  }
  RUV_FUZZ_CHECK(total <= options.max_total_size);
  RUV_FUZZ_CHECK(total <= kMaxDeclaredPerArchiveByte * file_size);
  for (ArchiveEntry& entry : entries) entry = ArchiveEntry{};
  RUV_FUZZ_CHECK(BlockBytesInUse() == before);
  return true;
}

}  // namespace

bool RunArchiveInput(FuzzInput input) {
  const std::filesystem::path& file = ArchivePath();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(input.data()), std::streamsize(input.size()));
    RUV_FUZZ_CHECK(out.good());
  }
  const std::string path = Utf8(file);
  ArchiveLoadOptions small;
  small.max_member_size = 600;
  small.max_total_size = 2000;
  ArchiveLoadOptions roomy;
  roomy.max_member_size = 1u << 20;
  roomy.max_total_size = 4u << 20;
  // The viewer's own limits: what the file's size allows bounds the work.
  ArchiveLoadOptions viewer;
  bool found = false;
  for (const FormatProfile* profile : {&Rn3Profile(), &Rn2Profile()}) {
    for (const ArchiveLoadOptions* options : {&small, &roomy, &viewer})
      found = LoadAndCheck(*profile, path, input.size(), *options) || found;
  }
  std::filesystem::remove(file);
  return found;
}

}  // namespace ruv::fuzz
