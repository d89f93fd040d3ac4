// A small LHA archive writer for fixtures and sample archives. It stores
// members uncompressed (-lh0-), or as already packed by the caller (see
// lh5_runs.h), with level 0 or level 2 headers, and can write
// deliberately damaged members so the archive reader's checks can be tested.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lha {

// CRC-16 as LHA uses it (polynomial 0xA001, reflected, initial value 0).
uint16_t Crc16(std::string_view data, uint16_t crc = 0);

struct Member {
  std::string name;       // stored file name, bytes as given (CP932 allowed)
  std::string directory;  // level 2 only: a directory part, '/' separated
  std::string data;       // the member's bytes
  int header_level = 2;   // 0 or 2

  // Damage, for hostile fixtures. Each default leaves the member sound.
  bool corrupt_crc = false;           // header CRC-16 does not match the data
  int64_t declared_size = -1;         // original size written in the header
  int64_t declared_packed_size = -1;  // compressed size written in the header
  std::string method = "-lh0-";       // a stored method other than -lh0- is not decoded
  // Compressed members: when set, the bytes stored for the member, already
  // compressed by `method`; `data` is then the original, for its size and CRC.
  std::string packed;
};

class Writer {
 public:
  void Add(Member member) { members_.push_back(std::move(member)); }
  void Add(std::string name, std::string data, int header_level = 2) {
    Member m;
    m.name = std::move(name);
    m.data = std::move(data);
    m.header_level = header_level;
    members_.push_back(std::move(m));
  }

  // The whole archive, ended by the zero byte that closes an LHA archive.
  std::string Bytes() const;
  // Writes Bytes() to a file; false when the file cannot be written.
  bool WriteFile(const std::string& path) const;

 private:
  std::vector<Member> members_;
};

}  // namespace lha
