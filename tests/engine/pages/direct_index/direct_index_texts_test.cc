// The direct index table's texts: the index coding with its sign, the rates,
// the past-run cells and the run colours.
#include "viewer/engine/pages/direct_index/direct_index_texts.h"

#include <gtest/gtest.h>

#include "tests/engine/cp932_literal.h"

namespace ruv {
namespace {

using engine_test::Cp932;

TEST(DirectIndexTexts, StoredIndexesDecodeWithSignAndOneDecimal) {
  const struct {
    int stored;
    const char* text;
  } cases[] = {
      {250, "+15.0"}, {95, "-0.5"},  {1000, " 0.0"}, {800, "-20.0"}, {100, " 0.0"},
      {99, "-0.1"},   {101, "+0.1"}, {1, "-9.9"},    {799, "+69.9"}, {999, "-0.1"},
      {1012, "+1.2"}, {110, "+1.0"}, {90, "-1.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatIndex(c.stored), c.text) << c.stored;
}

TEST(DirectIndexTexts, NoIndexIsABlankCell) {
  // Stored zero means there is no index, so the cell is blank, while 100 is a real zero index;
  // DecodeIndex still returns 0 for the empty one.
  EXPECT_EQ(IndexCellText(0), " ");
  EXPECT_EQ(IndexCellText(100), " 0.0");
  EXPECT_EQ(DecodeIndex(0), 0);
}

// The five-byte fields hold tenths, so "01234" gives 123.4. A leading '*' shows the star whatever
// follows, and blanks read as zeros.
TEST(DirectIndexTexts, RatesInTenths) {
  const struct {
    const char* field;
    const char* text;
  } cases[] = {
      {"01234", "123.4"}, {"00005", "0.5"}, {"     ", "0.0"},
      {"*    ", "☆"},     {"*1234", "☆"},   {" 1234", "123.4"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReturnRateText(c.field), Cp932(c.text)) << c.field;
}

// Zero shows dashes whatever the bracket. Bracket zero pads the index with spaces. Any other
// bracket is appended in square brackets, two places wide.
TEST(DirectIndexTexts, PastRunCells) {
  const struct {
    int stored, bracket;
    const char* text;
  } cases[] = {
      {0, 3, "----"},        {0, 0, "----"},       {250, 0, "+15.0    "},
      {250, 3, "+15.0[ 3]"}, {95, 12, "-0.5[12]"}, {1000, 1, " 0.0[ 1]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PastRunText(c.stored, c.bracket), c.text) << c.stored << " " << c.bracket;
  }
}

// Only '1', '2' and '3' pick their own colour. '0', '4', a blank, '/' and a byte above 0x7F all
// fall back to white.
TEST(DirectIndexTexts, RunColoursByDigitWhiteOtherwise) {
  const struct {
    char digit;
    ColourRef colour;
  } cases[] = {{'0', 0xFFFFFF}, {'1', 0xEEEEFF}, {'2', 0xFFEEEE}, {'3', 0xEEFFEE},
               {'4', 0xFFFFFF}, {' ', 0xFFFFFF}, {'/', 0xFFFFFF}, {'\x80', 0xFFFFFF}};
  for (const auto& c : cases) EXPECT_EQ(DciRunColour(c.digit), c.colour) << int(c.digit);
}

}  // namespace
}  // namespace ruv
