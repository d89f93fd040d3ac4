// Accident and margin texts: every code in range and both neighbours outside
// it, and each margin code with and without lengths.
#include "viewer/engine/records/finish_texts.h"

#include <gtest/gtest.h>

#include "tests/engine/cp932_literal.h"

namespace ruv {
namespace {

using engine_test::Cp932;

struct AccidentCase {
  int code;
  const char* name;
  const char* mark;
};

// Codes 31 to 35 are the accidents, each with a name and a one-character mark; 30, 36, 0 and -31
// around them give empty texts.
TEST(FinishTexts, AccidentNamesAndMarks) {
  const AccidentCase cases[] = {{31, "落馬", "落"}, {32, "失格", "失"}, {33, "中止", "止"},
                                {34, "取消", "消"}, {35, "除外", "除"}, {30, "", ""},
                                {36, "", ""},       {0, "", ""},        {-31, "", ""}};
  for (const AccidentCase& c : cases) {
    EXPECT_EQ(IsAccidentCode(c.code), *c.name != '\0') << c.code;
    EXPECT_EQ(AccidentName(c.code), Cp932(c.name)) << c.code;
    EXPECT_EQ(AccidentMark(c.code), Cp932(c.mark)) << c.code;
  }
}

struct MarginCase {
  int lengths;
  char code;
  const char* text;
};

TEST(FinishTexts, MarginText) {
  // Codes '0', '1', '2', '7' and '8' give a fixed text whatever the lengths. '3', '4' and '5' add
  // a fraction after the lengths, or stand alone when the lengths are 0 or negative. A blank, '6'
  // and '9' give the lengths and a blank, while a blank with 0 lengths, like 'x', gives nothing.
  const MarginCase cases[] = {
      {1, '3', "1 1/2"}, {0, '5', "3/4"}, {2, '4', "2 1/4"}, {0, '0', "ﾊﾅ"},   {5, '0', "ﾊﾅ"},
      {0, '1', "ｱﾀﾏ"},   {3, '2', "ｸﾋﾞ"}, {9, '7', "大差"},  {0, '8', "同着"}, {2, ' ', "2 "},
      {0, ' ', ""},      {4, '6', "4 "},  {0, 'x', ""},      {12, '9', "12 "}, {-1, '3', "1/2"}};
  for (const MarginCase& c : cases) {
    EXPECT_EQ(MarginText(c.lengths, c.code), Cp932(c.text)) << c.lengths << " '" << c.code << "'";
  }
}

}  // namespace
}  // namespace ruv
