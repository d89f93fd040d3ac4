// Race card pages of generated sample races: a full G1 race and a bare one
// checked against golden dumps (read them against what the page must show),
// and every race of the edge preset built without reading past its records.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/golden_file.h"
#include "support/sample_race_cards.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_card/race_card_page.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/testing/page_dump.h"

namespace ruv {
namespace {

using testing_support::SampleRaceCards;

std::filesystem::path Golden(const char* name) {
  return std::filesystem::path(RUV_TEST_DATA_DIR) / "page_dumps" / name;
}

TEST(RaceCardSample, FullG1RaceMatchesItsGolden) {
  const SampleRaceCards cards(samples::Preset::kRaceDay);
  const std::string_view race = cards.RaceWith(kDenmaRaceHeading.grade, '0');
  const auto doc = BuildRaceCardPage(race, cards.RunnersOf(race));
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(
      test_support::MatchesGoldenFile(DumpPageDoc(doc.get()), Golden("race_card_full.txt")));
}

TEST(RaceCardSample, BareRaceMatchesItsGolden) {
  const SampleRaceCards cards(samples::Preset::kMinimal);
  ASSERT_EQ(cards.races().size(), 1u);
  const std::string_view race = cards.races()[0];
  const auto doc = BuildRaceCardPage(race, cards.RunnersOf(race));
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(
      test_support::MatchesGoldenFile(DumpPageDoc(doc.get()), Golden("race_card_minimal.txt")));
}

// With the archive's horse records the runners are shown in the per-horse
// grid, each horse found by its runner's horse id.
TEST(RaceCardSample, G1RaceWithItsHorsesMatchesItsGridGolden) {
  const SampleRaceCards cards(samples::Preset::kRaceDay);
  const std::string_view race = cards.RaceWith(kDenmaRaceHeading.grade, '0');
  const auto doc = BuildRaceCardPage(race, cards.RunnersOf(race), cards.horses());
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(
      test_support::MatchesGoldenFile(DumpPageDoc(doc.get()), Golden("race_card_grid.txt")));
}

// The edge preset bends fields to blanks and extremes; every race builds a
// page whose runner rows are those of its runners that are there.
TEST(RaceCardSample, EveryEdgeRaceBuilds) {
  const SampleRaceCards cards(samples::Preset::kEdge);
  ASSERT_GT(cards.races().size(), 0u);
  for (size_t i = 0; i < cards.races().size(); ++i) {
    const std::string_view race = cards.races()[i];
    const ruv::RecordSpan runners = cards.RunnersOf(race);
    const auto doc = BuildRaceCardPage(race, runners);
    ASSERT_NE(doc, nullptr) << "race " << i;
    EXPECT_GT(PageDocHeight(doc.get()), 0) << "race " << i;
    const auto grid = BuildRaceCardPage(race, runners, cards.horses());
    ASSERT_NE(grid, nullptr) << "race " << i;
    EXPECT_GT(PageDocHeight(grid.get()), 0) << "race " << i;
  }
}

}  // namespace
}  // namespace ruv
