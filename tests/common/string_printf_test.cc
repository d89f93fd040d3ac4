/*
 * Checks StringPrintf against printf's width, padding and precision, an empty result, and a
 * 5002-character result returned whole.
 */
#include "common/string_printf.h"

#include <gtest/gtest.h>

namespace {

TEST(StringPrintf, FormatsLikePrintf) {
  EXPECT_EQ(StringPrintf("%3d|%-4s|%.2s", 7, "ab", "xyz"), "  7|ab  |xy");
  EXPECT_EQ(StringPrintf("%s", ""), "");
}

TEST(StringPrintf, LongOutputIsNotCut) {
  const std::string long_text(5000, 'x');
  EXPECT_EQ(StringPrintf("<%s>", long_text.c_str()), "<" + long_text + ">");
}

}  // namespace
