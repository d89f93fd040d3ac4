// Vistrok's race result pages of generated RN2 sample races: a full G1 race,
// the bare race of the minimal preset and the edge preset's race of odd
// result rows, checked against golden dumps; and every edge race built.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/golden_file.h"
#include "support/sample_race_results.h"
#include "viewer/engine/testing/page_dump.h"
#include "viewer/second/rn2_race_result_page.h"
#include "viewer/second/rn2_result_fields.h"

namespace ruv::rn2 {
namespace {

using testing_support::kRn2Results;
using testing_support::SampleRaceResults;

std::filesystem::path Golden(const char* name) {
  return std::filesystem::path(RUV_TEST_DATA_DIR) / "page_dumps" / name;
}

SampleRaceResults Results(samples::Preset preset) {
  return SampleRaceResults(preset, samples::kDefaultSeed, kRn2Results);
}

std::string PageOf(SampleRaceResults& results, std::string_view race) {
  const auto doc = BuildRaceResultPage(race, results.RunnersOf(race));
  EXPECT_NE(doc, nullptr);
  return doc ? DumpPageDoc(doc.get()) : std::string();
}

TEST(Rn2RaceResultSample, FullG1RaceMatchesItsGolden) {
  SampleRaceResults results = Results(samples::Preset::kRaceDay);
  const std::string_view race = results.RaceWith(kResultRaceHeading.grade, '0');
  EXPECT_TRUE(
      test_support::MatchesGoldenFile(PageOf(results, race), Golden("rn2_race_result_full.txt")));
}

TEST(Rn2RaceResultSample, BareRaceMatchesItsGolden) {
  SampleRaceResults results = Results(samples::Preset::kMinimal);
  ASSERT_EQ(results.races().size(), 1u);
  EXPECT_TRUE(test_support::MatchesGoldenFile(PageOf(results, results.races()[0]),
                                              Golden("rn2_race_result_minimal.txt")));
}

// R9 of the edge preset: odd finishes, margins and corners, no laps.
TEST(Rn2RaceResultSample, OddResultRowsMatchTheirGolden) {
  SampleRaceResults results = Results(samples::Preset::kEdge);
  ASSERT_EQ(results.races().size(), 12u);
  EXPECT_TRUE(test_support::MatchesGoldenFile(PageOf(results, results.races()[8]),
                                              Golden("rn2_race_result_edge.txt")));
}

TEST(Rn2RaceResultSample, EveryEdgeRaceBuilds) {
  SampleRaceResults results = Results(samples::Preset::kEdge);
  for (size_t i = 0; i < results.races().size(); ++i) {
    EXPECT_NE(BuildRaceResultPage(results.races()[i], results.RunnersOf(results.races()[i])),
              nullptr)
        << i;
  }
}

}  // namespace
}  // namespace ruv::rn2
