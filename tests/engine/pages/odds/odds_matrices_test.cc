// Unpacking the odds records: every bet type's entry order, both orders of a
// pair and all six of a triple, clearing between races, and bounded reads of
// short records.
#include "viewer/engine/pages/odds/odds_matrices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/record_builder.h"

namespace ruv {
namespace {

using engine_test::ExactBuffer;
using engine_test::RecordBuilder;

// A record whose entries of `width` bytes from `offset` hold their own
// 1-based entry number, so a cell tells which entry it came from.
std::string Numbered(size_t size, size_t offset, size_t count, size_t width) {
  RecordBuilder record(size);
  for (size_t e = 0; e < count; ++e) record.Number(offset + e * width, width, long(e + 1));
  return record.bytes();
}

int EntryOf(std::string_view cell) { return cell.empty() ? 0 : std::stoi(std::string(cell)); }

TEST(OddsMatrices, MainRecordEntryOrder) {
  auto m = std::make_unique<OddsMatrices>();
  UnpackWinOdds(*m, Numbered(1504, 161, 18, 5));
  UnpackBracketQuinellaOdds(*m, Numbered(1504, 251, 36, 5));
  EXPECT_EQ(EntryOf(m->win[0].chars()), 1);
  EXPECT_EQ(EntryOf(m->win[17].chars()), 18);
  const struct {
    int f, g, entry;
  } frames[] = {{1, 1, 1}, {1, 8, 8}, {2, 2, 9}, {2, 3, 10}, {7, 8, 35}, {8, 8, 36}};
  for (const auto& c : frames) {
    EXPECT_EQ(EntryOf(m->bracket_quinella[size_t(c.f - 1)][size_t(c.g - 1)].chars()), c.entry);
    EXPECT_EQ(EntryOf(m->bracket_quinella[size_t(c.g - 1)][size_t(c.f - 1)].chars()), c.entry);
  }
}

TEST(OddsMatrices, PairEntryOrder) {
  auto m = std::make_unique<OddsMatrices>();
  UnpackQuinellaOdds(*m, Numbered(1504, 431, 153, 7));
  const std::string wide = Numbered(9043, 269, 153, 10);
  UnpackWideOdds(*m, wide);
  const struct {
    int i, j, entry;
  } pairs[] = {{1, 2, 1}, {1, 18, 17}, {2, 3, 18}, {16, 18, 152}, {17, 18, 153}};
  for (const auto& c : pairs) {
    const size_t i = size_t(c.i - 1), j = size_t(c.j - 1);
    EXPECT_EQ(EntryOf(m->quinella[i][j].chars()), c.entry) << c.i << "-" << c.j;
    EXPECT_EQ(EntryOf(m->quinella[j][i].chars()), c.entry) << c.j << "-" << c.i;
    // A wide entry of ten digits splits into its low and high five.
    const std::string digits =
        std::string(m->wide[i][j].low.chars()) + std::string(m->wide[j][i].high.chars());
    EXPECT_EQ(std::stoll(digits), c.entry) << c.i << "-" << c.j;
  }
  EXPECT_TRUE(m->quinella[4][4].chars().empty());
}

TEST(OddsMatrices, ExactaAndPlaceEntryOrder) {
  auto m = std::make_unique<OddsMatrices>();
  UnpackExactaOdds(*m, Numbered(9043, 1799, 306, 5));
  const struct {
    int first, second, entry;
  } pairs[] = {{1, 2, 1}, {1, 18, 17}, {2, 1, 18}, {2, 3, 19}, {18, 17, 306}};
  for (const auto& c : pairs) {
    EXPECT_EQ(EntryOf(m->exacta[size_t(c.first - 1)][size_t(c.second - 1)].chars()), c.entry)
        << c.first << "-" << c.second;
  }
  EXPECT_TRUE(m->exacta[2][2].chars().empty());

  RecordBuilder odds2(9043);
  odds2.Raw(161, "012018").Raw(161 + 17 * 6, "123456");
  UnpackPlaceOdds(*m, odds2.view());
  EXPECT_EQ(m->place[0].low.chars(), "012");
  EXPECT_EQ(m->place[0].high.chars(), "018");
  EXPECT_EQ(m->place[17].low.chars(), "123");
  EXPECT_EQ(m->place[17].high.chars(), "456");
}

TEST(OddsMatrices, TriplesEntryOrder) {
  auto m = std::make_unique<OddsMatrices>();
  UnpackTrioOdds(*m, Numbered(9043, 3329, 816, 7));
  UnpackTrifectaOdds(*m, Numbered(49123, 161, 4896, 10));
  const struct {
    int i, j, k, entry;
  } trios[] = {{1, 2, 3, 1}, {1, 2, 4, 2}, {1, 2, 18, 16}, {1, 3, 4, 17}, {16, 17, 18, 816}};
  for (const auto& c : trios) {
    const size_t i = size_t(c.i - 1), j = size_t(c.j - 1), k = size_t(c.k - 1);
    for (const auto& [a, b, d] : {std::array{i, j, k}, std::array{i, k, j}, std::array{j, i, k},
                                  std::array{j, k, i}, std::array{k, i, j}, std::array{k, j, i}}) {
      EXPECT_EQ(EntryOf(m->trio[a][b][d].chars()), c.entry) << a << b << d;
    }
  }
  const struct {
    int first, second, third, entry;
  } trifectas[] = {{1, 2, 3, 1}, {1, 2, 18, 16}, {1, 3, 2, 17}, {2, 1, 3, 273}, {18, 17, 16, 4896}};
  for (const auto& c : trifectas) {
    EXPECT_EQ(
        EntryOf(
            m->trifecta[size_t(c.first - 1)][size_t(c.second - 1)][size_t(c.third - 1)].chars()),
        c.entry)
        << c.first << "-" << c.second << "-" << c.third;
  }
  EXPECT_TRUE(m->trio[0][0][1].chars().empty());
  EXPECT_TRUE(m->trifecta[0][1][1].chars().empty());
}

// The matrices of one race never leak into the next: an absent record
// leaves its matrices empty, even after a race that had one.
TEST(OddsMatrices, EveryUnpackClearsFirst) {
  auto m = std::make_unique<OddsMatrices>();
  UnpackAllOdds(*m, Numbered(1504, 161, 18, 5), Numbered(9043, 161, 18, 6),
                Numbered(49123, 161, 4896, 10));
  ASSERT_FALSE(m->place[3].low.chars().empty());
  ASSERT_FALSE(m->trifecta[0][1][2].chars().empty());
  UnpackAllOdds(*m, RecordBuilder(1504).view(), {}, {});
  EXPECT_EQ(m->win[0].chars(), "     ");  // blanks as stored
  EXPECT_TRUE(m->place[3].low.chars().empty());
  EXPECT_TRUE(m->trio[0][1][2].chars().empty());
  EXPECT_TRUE(m->trifecta[0][1][2].chars().empty());
}

// Records cut short (held in exactly sized buffers, so a read past them is
// caught): the entries that are there fill their cells, the rest stay empty.
TEST(OddsMatrices, ShortRecordsFillOnlyWhatTheyHold) {
  const std::string win = Numbered(1504, 161, 18, 5);
  const ExactBuffer odds(std::string_view(win).substr(0, 161 + 2 * 5 + 3));
  const std::string trifecta = Numbered(49123, 161, 4896, 10);
  const ExactBuffer odds3(std::string_view(trifecta).substr(0, 171));
  const ExactBuffer odds2(std::string_view("12"));
  auto m = std::make_unique<OddsMatrices>();
  UnpackAllOdds(*m, odds.view(), odds2.view(), odds3.view());
  EXPECT_EQ(EntryOf(m->win[1].chars()), 2);
  EXPECT_EQ(m->win[2].chars(), "000");  // the head of an entry cut off
  EXPECT_TRUE(m->win[3].chars().empty());
  EXPECT_TRUE(m->quinella[0][1].chars().empty());
  EXPECT_TRUE(m->place[0].low.chars().empty());
  EXPECT_EQ(EntryOf(m->trifecta[0][1][2].chars()), 1);
  EXPECT_TRUE(m->trifecta[0][1][3].chars().empty());
}

}  // namespace
}  // namespace ruv
