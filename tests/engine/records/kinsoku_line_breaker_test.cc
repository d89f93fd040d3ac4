#include "viewer/engine/records/kinsoku_line_breaker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/engine/cp932_literal.h"

namespace ruv {
namespace {

using engine_test::Cp932;
using engine_test::ExactBuffer;

std::string Repeat(std::string_view text, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

std::vector<size_t> LineSizes(const std::vector<std::string>& lines) {
  std::vector<size_t> sizes;
  for (const std::string& line : lines) sizes.push_back(line.size());
  return sizes;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

// Breaks `text` held in an exactly sized buffer, and checks that the lines put
// together give the text back: breaking never loses or repeats a byte.
std::vector<std::string> Lines(std::string_view text, size_t max_bytes) {
  const ExactBuffer buffer(text);
  std::vector<std::string> lines = BreakTextKinsoku(buffer.view(), max_bytes);
  EXPECT_EQ(Join(lines), text);
  return lines;
}

const std::string kA = Cp932("あ");

TEST(Kinsoku, ShortTextIsOneLastLine) {
  const KinsokuLine line = BreakLineKinsoku(Cp932("あいう"), 6);
  EXPECT_EQ(line.text, Cp932("あいう"));
  EXPECT_TRUE(line.last);
  EXPECT_EQ(Lines("", 100), std::vector<std::string>{""});
}

TEST(Kinsoku, LongCommentBreaksIntoFullLines) {
  EXPECT_EQ(LineSizes(Lines(Repeat(kA, 125), 100)), (std::vector<size_t>{100, 100, 50}));
  // The comment page puts a full-width blank before the text.
  EXPECT_EQ(LineSizes(Lines(Cp932("　") + Repeat(kA, 125), 100)),
            (std::vector<size_t>{100, 100, 52}));
}

TEST(Kinsoku, NeverSplitsADoubleByteCharacter) {
  const KinsokuLine line = BreakLineKinsoku("x" + Repeat(kA, 125), 100);
  EXPECT_EQ(line.text, "x" + Repeat(kA, 49));
  EXPECT_EQ(line.text.size(), 99u);
  EXPECT_FALSE(line.last);
  // The trail byte of "亜" (0x9F) is also a lead byte.
  const std::string a = Cp932("亜");
  EXPECT_EQ(Lines("x" + Repeat(a, 3), 4), (std::vector<std::string>{"x" + a, a + a}));
}

// Each closing character right after the cut stays on the line.
class LineEndCharacter : public testing::TestWithParam<const char*> {};

TEST_P(LineEndCharacter, StaysOnTheLine) {
  const std::string closing = Cp932(GetParam());
  const std::string head = Repeat(kA, 50);
  const KinsokuLine line = BreakLineKinsoku(head + closing + Repeat(kA, 10), 100);
  EXPECT_EQ(line.text, head + closing);
  EXPECT_FALSE(line.last);
}

// "U3011" for "】": the code point of the case's one character (UTF-8).
std::string CharacterName(const testing::TestParamInfo<const char*>& info) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(info.param);
  unsigned code = bytes[0];
  if (code >= 0xE0) {
    code = (code & 0x0Fu) << 12 | (bytes[1] & 0x3Fu) << 6 | (bytes[2] & 0x3Fu);
  } else if (code >= 0xC0) {
    code = (code & 0x1Fu) << 6 | (bytes[1] & 0x3Fu);
  }
  char name[8];
  std::snprintf(name, sizeof name, "U%04X", code);
  return name;
}

INSTANTIATE_TEST_SUITE_P(Set, LineEndCharacter,
                         testing::Values("】", "』", "」", "］", "”", "）", "｝", "、", "。", "，",
                                         "．", "｣", "]", ")", "}", "､", "｡", ",", "."),
                         CharacterName);

// Each opening character that would end the line moves to the next one.
class LineStartCharacter : public testing::TestWithParam<const char*> {};

TEST_P(LineStartCharacter, MovesToTheNextLine) {
  const std::string opening = Cp932(GetParam());
  // The opening character takes the last byte or bytes within 100.
  const std::string head = opening.size() == 2 ? Repeat(kA, 49) : Repeat(kA, 49) + "x";
  const std::vector<std::string> lines = Lines(head + opening + Repeat(kA, 10), 100);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], head);
  EXPECT_EQ(lines[1], opening + Repeat(kA, 10));
}

INSTANTIATE_TEST_SUITE_P(Set, LineStartCharacter,
                         testing::Values("【", "『", "「", "［", "“", "（", "｛", "｢", "[", "(",
                                         "{", "\""),
                         CharacterName);

TEST(Kinsoku, OtherCharactersAtTheCutStayWhereTheyFall) {
  // "・" and "ー" are in neither set; a half-width "ｰ" neither.
  for (const char* other : {"・", "ー", "ｰ"}) {
    const std::string text = Repeat(kA, 50) + Cp932(other) + Repeat(kA, 10);
    EXPECT_EQ(BreakLineKinsoku(text, 100).text, Repeat(kA, 50)) << other;
  }
}

TEST(Kinsoku, ClosingRunStaysTogetherAndOpeningFollowsIt) {
  const std::string head = Repeat(kA, 50);
  EXPECT_EQ(Lines(head + Cp932("。」") + kA, 100),
            (std::vector<std::string>{head + Cp932("。」"), kA}));
  EXPECT_EQ(Lines(head + Cp932("。「") + kA, 100),
            (std::vector<std::string>{head + Cp932("。"), Cp932("「") + kA}));
}

// A double quote closes and opens: one taken after the cut would be put back at
// once. It still begins the next line instead of being lost at the text's end.
TEST(Kinsoku, TrailingDoubleQuoteIsNotLost) {
  const std::string text = Repeat("a", 100) + "\"";
  const KinsokuLine line = BreakLineKinsoku(text, 100);
  EXPECT_EQ(line.text, Repeat("a", 100));
  EXPECT_FALSE(line.last);
  EXPECT_EQ(Lines(text, 100), (std::vector<std::string>{Repeat("a", 100), "\""}));
}

TEST(Kinsoku, LineOfOnlyOpeningCharactersStillMovesOn) {
  const std::string opening = Cp932("「");
  EXPECT_EQ(LineSizes(Lines(Repeat(opening, 60), 100)), (std::vector<size_t>{100, 20}));
  EXPECT_EQ(LineSizes(Lines(Repeat(opening, 50) + kA, 100)), (std::vector<size_t>{100, 2}));
}

TEST(Kinsoku, WidthTooSmallForACharacterTakesOneAtATime) {
  EXPECT_EQ(Lines(Cp932("あいう"), 1), (std::vector<std::string>{kA, Cp932("い"), Cp932("う")}));
  EXPECT_EQ(Lines("abc", 0), (std::vector<std::string>{"a", "b", "c"}));
  const KinsokuLine line = BreakLineKinsoku(Cp932("あい"), 1);
  EXPECT_EQ(line.text, kA);
  EXPECT_FALSE(line.last);
}

TEST(Kinsoku, LoneLeadByteAtTheEndIsOneByte) {
  EXPECT_EQ(Lines("abc\x82", 2), (std::vector<std::string>{"ab", "c\x82"}));
  EXPECT_EQ(Lines("a\x82", 1), (std::vector<std::string>{"a", "\x82"}));
  EXPECT_EQ(Lines("ab\x82", 2), (std::vector<std::string>{"ab", "\x82"}));
}

}  // namespace
}  // namespace ruv
