// Slicing-by-8 CRC-16: table k holds the CRC contribution of a byte followed
// by k zero bytes, so eight input bytes fold into the CRC with eight lookups.
#include "viewer/engine/archive/crc16.h"

#include <array>

namespace ruv {
namespace {

using Tables = std::array<std::array<uint16_t, 256>, 8>;

constexpr Tables MakeTables() {
  Tables t{};
  for (unsigned v = 0; v < 256; ++v) {
    uint16_t crc = uint16_t(v);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : crc >> 1;
    t[0][v] = crc;
  }
  for (size_t k = 1; k < t.size(); ++k)
    for (unsigned v = 0; v < 256; ++v)
      t[k][v] = uint16_t((t[k - 1][v] >> 8) ^ t[0][t[k - 1][v] & 0xFF]);
  return t;
}

constexpr Tables kTables = MakeTables();

}  // namespace

uint16_t LhaCrc16(const void* data, size_t size, uint16_t crc) {
  const auto* p = static_cast<const unsigned char*>(data);
  const auto& t = kTables;
  for (; size >= 8; size -= 8, p += 8) {
    const unsigned x = crc ^ (p[0] | unsigned(p[1]) << 8);
    crc = t[7][x & 0xFF] ^ t[6][x >> 8] ^ t[5][p[2]] ^ t[4][p[3]] ^ t[3][p[4]] ^ t[2][p[5]] ^
          t[1][p[6]] ^ t[0][p[7]];
  }
  for (; size > 0; --size, ++p) crc = uint16_t((crc >> 8) ^ t[0][(crc ^ *p) & 0xFF]);
  return crc;
}

}  // namespace ruv
