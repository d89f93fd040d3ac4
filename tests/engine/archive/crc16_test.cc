#include "viewer/engine/archive/crc16.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tools/lha/lha_writer.h"

namespace ruv {
namespace {

TEST(LhaCrc16, MatchesTheCheckValue) {
  EXPECT_EQ(LhaCrc16("123456789", 9), 0xBB3D);
  EXPECT_EQ(LhaCrc16("", 0), 0);
}

// The eight-byte path and the byte tail must agree with the plain bitwise CRC
// for every length and starting alignment, and when continued piece by piece.
TEST(LhaCrc16, AgreesWithBitwiseCrcAtEveryLengthAndAlignment) {
  std::mt19937 rng(7);
  std::string data(300, '\0');
  for (char& c : data) c = char(rng());
  for (size_t offset = 0; offset < 8; ++offset) {
    for (size_t length = 0; offset + length <= 80; ++length) {
      const std::string_view piece(data.data() + offset, length);
      ASSERT_EQ(LhaCrc16(piece.data(), piece.size()), lha::Crc16(piece))
          << "offset " << offset << " length " << length;
    }
  }
  const uint16_t whole = LhaCrc16(data.data(), data.size());
  const uint16_t first = LhaCrc16(data.data(), 123);
  EXPECT_EQ(LhaCrc16(data.data() + 123, data.size() - 123, first), whole);
}

}  // namespace
}  // namespace ruv
