#include "tools/lha/lha_writer.h"

#include <fstream>

namespace lha {
namespace {

void PutLe16(std::string& out, uint32_t v) {
  out += char(v & 0xFF);
  out += char((v >> 8) & 0xFF);
}

void PutLe32(std::string& out, uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}

const std::string& Stored(const Member& m) { return m.packed.empty() ? m.data : m.packed; }

uint32_t SizeOr(int64_t declared, size_t actual) {
  return declared >= 0 ? static_cast<uint32_t>(declared) : static_cast<uint32_t>(actual);
}

// Fixed at 2000-01-01 so archives are byte-for-byte reproducible.
constexpr uint32_t kDosTime = (20u << 25) | (1u << 21) | (1u << 16);
constexpr uint32_t kUnixTime = 946684800u;

std::string Level0Header(const Member& m, uint16_t crc) {
  std::string body = m.method.substr(0, 5);
  body.resize(5, ' ');
  PutLe32(body, SizeOr(m.declared_packed_size, Stored(m).size()));
  PutLe32(body, SizeOr(m.declared_size, m.data.size()));
  PutLe32(body, kDosTime);
  body += char(0x20);  // attribute: archive
  body += char(0);     // header level
  body += char(m.name.size());
  body += m.name;
  PutLe16(body, crc);
  uint8_t sum = 0;
  for (char c : body) sum = uint8_t(sum + uint8_t(c));
  std::string header;
  header += char(body.size());
  header += char(sum);
  return header + body;
}

std::string ExtendedHeader(uint8_t type, std::string_view data) {
  std::string ext;
  PutLe16(ext, uint32_t(data.size() + 3));  // size of this header, with its size field
  ext += char(type);
  ext += data;
  return ext;
}

// Level 2: the common header ends at this offset, where the chain of
// extended headers begins with the header CRC's.
constexpr size_t kLevel2CommonSize = 24;
constexpr size_t kHeaderCrcAt = kLevel2CommonSize + 3;  // after its size and type

std::string Level2Header(const Member& m, uint16_t crc) {
  // Extended headers are chained by the size field that precedes each one;
  // we write the chain as [size][type][data] ... [0]. The first holds the
  // CRC-16 of the whole header, which archivers check before they trust it.
  std::string chain = ExtendedHeader(0x00, std::string(2, '\0'));
  chain += ExtendedHeader(0x01, m.name);
  if (!m.directory.empty()) {
    std::string dir = m.directory;
    for (char& c : dir)
      if (c == '/') c = char(0xFF);
    chain += ExtendedHeader(0x02, dir);
  }
  PutLe16(chain, 0);

  std::string header;
  PutLe16(header, 0);  // total header size, patched below
  header += m.method.substr(0, 5);
  header.resize(7, ' ');
  PutLe32(header, SizeOr(m.declared_packed_size, Stored(m).size()));
  PutLe32(header, SizeOr(m.declared_size, m.data.size()));
  PutLe32(header, kUnixTime);
  header += char(0x20);
  header += char(2);
  PutLe16(header, crc);
  header += 'U';
  header += chain;
  header[0] = char(header.size() & 0xFF);
  header[1] = char(header.size() >> 8);
  const uint16_t header_crc = Crc16(header);
  header[kHeaderCrcAt] = char(header_crc & 0xFF);
  header[kHeaderCrcAt + 1] = char(header_crc >> 8);
  return header;
}

}  // namespace

uint16_t Crc16(std::string_view data, uint16_t crc) {
  for (unsigned char byte : data) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

std::string Writer::Bytes() const {
  std::string out;
  for (const Member& m : members_) {
    uint16_t crc = Crc16(m.data);
    if (m.corrupt_crc) crc ^= 0x5A5A;
    out += m.header_level == 0 ? Level0Header(m, crc) : Level2Header(m, crc);
    out += Stored(m);
  }
  out += char(0);
  return out;
}

bool Writer::WriteFile(const std::string& path) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  const std::string bytes = Bytes();
  file.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(file);
}

}  // namespace lha
