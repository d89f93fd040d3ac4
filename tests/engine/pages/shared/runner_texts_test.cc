// Runner texts and frame colours shared by the race pages.
#include "viewer/engine/pages/shared/runner_texts.h"

#include <gtest/gtest.h>

#include <set>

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

TEST(FrameColour, EachFrameItsOwnAndWhiteOutside) {
  std::set<ColourRef> colours;
  for (int frame = 1; frame <= 8; ++frame) colours.insert(FrameColour(frame));
  EXPECT_EQ(colours.size(), 8u);
  EXPECT_EQ(FrameColour(1), 0xFFFFFFu);  // frame 1 is white, as no frame is
  for (int outside : {0, 9, -1}) EXPECT_EQ(FrameColour(outside), 0xFFFFFFu) << outside;
}

}  // namespace
}  // namespace ruv
