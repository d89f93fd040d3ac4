// LoadDataArchive: list and order the data members, weigh what all members
// declare, decide which member fills which entry, then walk the archive once
// more decoding every member: data members into their blocks, the rest to
// nothing, so that damage anywhere in the archive fails the load as an
// unpacking error would.
#include "viewer/engine/archive/data_archive.h"

#include <algorithm>

#include "viewer/engine/archive/lha_archive_reader.h"

namespace ruv {
namespace {

// Where one listed member's bytes go.
struct PlannedRead {
  int entry = -1;  // -1: the member is checked, not kept
  DataType type = 0;
};

// Indexed by the member's position in the archive. Of several members of one
// type, only the last in sorted order is read; the others' entries stay empty.
std::vector<PlannedRead> PlanReads(std::span<const MemberSlot> sorted) {
  std::vector<PlannedRead> plan;
  for (size_t i = 0; i < sorted.size(); ++i) {
    const MemberSlot& slot = sorted[i];
    if (slot.type <= 0) continue;
    const bool later_duplicate =
        std::any_of(sorted.begin() + i + 1, sorted.end(),
                    [&](const MemberSlot& other) { return other.type == slot.type; });
    if (later_duplicate) continue;
    if (plan.size() <= size_t(slot.archive_index)) plan.resize(size_t(slot.archive_index) + 1);
    plan[size_t(slot.archive_index)] = PlannedRead{int(i), slot.type};
  }
  return plan;
}

enum class BlockRead { kRead, kDamaged, kCannotHold };

// Decodes the current member into a new block of its declared size, which is
// checked against the limit before anything is allocated.
BlockRead ReadMemberBlock(LhaArchiveReader& reader, const LhaMember& member,
                          const ArchiveLoadOptions& options, CountedBlock* block) {
  if (member.size > options.max_member_size || member.size > kMaxBlockDataSize)
    return BlockRead::kCannotHold;
  *block = CountedBlock::Allocate(1, int(member.size));
  if (!*block) return BlockRead::kCannotHold;
  if (reader.ReadInto(std::span<char>(block->bytes(), size_t(member.size))) != MemberStatus::kOk) {
    block->reset();
    return BlockRead::kDamaged;
  }
  return BlockRead::kRead;
}

// The second pass. Returns 0, kLoadDamaged or kLoadReadFailed; damage found
// anywhere outranks a member that could not be held.
int DecodeMembers(const FormatProfile& profile, const std::filesystem::path& archive,
                  const std::vector<PlannedRead>& plan, const ArchiveLoadOptions& options,
                  std::span<ArchiveEntry, MAX_ARCHIVE_ENTRIES> entries) {
  LhaArchiveReader reader;
  if (!reader.Open(archive)) return kLoadReadFailed;
  const auto planned = size_t(
      std::count_if(plan.begin(), plan.end(), [](const PlannedRead& r) { return r.entry >= 0; }));
  size_t read = 0;
  bool read_failed = false;
  // The listing weighed what every member declares already; this guards a
  // file that changed between the two passes.
  DeclaredSizes declared{0, reader.file_size()};
  LhaMember member;
  for (size_t index = 0; reader.NextMember(&member); ++index) {
    declared.AddMember(member.size);
    if (!WithinDeclaredBounds(declared, options)) return kLoadReadFailed;
    const PlannedRead wanted = index < plan.size() ? plan[index] : PlannedRead{};
    if (wanted.entry < 0) {
      // Not kept: checked when it can be decoded within the size limit.
      if (member.size <= options.max_member_size && reader.Verify() != MemberStatus::kOk)
        return kLoadDamaged;
      continue;
    }
    // The file must still hold what the listing saw.
    if (DataTypeOfMember(profile, member.name) != wanted.type) return kLoadReadFailed;
    CountedBlock block;
    const BlockRead result = ReadMemberBlock(reader, member, options, &block);
    if (result == BlockRead::kDamaged) return kLoadDamaged;
    if (result == BlockRead::kCannotHold) {
      read_failed = true;
      continue;
    }
    entries[size_t(wanted.entry)] = ArchiveEntry{wanted.type, std::move(block)};
    ++read;
  }
  if (reader.damaged()) return kLoadDamaged;
  if (read_failed || read != planned) return kLoadReadFailed;
  return 0;
}

void ClearEntries(std::span<ArchiveEntry, MAX_ARCHIVE_ENTRIES> entries) {
  for (ArchiveEntry& entry : entries) entry = ArchiveEntry{};
}

}  // namespace

int LoadDataArchive(const FormatProfile& profile, std::string_view path,
                    std::span<ArchiveEntry, MAX_ARCHIVE_ENTRIES> entries,
                    const ArchiveLoadOptions& options) {
  ClearEntries(entries);
  if (!HasArchiveSuffix(path)) return kLoadNotAnArchive;
  const std::filesystem::path archive = PathFromUtf8(path);
  std::vector<MemberSlot> slots;
  DeclaredSizes declared;
  if (ListArchiveMembers(profile, archive, &slots, &declared) <= 0) return kLoadNoDataMembers;
  if (!WithinDeclaredBounds(declared, options)) return kLoadReadFailed;
  const int listed = SortMembersByType(profile, slots);
  const int n = std::min(listed, MAX_ARCHIVE_ENTRIES);
  const auto sorted = std::span<const MemberSlot>(slots).first(size_t(n));
  const std::vector<PlannedRead> plan = PlanReads(sorted);
  const int result = DecodeMembers(profile, archive, plan, options, entries);
  if (result != 0) {
    ClearEntries(entries);
    return result;
  }
  return n;
}

}  // namespace ruv
