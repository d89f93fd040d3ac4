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

struct DisplayCase {
  const char* name;
  std::string field;
  std::string shown;
};
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class DisplayTextCut : public testing::TestWithParam<DisplayCase> {};

// The blanks are trimmed before the half character is dropped, so a lead byte
// that stood before the padding never survives.
TEST_P(DisplayTextCut, NeverEndsInHalfACharacter) {
  const DisplayCase& c = GetParam();
  EXPECT_EQ(DisplayText(c.field), c.shown);
  EXPECT_EQ(DisplayField(c.field + Cp932("厩舎"), 0, c.field.size()), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DisplayTextCut,
    testing::Values(DisplayCase{"lead_before_padding", "AB\x82   ", "AB"},
                    DisplayCase{"lead_at_the_end", "AB\x82", "AB"},
                    DisplayCase{"kanji_then_lead_before_padding", Cp932("遠藤") + "\x88  ",
                                Cp932("遠藤")},
                    DisplayCase{"whole_kanji_padded", Cp932("遠藤") + "    ", Cp932("遠藤")},
                    DisplayCase{"ascii_trail_byte_kept", Cp932("ソ") + "  ", Cp932("ソ")},
                    DisplayCase{"only_a_lead_and_blanks", "\x82  ", ""}),
    [](const auto& info) { return info.param.name; });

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
