// Runner texts and frame colours shared by the race pages.
#include "viewer/engine/pages/shared/runner_texts.h"

#include <gtest/gtest.h>

#include "tests/engine/cp932_literal.h"
#include "viewer/engine/pages/shared/frame_colours.h"

namespace ruv {
namespace {

using engine_test::Cp932;

TEST(ForecastMarkText, ByMarkByte) {
  const std::pair<char, const char*> cases[] = {{' ', " "}, {'9', "消"}, {'0', "◎"}, {'1', "○"},
                                                {'2', "▲"}, {'3', "△"},  {'4', "×"}, {'5', ""},
                                                {'8', ""},  {'A', ""}};
  for (const auto& [mark, text] : cases) EXPECT_EQ(ForecastMarkText(mark), Cp932(text)) << mark;
}

TEST(HorseNameText, TrimsAndMarksBlinkers) {
  const std::string name = Cp932("サンプル") + std::string(22, ' ');
  EXPECT_EQ(HorseNameText(name, '1'), Cp932("サンプル(B)"));
  EXPECT_EQ(HorseNameText(name, '0'), Cp932("サンプル"));
  EXPECT_EQ(HorseNameText(name, ' '), Cp932("サンプル"));
  EXPECT_EQ(HorseNameText("AB\x83", '1'), "AB(B)");  // half a character at the cut
  // Half a character before the padding: the blanks go first, then the byte.
  EXPECT_EQ(HorseNameText("AB\x83    ", '1'), "AB(B)");
}

TEST(JockeyText, AllowanceMarkNameAndFlag) {
  const std::string name = Cp932("武豊") + "    ";
  EXPECT_EQ(JockeyText('1', name, ' '), Cp932("☆武豊"));
  EXPECT_EQ(JockeyText('2', name, '1'), Cp932("△武豊(*)"));
  EXPECT_EQ(JockeyText('3', name, '0'), Cp932("▲武豊"));
  EXPECT_EQ(JockeyText(' ', name, '1'), Cp932("武豊(*)"));
  EXPECT_EQ(JockeyText('4', name, ' '), Cp932("武豊"));
  EXPECT_EQ(JockeyText('0', "        ", ' '), "");
  // A stray lead byte before the padding would swallow the flag's "(".
  EXPECT_EQ(JockeyText('1', Cp932("遠藤") + "\x82   ", '1'), Cp932("☆遠藤(*)"));
}

TEST(SexText, OnlyTheThreeCodes) {
  EXPECT_EQ(SexText('0'), Cp932("牡"));
  EXPECT_EQ(SexText('1'), Cp932("牝"));
  EXPECT_EQ(SexText('2'), Cp932("ｾﾝ"));
  EXPECT_EQ(SexText('3'), "");
  EXPECT_EQ(SexText(' '), "");  // not code 0
}

TEST(FrameColour, ByFrame) {
  const ColourRef expected[] = {0xFFFFFF, 0xFFFFFF, 0xD2D2D2, 0x8080FF, 0xFFD5AF,
                                0x9FF8FF, 0xC3E4BF, 0x4CBDFF, 0xD3D3FF};
  for (int frame = 0; frame <= 8; ++frame) EXPECT_EQ(FrameColour(frame), expected[frame]) << frame;
  EXPECT_EQ(FrameColour(9), 0xFFFFFFu);
  EXPECT_EQ(FrameColour(-1), 0xFFFFFFu);
}

}  // namespace
}  // namespace ruv
