#include "tools/lha/lha_writer.h"

#include <gtest/gtest.h>

namespace {

TEST(LhaWriter, Crc16MatchesKnownValues) {
  // CRC-16/ARC check value.
  EXPECT_EQ(lha::Crc16("123456789"), 0xBB3D);
  EXPECT_EQ(lha::Crc16(""), 0);
}

TEST(LhaWriter, Level0HeaderLayout) {
  lha::Writer w;
  w.Add("a.rn3", "xyz", 0);
  const std::string bytes = w.Bytes();
  ASSERT_EQ(bytes.size(), 2u + 22 + 5 + 3 + 1);
  EXPECT_EQ(uint8_t(bytes[0]), 22 + 5);
  EXPECT_EQ(bytes.substr(2, 5), "-lh0-");
  EXPECT_EQ(bytes.substr(22, 5), "a.rn3");
  uint8_t sum = 0;
  for (size_t i = 2; i < 2 + 27; ++i) sum = uint8_t(sum + uint8_t(bytes[i]));
  EXPECT_EQ(uint8_t(bytes[1]), sum);
  EXPECT_EQ(bytes.substr(29, 3), "xyz");
  EXPECT_EQ(bytes.back(), '\0');
}

}  // namespace
