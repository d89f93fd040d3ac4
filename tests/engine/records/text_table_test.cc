// Text tables: rows held as CP932, looked up by position or by a digit byte.
#include "viewer/engine/records/text_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/cp932_literal.h"

namespace ruv {
namespace {

using engine_test::Cp932;

TEST(TextTable, RowsAreCp932AndEmptyPastTheEnd) {
  const TextTable table{"良", "", "稍重"};
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(table.At(0), Cp932("良"));
  EXPECT_EQ(table.At(1), "");
  EXPECT_EQ(table.At(2), Cp932("稍重"));
  EXPECT_EQ(table.At(3), "");
  EXPECT_EQ(table.Utf8At(2), "稍重");
  EXPECT_TRUE(table.lossless());
}

TEST(TextTable, AtDigitTakesOnlyDigitBytes) {
  // Eleven rows, so a byte just past '9' would find a row if it were let in.
  const TextTable table{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"};
  for (char digit = '0'; digit <= '9'; ++digit) {
    EXPECT_EQ(table.AtDigit(digit), std::string(1, digit)) << digit;
  }
  for (char other : {':', '/', ' ', 'A', '\0', char(0x82)}) {
    EXPECT_EQ(table.AtDigit(other), "") << int(other);
  }
  const TextTable short_table{"a", "b"};
  EXPECT_EQ(short_table.AtDigit('1'), "b");
  EXPECT_EQ(short_table.AtDigit('2'), "");
}

TEST(TextTable, RowsGatheredAtRunTimeConvertAlike) {
  const std::vector<const char*> gathered = {"枠", "", "馬名"};
  const TextTable table(gathered);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table.At(0), Cp932("枠"));
  EXPECT_EQ(table.At(1), "");
  EXPECT_EQ(table.At(2), Cp932("馬名"));
  EXPECT_EQ(table.Utf8At(0), "枠");
  EXPECT_EQ(TextTable(std::vector<const char*>{}).size(), 0u);
}

TEST(TextTable, TextWithoutCp932FormIsReported) {
  const TextTable table{"良", "😀"};
  EXPECT_FALSE(table.lossless());
  EXPECT_EQ(table.At(1), "?");
}

}  // namespace
}  // namespace ruv
