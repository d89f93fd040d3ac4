// Record texts keep whole characters only.
#include "viewer/engine/records/record_text.h"

#include <gtest/gtest.h>

#include "tests/engine/cp932_literal.h"

namespace ruv {
namespace {

using engine_test::Cp932;

TEST(WholeCharacters, DropsOnlyALoneLeadByteAtTheEnd) {
  const std::string name = Cp932("東京");
  EXPECT_EQ(WholeCharacters(name), name);
  EXPECT_EQ(WholeCharacters(name + "\x82"), name);
  EXPECT_EQ(WholeCharacters("ab\x82"), "ab");
  EXPECT_EQ(WholeCharacters("\x82"), "");
  EXPECT_EQ(WholeCharacters(""), "");
  // A trail byte that looks like a lead byte belongs to its character.
  const std::string soft = Cp932("ソ");  // 0x83 0x5C
  EXPECT_EQ(WholeCharacters(soft), soft);
  const std::string table = Cp932("表");  // 0x95 0x5C
  EXPECT_EQ(WholeCharacters(Cp932("ー") + table), Cp932("ー") + table);
  // Half-width katakana are single bytes, not lead bytes.
  EXPECT_EQ(WholeCharacters(Cp932("ｾﾝ")), Cp932("ｾﾝ"));
}

TEST(DisplayField, TrimsAndKeepsWholeCharacters) {
  const std::string record = "xx" + Cp932("東京") + "  " + "AB\x82" + "yy";
  EXPECT_EQ(DisplayField(record, 2, 6), Cp932("東京"));
  EXPECT_EQ(DisplayField(record, 8, 3), "AB");
  EXPECT_EQ(DisplayField(record, 20, 3), "");
}

TEST(StoredField, KeepsTheWidthAndBlanksAHalfCharacter) {
  const std::string record =
      "AB\x82"
      "CD";
  EXPECT_EQ(StoredField(record, 0, 3), "AB ");
  EXPECT_EQ(StoredField(record, 3, 4), "CD  ");
  EXPECT_EQ(StoredField(record, 0, 2), "AB");
}

}  // namespace
}  // namespace ruv
