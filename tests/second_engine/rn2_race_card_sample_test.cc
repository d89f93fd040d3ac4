// Vistrok's race card pages of generated RN2 sample races: a full G1 race,
// the bare race of the minimal preset and an edge race against golden dumps,
// and every edge race built.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/golden_file.h"
#include "support/sample_race_cards.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/testing/page_dump.h"
#include "viewer/second/rn2_race_card_fields.h"
#include "viewer/second/rn2_race_card_page.h"

namespace ruv::rn2 {
namespace {

using testing_support::kRn2Cards;
using testing_support::SampleRaceCards;

std::filesystem::path Golden(const char* name) {
  return std::filesystem::path(RUV_TEST_DATA_DIR) / "page_dumps" / name;
}

std::string PageOf(const SampleRaceCards& cards, std::string_view race) {
  const auto doc = BuildRaceCardPage(race, cards.RunnersOf(race));
  EXPECT_NE(doc, nullptr);
  return doc ? DumpPageDoc(doc.get()) : std::string();
}

TEST(Rn2RaceCardSample, FullG1RaceMatchesItsGolden) {
  const SampleRaceCards cards(samples::Preset::kRaceDay, samples::kDefaultSeed, kRn2Cards);
  const std::string_view race = cards.RaceWith(kDenmaRaceHeading.grade, '0');
  EXPECT_TRUE(
      test_support::MatchesGoldenFile(PageOf(cards, race), Golden("rn2_race_card_full.txt")));
}

// Vistrok's usual race card: the runners in the per-horse grid, the rating
// read at the RN2 offset and open grades in its own marks.
TEST(Rn2RaceCardSample, G1RaceWithItsHorsesMatchesItsGridGolden) {
  const SampleRaceCards cards(samples::Preset::kRaceDay, samples::kDefaultSeed, kRn2Cards);
  const std::string_view race = cards.RaceWith(kDenmaRaceHeading.grade, '0');
  const auto doc = BuildRaceCardPage(race, cards.RunnersOf(race), cards.horses());
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(
      test_support::MatchesGoldenFile(DumpPageDoc(doc.get()), Golden("rn2_race_card_grid.txt")));
}

TEST(Rn2RaceCardSample, BareRaceMatchesItsGolden) {
  const SampleRaceCards cards(samples::Preset::kMinimal, samples::kDefaultSeed, kRn2Cards);
  ASSERT_EQ(cards.races().size(), 1u);
  EXPECT_TRUE(test_support::MatchesGoldenFile(PageOf(cards, cards.races()[0]),
                                              Golden("rn2_race_card_minimal.txt")));
}

// R1 of the edge preset: a graded race at its fullest.
TEST(Rn2RaceCardSample, FullestEdgeRaceMatchesItsGolden) {
  const SampleRaceCards cards(samples::Preset::kEdge, samples::kDefaultSeed, kRn2Cards);
  ASSERT_GT(cards.races().size(), 0u);
  EXPECT_TRUE(test_support::MatchesGoldenFile(PageOf(cards, cards.races()[0]),
                                              Golden("rn2_race_card_edge.txt")));
}

TEST(Rn2RaceCardSample, EveryEdgeRaceBuilds) {
  const SampleRaceCards cards(samples::Preset::kEdge, samples::kDefaultSeed, kRn2Cards);
  for (size_t i = 0; i < cards.races().size(); ++i) {
    const auto doc = BuildRaceCardPage(cards.races()[i], cards.RunnersOf(cards.races()[i]));
    ASSERT_NE(doc, nullptr) << "race " << i;
    EXPECT_GT(PageDocHeight(doc.get()), 0) << "race " << i;
    const auto grid =
        BuildRaceCardPage(cards.races()[i], cards.RunnersOf(cards.races()[i]), cards.horses());
    ASSERT_NE(grid, nullptr) << "race " << i;
    EXPECT_GT(PageDocHeight(grid.get()), 0) << "race " << i;
  }
}

}  // namespace
}  // namespace ruv::rn2
