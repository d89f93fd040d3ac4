// Reads an LHA archive member by member through liblhasa, decoding each
// member in memory. liblhasa is fed through input callbacks of our own and is
// only ever asked to read headers and decode: it never writes a file, so a
// stored name can never become a path. Every decode here compares the decoded
// length and CRC-16 with the member's header: liblhasa's decoder reports both
// for compressed members, stored members are read and checked here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace ruv {

struct LhaMember {
  // The name as the header stores it, bytes unchanged (CP932 in practice).
  // A folder from an extended header comes first, joined with '/'.
  std::string name;
  // True when the name holds a folder part: a '/' or '\' outside a CP932
  // double-byte character, or a folder extended header.
  bool has_folder = false;
  // The original size the header declares.
  uint64_t size = 0;
};

enum class MemberStatus {
  kOk,
  kLengthMismatch,  // the decoded data ended before the declared size
  kCrcMismatch,     // the decoded data does not match the header's CRC-16
};

class LhaArchiveReader {
 public:
  LhaArchiveReader();
  ~LhaArchiveReader();
  LhaArchiveReader(const LhaArchiveReader&) = delete;
  LhaArchiveReader& operator=(const LhaArchiveReader&) = delete;

  // Opens the archive file. False when it cannot be opened.
  // REQUIRES: called once, before anything else.
  bool Open(const std::filesystem::path& path);

  // The size of the archive file when it was opened.
  // REQUIRES: Open returned true.
  uint64_t file_size() const;

  // Moves to the next member that holds a file; folder entries are passed
  // over. False at the end of the archive or where its headers stop making
  // sense: damaged() then tells which.
  bool NextMember(LhaMember* member);

  // REQUIRES: NextMember returned false. True when something other than the
  // archive's closing zero byte or the end of the file stood where the next
  // header belonged: a broken header, or a file cut short.
  bool damaged() const { return damaged_; }

  // Decodes the current member into out.
  // REQUIRES: out.size() is the member's declared size.
  MemberStatus ReadInto(std::span<char> out);

  // Decodes the current member to nothing, with the same checks.
  MemberStatus Verify();

 private:
  class Source;
  struct Lhasa;
  struct PackedInput;

  bool CheckDamageAtEnd();
  MemberStatus Decode(std::span<char> out);
  MemberStatus Finish(uint64_t decoded, uint16_t crc) const;

  std::unique_ptr<Source> source_;
  std::unique_ptr<Lhasa> lhasa_;
  uint64_t member_size_ = 0;
  uint16_t member_crc_ = 0;
  uint64_t member_packed_size_ = 0;
  uint64_t member_data_start_ = 0;  // file offset of the current member's data
  char member_method_[6] = {};
  uint64_t member_data_end_ = 0;  // file offset just past the current member
  bool damaged_ = false;
};

}  // namespace ruv
