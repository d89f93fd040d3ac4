// Odds cell texts and the standard frame allocation, as tables.
#include "viewer/engine/pages/odds/odds_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/cp932_literal.h"
#include "viewer/engine/pages/odds/frame_allocation.h"

namespace ruv {
namespace {

using engine_test::Cp932;

TEST(OddsCellText, ShowsTenthsMarksAndNothing) {
  const struct {
    std::string_view cell;
    const char* text;
  } cases[] = {
      {"00035", "3.5"},
      {"00010", "1.0"},
      {"0012345", "1234.5"},
      {"9999999999", "999999999.9"},  // the widest cell, beyond 32 bits
      {"  123", "12.3"},              // leading blanks skipped
      {"*****", "※"},
      {"*0012", "※"},
      {"00000", ""},
      {"     ", ""},
      {"", ""},
      {"12a45", "1.2"},  // reading stops at the first non-digit
      {"-0012", ""},     // no sign: a dash is no number
      {"1", "0.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(OddsCellText(c.cell), Cp932(c.text)) << c.cell;
}

TEST(OddsRangeText, NeedsBothEnds) {
  const struct {
    std::string_view low, high;
    const char* text;
  } cases[] = {
      {"012", "018", "1.2-1.8"}, {"00123", "00456", "12.3-45.6"},
      {"000", "018", ""},        {"012", "   ", ""},
      {"", "018", ""},           {"*", "018", "※-1.8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OddsRangeText(c.low, c.high), Cp932(c.text)) << c.low << "," << c.high;
  }
}

std::vector<int> FramesOfField(int runners) {
  std::vector<int> frames;
  for (int i = 0; i < runners; ++i) frames.push_back(FrameOfHorse(i, runners));
  return frames;
}

TEST(FrameOfHorse, StandardAllocationByFieldSize) {
  const struct {
    int runners;
    std::vector<int> frames;
  } cases[] = {
      {1, {1}},
      {8, {1, 2, 3, 4, 5, 6, 7, 8}},
      {9, {1, 2, 3, 4, 5, 6, 7, 8, 8}},
      {12, {1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 8}},
      {15, {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}},
      {16, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}},
      {17, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8}},
      {18, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8}},
  };
  for (const auto& c : cases) EXPECT_EQ(FramesOfField(c.runners), c.frames) << c.runners;
}

TEST(FrameOfHorse, IndexesOutsideTheField) {
  const struct {
    int index, runners, frame;
  } cases[] = {
      {5, 3, 6},  // up to eight runners the index alone decides
      {7, 0, 8},   {8, 8, 0},   {-1, 8, 0},
      {12, 12, 0}, {-1, 12, 0}, {0, 19, 0},  // a field above eighteen has no allocation
      {18, 99, 0}, {17, 18, 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FrameOfHorse(c.index, c.runners), c.frame) << c.index << " of " << c.runners;
  }
}

}  // namespace
}  // namespace ruv
