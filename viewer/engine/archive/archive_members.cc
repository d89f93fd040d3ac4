// Listing and ordering an archive's data members: the first pass of a load,
// which reads headers only.
#include <algorithm>
#include <utility>

#include "common/ascii_case.h"
#include "viewer/engine/archive/data_archive.h"
#include "viewer/engine/archive/lha_archive_reader.h"

namespace ruv {

bool HasArchiveSuffix(std::string_view path) { return ascii::EndsWithIgnoringCase(path, ".lzh"); }

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

int ListArchiveMembers(const FormatProfile& profile, const std::filesystem::path& archive,
                       std::vector<MemberSlot>* slots, DeclaredSizes* declared) {
  slots->clear();
  if (declared != nullptr) *declared = DeclaredSizes{};
  LhaArchiveReader reader;
  if (!reader.Open(archive)) return -1;
  if (declared != nullptr) declared->file = reader.file_size();
  LhaMember member;
  for (int index = 0; reader.NextMember(&member); ++index) {
    if (declared != nullptr) declared->AddMember(member.size);
    if (slots->size() < MAX_ARCHIVE_MEMBERS && IsDataMemberName(profile, member.name))
      slots->push_back(MemberSlot{std::move(member.name), index, 0, member.size});
  }
  return int(slots->size());
}

bool WithinDeclaredBounds(const DeclaredSizes& declared, const ArchiveLoadOptions& options) {
  if (declared.members > options.max_total_size) return false;
  // members <= ratio * file, without the product overflowing.
  const uint64_t per_byte = kMaxDeclaredPerArchiveByte;
  const uint64_t file_needed =
      declared.members / per_byte + (declared.members % per_byte != 0 ? 1 : 0);
  return file_needed <= declared.file;
}

int SortMembersByType(const FormatProfile& profile, std::span<MemberSlot> slots) {
  for (MemberSlot& slot : slots) slot.type = DataTypeOfMember(profile, slot.name);
  // A plain exchange sort, not a stable one: among members of equal type the
  // viewer has always kept the order this leaves, and the last one wins.
  const size_t n = slots.size();
  for (size_t i = 0; i + 1 < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (slots[i].type > slots[j].type) std::swap(slots[i], slots[j]);
  return int(n);
}

}  // namespace ruv
