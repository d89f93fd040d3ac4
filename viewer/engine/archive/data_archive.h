// Loading a data archive: an LHA archive ("*.lzh") whose data members (names
// ending in the profile's member suffix) are decoded whole, each into one
// counted block, and handed to the caller as entries ordered by DataType.
//
// The load runs in the order the viewer has always relied on: list the data
// members (nothing listed: -1), check every member of the archive while
// decoding (any damage: -2), keep the data members (one that cannot be held:
// -3). Before anything is decoded, the sizes that all members declare are
// weighed against the total bound and against the file's own size (-3), so
// the work of the whole load is bounded before it starts. Nothing touches the
// disk besides reading the archive.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/engine/archive/counted_block.h"
#include "viewer/engine/archive/format_profile.h"

namespace ruv {

inline constexpr int MAX_ARCHIVE_ENTRIES = 20;
inline constexpr int MAX_ARCHIVE_MEMBERS = 128;

// The most that the members of an archive may declare, all together, for each
// byte of the archive file. Real archives declare far less: the sample
// generator's archives (stored, the year-long one too) 1.0 times their size,
// the load benchmark's -lh5- archive 8.3 times, the committed -lh5- fixtures
// 4.8 to 8.5 times; even a member of records that hold nothing but their race
// key packs to about 100 times. Blanks packed a block at a time reach ten
// thousand times, which is what an archive built to make the viewer decode
// and hold a gigabyte looks like.
inline constexpr uint64_t kMaxDeclaredPerArchiveByte = 1000;

// One loaded member: its code and its bytes (element size 1). Type 0 with no
// block means the slot holds nothing.
struct ArchiveEntry {
  DataType type = 0;
  CountedBlock data;
};

// Results of LoadDataArchive other than a count of members.
enum LoadResult : int {
  kLoadNotAnArchive = 0,    // the path does not end in ".lzh"
  kLoadNoDataMembers = -1,  // the archive cannot be opened or lists no data member
  kLoadDamaged = -2,        // a member fails its length or CRC-16 check, or a header is broken
  kLoadReadFailed = -3,     // a data member cannot be held: over a size limit or out of memory
};

struct ArchiveLoadOptions {
  // Largest member, by the size its header declares, that is decoded at all;
  // a data member above it fails the load before anything is allocated.
  uint32_t max_member_size = 256u << 20;
  // Largest sum of the sizes that all members declare, kept or not: members
  // that are not kept are still decoded to check them. Packed blanks shrink a
  // thousandfold, so a small archive can otherwise ask for gigabytes; above
  // it the load fails before anything is decoded.
  uint64_t max_total_size = uint64_t(1) << 30;
};

// Loads the archive at path (UTF-8). Returns the number of listed data members
// n, 0 < n <= MAX_ARCHIVE_ENTRIES, or a LoadResult. Entry i describes the i-th
// listed member in SortMembersByType order; a member of unrecognised name
// counts in n with an entry of type 0. Of two members of one type the later
// one in that order keeps its block, the earlier's entry is left empty. At
// most the first MAX_ARCHIVE_ENTRIES members in that order are reported.
// Every entry is cleared first; after a failure all entries are empty.
int LoadDataArchive(const FormatProfile& profile, std::string_view path,
                    std::span<ArchiveEntry, MAX_ARCHIVE_ENTRIES> entries,
                    const ArchiveLoadOptions& options = {});

// A listed data member: its stored name, its position among the archive's file
// members, (once sorted) its DataType, and the original size its header
// declares.
struct MemberSlot {
  std::string name;
  int archive_index = 0;
  DataType type = 0;
  uint64_t size = 0;
};

// What the headers of an archive declare, beside the size of its file.
struct DeclaredSizes {
  uint64_t members = 0;  // the original sizes of all file members, added up
  uint64_t file = 0;     // the size of the archive file

  // Adds one member's size; the sum stops at the largest value rather than
  // wrap round to a small one.
  void AddMember(uint64_t size) {
    members = size > UINT64_MAX - members ? UINT64_MAX : members + size;
  }
};

// Lists the members whose stored name ends in the profile's suffix, in archive
// order, keeping at most MAX_ARCHIVE_MEMBERS. A name with a folder part is
// listed as stored and is recognised by no table row. When declared is given,
// it receives the sizes that every member up to the archive's end (or its
// first broken header) declares, listed or not. Returns the number of slots,
// 0 when none matches, -1 when the archive cannot be opened.
int ListArchiveMembers(const FormatProfile& profile, const std::filesystem::path& archive,
                       std::vector<MemberSlot>* slots, DeclaredSizes* declared = nullptr);

// True when members declaring declared.members bytes in all may be decoded
// from a file of declared.file bytes: within options.max_total_size and
// within kMaxDeclaredPerArchiveByte for each byte of the file.
bool WithinDeclaredBounds(const DeclaredSizes& declared, const ArchiveLoadOptions& options);

// Sets each slot's type and exchange-sorts the slots ascending by type
// (unrecognised names first). Equal types end in the order this exchange
// leaves them, which decides which duplicate keeps its block. Returns the
// number of slots.
int SortMembersByType(const FormatProfile& profile, std::span<MemberSlot> slots);

// True when path ends in ".lzh", ignoring case; a shorter path never does.
bool HasArchiveSuffix(std::string_view path);

// The file-system path for a UTF-8 path string.
std::filesystem::path PathFromUtf8(std::string_view utf8);

}  // namespace ruv
