// The places of the MDI client's windows, worked out by hand: the stagger of
// new and cascaded windows and the columns of Tile, for a client whose sides
// do not divide evenly.
#include "viewer/windows/shell/child_window_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "tests/support/param_names.h"

namespace viewer {
namespace {

// A rectangle as {x, y, width, height}, which failure lines print readably.
using Box = std::array<int, 4>;
Box BoxOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
std::vector<Box> BoxesOf(const std::vector<QRect>& rects) {
  std::vector<Box> boxes;
  for (const QRect& r : rects) boxes.push_back(BoxOf(r));
  return boxes;
}

// 1000 x 703 splits into neither three nor five rows evenly, nor three columns.
const QRect kClient(0, 0, 1000, 703);

struct TileCase {
  const char* name;
  int count;
  std::vector<Box> tiles;
};
void PrintTo(const TileCase& c, std::ostream* os) { *os << c.count << " windows"; }

class TileRectsTest : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileRectsTest, ColumnsOfRowsFillTheClient) {
  const TileCase& c = GetParam();
  const std::vector<QRect> tiles = TileRects(kClient, c.count);
  EXPECT_EQ(BoxesOf(tiles), c.tiles);

  // Whatever the count, the tiles lie in the client, apart, and cover it.
  long long area = 0;
  for (size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_TRUE(kClient.contains(tiles[i])) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(tiles[i].intersects(tiles[j])) << i << " " << j;
    area += (long long)tiles[i].width() * tiles[i].height();
  }
  EXPECT_EQ(area, (long long)kClient.width() * kClient.height());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TileRectsTest,
    ::testing::Values(
        TileCase{"one_fills_the_client", 1, {{0, 0, 1000, 703}}},
        TileCase{"three_stack_in_one_column",
                 3,
                 {{0, 0, 1000, 234}, {0, 234, 1000, 234}, {0, 468, 1000, 235}}},
        TileCase{"four_make_two_by_two",
                 4,
                 {{0, 0, 500, 351}, {0, 351, 500, 352}, {500, 0, 500, 351}, {500, 351, 500, 352}}},
        TileCase{"eleven_in_columns_of_3_3_5",
                 11,
                 {{0, 0, 333, 234},
                  {0, 234, 333, 234},
                  {0, 468, 333, 235},
                  {333, 0, 333, 234},
                  {333, 234, 333, 234},
                  {333, 468, 333, 235},
                  {666, 0, 334, 140},
                  {666, 140, 334, 140},
                  {666, 280, 334, 140},
                  {666, 420, 334, 140},
                  {666, 560, 334, 143}}}),
    test_support::ByCaseName());

TEST(TileRectsTest, NoWindowNoTile) {
  EXPECT_TRUE(TileRects(kClient, 0).empty());
  EXPECT_TRUE(TileRects(kClient, -1).empty());
}

TEST(TileRectsTest, ColumnsAreTheWholeSquareRootOfTheCount) {
  const auto columnsOf = [](int count) {
    const std::vector<QRect> tiles = TileRects(kClient, count);
    int columns = 0;
    for (const QRect& tile : tiles) columns += tile.y() == 0 ? 1 : 0;
    return columns;
  };
  EXPECT_EQ(columnsOf(8), 2);   // 2.83
  EXPECT_EQ(columnsOf(9), 3);   // 3 exactly
  EXPECT_EQ(columnsOf(15), 3);  // 3.87
  EXPECT_EQ(columnsOf(16), 4);
}

struct StaggerCase {
  const char* name;
  QRect client;
  int spacing;
  int index;
  Box place;
};
void PrintTo(const StaggerCase& c, std::ostream* os) {
  *os << c.client.width() << "x" << c.client.height() << " spacing " << c.spacing << " index "
      << c.index;
}

class StaggerTest : public ::testing::TestWithParam<StaggerCase> {};

TEST_P(StaggerTest, PlacesStepDownAndRoundAgain) {
  const StaggerCase& c = GetParam();
  EXPECT_EQ(BoxOf(Stagger(c.client, c.spacing).PlaceOf(c.index)), c.place);
}

// 703 / (3 x 28) = 8 steps: every window is 8 x 28 = 224 pixels less than the
// client each way, and the ninth place (index 8) ends at its bottom right.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaggerTest,
    ::testing::Values(
        StaggerCase{"first_window_at_the_top_left", kClient, 28, 0, {0, 0, 776, 479}},
        StaggerCase{"second_window_one_step_in", kClient, 28, 1, {28, 28, 776, 479}},
        StaggerCase{"last_step_ends_at_the_corner", kClient, 28, 8, {224, 224, 776, 479}},
        StaggerCase{"past_the_last_step_round_again", kClient, 28, 9, {0, 0, 776, 479}},
        StaggerCase{"round_again_one_step_in", kClient, 28, 10, {28, 28, 776, 479}},
        StaggerCase{"negative_index_as_the_first", kClient, 28, -3, {0, 0, 776, 479}},
        StaggerCase{"one_step_client_has_one_step", {0, 0, 600, 84}, 28, 1, {28, 28, 572, 56}},
        StaggerCase{"one_step_client_round_again", {0, 0, 600, 84}, 28, 2, {0, 0, 572, 56}},
        StaggerCase{"low_client_every_window_fills_it", {0, 0, 600, 83}, 28, 5, {0, 0, 600, 83}},
        StaggerCase{"no_spacing_every_window_fills_it", kClient, 0, 4, {0, 0, 1000, 703}},
        StaggerCase{"narrow_client_no_negative_size", {0, 0, 100, 703}, 28, 1, {28, 28, 0, 479}},
        StaggerCase{"client_away_from_the_origin", {10, 20, 1000, 703}, 28, 2, {66, 76, 776, 479}}),
    test_support::ByCaseName());

TEST(StaggerTest, StepsAreAThirdOfTheClientHeightInSpacings) {
  EXPECT_EQ(Stagger(kClient, 28).steps, 8);
  EXPECT_EQ(Stagger(QRect(0, 0, 10, 923), 28).steps, 10);
  EXPECT_EQ(Stagger(QRect(0, 0, 10, 924), 28).steps, 11);
  EXPECT_EQ(Stagger(kClient, -5).steps, 0);
}

}  // namespace
}  // namespace viewer
