/*
 * Checks TruncateToBytes and PadToBytes on CP932 text: truncation keeps the longest prefix of
 * whole characters within the byte count, and padding fills that prefix with ASCII blanks to
 * exactly the count.
 */
#include "viewer/engine/records/fixed_width_text.h"

#include <gtest/gtest.h>

#include "tests/engine/cp932_literal.h"

namespace ruv {
namespace {

using engine_test::Cp932;

struct FitCase {
  const char* name;
  std::string text;
  size_t bytes;
  std::string truncated;  // TruncateToBytes
  std::string padded;     // PadToBytes
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitToBytes : public testing::TestWithParam<FitCase> {};

TEST_P(FitToBytes, CutsBetweenCharactersOnly) {
  const FitCase& c = GetParam();
  EXPECT_EQ(TruncateToBytes(c.text, c.bytes), c.truncated);
  const std::string padded = PadToBytes(c.text, c.bytes);
  EXPECT_EQ(padded, c.padded);
  // Even when a double-byte character had to be dropped, the padded text is exactly the asked
  // width.
  EXPECT_EQ(padded.size(), c.bytes);
}

// In cut_would_split, 5 bytes leave room for two 2-byte characters and one byte of the third, so
// the cut falls at 4 and padding adds one blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitToBytes,
    testing::Values(
        FitCase{"fits", Cp932("東京"), 6, Cp932("東京"), Cp932("東京  ")},
        FitCase{"exact", Cp932("東京"), 4, Cp932("東京"), Cp932("東京")},
        FitCase{"cut_on_boundary", Cp932("東京都"), 4, Cp932("東京"), Cp932("東京")},
        FitCase{"cut_would_split", Cp932("東京都"), 5, Cp932("東京"), Cp932("東京 ")},
        FitCase{"ascii_then_kanji", Cp932("A東京"), 2, "A", "A "},
        FitCase{"halfwidth_kana_one_byte_each", Cp932("ｵｰﾌﾟﾝ"), 3, Cp932("ｵｰﾌ"), Cp932("ｵｰﾌ")},
        // 0x9F, the trail byte of "亜", is also a lead byte: the cut still falls
        // between the characters.
        FitCase{"trail_byte_in_lead_range", Cp932("亜亜"), 3, Cp932("亜"), Cp932("亜 ")},
        FitCase{"zero_width", Cp932("東京"), 0, "", ""}, FitCase{"empty", "", 3, "", "   "}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ruv
