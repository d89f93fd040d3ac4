// Vistrok's odds pages of generated RN2 odds members: a graded race's
// forecast odds and the bare race's final odds against golden dumps, and
// every edge race's page built.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/golden_file.h"
#include "support/sample_members.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/testing/page_dump.h"
#include "viewer/second/rn2_odds_page.h"

namespace ruv::rn2 {
namespace {

using testing_support::SampleMembers;

// Golden dumps live under the test data directory's page_dumps folder.
std::filesystem::path Golden(const char* name) {
  return std::filesystem::path(RUV_TEST_DATA_DIR) / "page_dumps" / name;
}

// Forecast pages read ruv_ods.rn2 and final pages ruv_kod.rn2, each cut into odds-record-sized
// records.
RecordSpan OddsOf(const SampleMembers& members, OddsMode mode) {
  return members.Of(mode == OddsMode::kForecast ? "ruv_ods.rn2" : "ruv_kod.rn2", kOddsRecordSize);
}

TEST(Rn2OddsSample, GradedRaceForecastMatchesItsGolden) {
  const SampleMembers members(samples::Preset::kRaceDay, samples::kDefaultSeed,
                              samples::BuildRn2SampleMembers);
  const RecordSpan odds = OddsOf(members, OddsMode::kForecast);
  // Picks the first record whose byte 72, where the odds records keep the grade, is '0'.
  const std::string_view race = testing_support::FirstRaceWith(odds, 72, '0');
  const auto doc = BuildOddsPage(OddsMode::kForecast, race);
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(test_support::MatchesGoldenFile(DumpPageDoc(doc.get()),
                                              Golden("rn2_odds_forecast_full.txt")));
}

TEST(Rn2OddsSample, BareRaceFinalMatchesItsGolden) {
  const SampleMembers members(samples::Preset::kMinimal, samples::kDefaultSeed,
                              samples::BuildRn2SampleMembers);
  const RecordSpan odds = OddsOf(members, OddsMode::kFinal);
  // The minimal preset's final odds member holds exactly one race, so record 0 is the whole
  // member.
  ASSERT_EQ(odds.size(), 1u);
  const auto doc = BuildOddsPage(OddsMode::kFinal, odds[0]);
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(test_support::MatchesGoldenFile(DumpPageDoc(doc.get()),
                                              Golden("rn2_odds_final_minimal.txt")));
}

TEST(Rn2OddsSample, EveryEdgeRaceBuilds) {
  const SampleMembers members(samples::Preset::kEdge, samples::kDefaultSeed,
                              samples::BuildRn2SampleMembers);
  for (const OddsMode mode : {OddsMode::kForecast, OddsMode::kFinal}) {
    const RecordSpan odds = OddsOf(members, mode);
    ASSERT_GT(odds.size(), 0u);
    for (size_t i = 0; i < odds.size(); ++i) {
      const auto doc = BuildOddsPage(mode, odds[i]);
      ASSERT_NE(doc, nullptr) << "race " << i;
      // A nonzero height shows each edge race's page lays out something, not merely that a
      // document came back.
      EXPECT_GT(PageDocHeight(doc.get()), 0) << "race " << i;
    }
  }
}

}  // namespace
}  // namespace ruv::rn2
