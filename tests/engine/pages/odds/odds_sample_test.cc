// Odds pages of generated sample races, in both modes: a full race, the bare
// minimal race and the edge preset's odd odds and missing records checked
// against golden dumps (read them against what the page must show), and
// every edge race built with a grid and axis tables that fit its runners.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/golden_file.h"
#include "support/sample_odds.h"
#include "tests/engine/page_items.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/testing/page_dump.h"

namespace ruv {

// The mode's name in test names and golden files; this file's own printer of
// the mode for failure lines (internal linkage: other tests may print it too).
static std::string ModeName(OddsMode mode) {
  return mode == OddsMode::kForecast ? "forecast" : "final";
}
static void PrintTo(OddsMode mode, std::ostream* os) { *os << ModeName(mode); }

namespace {

using testing_support::SampleOdds;

std::filesystem::path Golden(const std::string& name) {
  return std::filesystem::path(RUV_TEST_DATA_DIR) / "page_dumps" / name;
}

// The race of the sample with the smallest field: every section, the
// shortest dump.
size_t SmallestField(const SampleOdds& sample, OddsMode mode) {
  const RecordSpan races = sample.races(mode);
  size_t smallest = 0;
  for (size_t i = 1; i < races.size(); ++i) {
    if (RaceRunnerCount(races[i], kOddsRaceHeading) <
        RaceRunnerCount(races[smallest], kOddsRaceHeading)) {
      smallest = i;
    }
  }
  return smallest;
}

class OddsSample : public testing::TestWithParam<OddsMode> {};

TEST_P(OddsSample, FullRaceMatchesItsGolden) {
  const SampleOdds sample(samples::Preset::kRaceDay);
  const auto doc = sample.Page(GetParam(), SmallestField(sample, GetParam()));
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(test_support::MatchesGoldenFile(
      DumpPageDoc(doc.get()), Golden("odds_" + ModeName(GetParam()) + "_full.txt")));
}

TEST_P(OddsSample, MinimalRaceMatchesItsGolden) {
  const SampleOdds sample(samples::Preset::kMinimal);
  ASSERT_EQ(sample.races(GetParam()).size(), 1u);
  const auto doc = sample.Page(GetParam(), 0);
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(test_support::MatchesGoldenFile(
      DumpPageDoc(doc.get()), Golden("odds_" + ModeName(GetParam()) + "_minimal.txt")));
}

// R5 holds odd odds (3.5, a mark, nothing; a place range without its low
// end); R6 has no second record, only the final odds' third.
TEST_P(OddsSample, EdgeRacesMatchTheirGoldens) {
  const SampleOdds sample(samples::Preset::kEdge);
  for (const auto& [race, name] :
       {std::pair<size_t, const char*>{4, "odd_odds"}, {5, "no_second_record"}}) {
    const auto doc = sample.Page(GetParam(), race);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(test_support::MatchesGoldenFile(
        DumpPageDoc(doc.get()), Golden("odds_" + ModeName(GetParam()) + "_edge_" + name + ".txt")));
  }
}

// Every edge race, the largest and the empty field and the one that states
// more runners than run among them: a grid of six rows a runner and one
// axis table a runner when the race has a second or third record.
TEST_P(OddsSample, EveryEdgeRaceBuildsToItsRunners) {
  const SampleOdds sample(samples::Preset::kEdge);
  const RecordSpan races = sample.races(GetParam());
  ASSERT_EQ(races.size(), 12u);
  for (size_t i = 0; i < races.size(); ++i) {
    const auto doc = sample.Page(GetParam(), i);
    ASSERT_NE(doc, nullptr) << "race " << i;
    const int runners = std::min(RaceRunnerCount(races[i], kOddsRaceHeading), 18);
    const auto tables = engine_test::PageTables(*doc);
    ASSERT_GE(tables.size(), 2u);
    EXPECT_EQ(tables[1]->rows, 6 * runners + 1) << "race " << i;
    EXPECT_EQ(tables[1]->cols, runners + 3) << "race " << i;
    const bool forecast_without_second = GetParam() == OddsMode::kForecast && i == 5;
    EXPECT_EQ(tables.size(), 2u + (forecast_without_second ? 0u : size_t(runners))) << "race " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, OddsSample, testing::Values(OddsMode::kForecast, OddsMode::kFinal),
                         [](const testing::TestParamInfo<OddsMode>& info) {
                           return ModeName(info.param);
                         });

}  // namespace
}  // namespace ruv
