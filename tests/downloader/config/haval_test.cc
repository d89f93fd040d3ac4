/*
 * Checks Haval256Pass5 against published digests and at lengths around its padding boundary. Each
 * 32-byte digest is compared as lowercase hex text.
 */
#include "downloader/config/haval.h"
#include "tests/support/param_names.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Two hex digits per byte. buf is three bytes because snprintf also writes a terminating NUL.
std::string Hex(const pelmora::HavalDigest& digest) {
  std::string out;
  char buf[3];
  for (uint8_t b : digest) {
    std::snprintf(buf, sizeof buf, "%02x", b);
    out += buf;
  }
  return out;
}

struct HavalVector {
  const char* message;
  const char* digest;
};

// Prints the message rather than the digest, so a failing case is named by its input.
void PrintTo(const HavalVector& c, std::ostream* out) { *out << "\"" << c.message << "\""; }

class HavalVectors : public testing::TestWithParam<HavalVector> {};

// The published HAVAL-256/5 test vectors; the last one (320 bytes) runs three
// blocks.
INSTANTIATE_TEST_SUITE_P(
    Published, HavalVectors,
    testing::Values(
        HavalVector{"", "be417bb4dd5cfb76c7126f4f8eeb1553a449039307b1a3cd451dbfdc0fbbe330"},
        HavalVector{"a", "de8fd5ee72a5e4265af0a756f4e1a1f65c9b2b2f47cf17ecf0d1b88679a3e22f"},
        HavalVector{"HAVAL", "153d2c81cd3c24249ab7cd476934287af845af37f53f51f5c7e2be99ba28443f"},
        HavalVector{"0123456789",
                    "357e2032774abbf5f04d5f1dec665112ea03b23e6e00425d0df75ea155813126"},
        HavalVector{"abcdefghijklmnopqrstuvwxyz",
                    "c9c7d8afa159fd9e965cb83ff5ee6f58aeda352c0eff005548153a61551c38ee"},
        HavalVector{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                    "b45cb6e62f2b1320e4f8f1b0b273d45add47c321fd23999dcf403ac37636d963"},
        HavalVector{"243F6A8885A308D313198A2E03707344A4093822299F31D0082EFA98EC4E6C89"
                    "452821E638D01377BE5466CF34E90C6CC0AC29B7C97C50DD3F84D5B5B5470917"
                    "9216D5D98979FB1BD1310BA698DFB5AC2FFD72DBD01ADFB7B8E1AFED6A267E96"
                    "BA7C9045F12C7F9924A19947B3916CF70801F2E2858EFC16636920D871574E69"
                    "A458FEA3F4933D7E0D95748F728EB658718BCD5882154AEE7B54A41DC25A59B5",
                    "24658c4ad929b90693014330089dbeedbf1c28141379b8efb83a8f74f9e91c1f"}),
    [](const auto& info) { return test_support::NameForTest(info.param.message); });

TEST_P(HavalVectors, MatchesPublishedDigest) {
  // Both sides are lowercase hex, so the check is a plain string comparison.
  EXPECT_EQ(Hex(pelmora::Haval256Pass5(GetParam().message)), GetParam().digest);
}

TEST(Haval, LengthsAroundThePaddingBoundaryGiveDistinctDigests) {
  // 117 bytes still fit the length field into the block; 118 and more need a
  // second one. A wrong padding count collapses neighbours onto one value.
  std::string previous;
  // The sizes sit on both sides of 117/118 and of 128, and each digest must differ from the one
  // before it. Only neighbours are compared, so equal digests further apart would pass.
  for (size_t n : {116, 117, 118, 119, 127, 128, 129}) {
    const std::string digest = Hex(pelmora::Haval256Pass5(std::string(n, 'x')));
    EXPECT_NE(digest, previous) << n;
    previous = digest;
  }
}

}  // namespace
