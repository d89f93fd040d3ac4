// Race result pages of generated sample races: a full G1 race, the bare race
// of the minimal preset and the edge preset's race of odd result rows,
// checked against golden dumps (read them against what the page must show);
// every edge race built, and the runner block changed only where a race's
// own runners are put into finishing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/golden_file.h"
#include "support/sample_race_results.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_result/race_result_fields.h"
#include "viewer/engine/pages/race_result/race_result_page.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/testing/page_dump.h"

namespace ruv {
namespace {

using testing_support::SampleRaceResults;

std::filesystem::path Golden(const char* name) {
  return std::filesystem::path(RUV_TEST_DATA_DIR) / "page_dumps" / name;
}

std::string PageOf(SampleRaceResults& results, std::string_view race) {
  const auto doc = BuildRaceResultPage(race, results.RunnersOf(race), results.NoteOf(race));
  EXPECT_NE(doc, nullptr);
  return doc ? DumpPageDoc(doc.get()) : std::string();
}

TEST(RaceResultSample, FullG1RaceMatchesItsGolden) {
  SampleRaceResults results(samples::Preset::kRaceDay);
  const std::string_view race = results.RaceWith(kResultRaceHeading.grade, '0');
  EXPECT_TRUE(
      test_support::MatchesGoldenFile(PageOf(results, race), Golden("race_result_full.txt")));
}

TEST(RaceResultSample, BareRaceMatchesItsGolden) {
  SampleRaceResults results(samples::Preset::kMinimal);
  ASSERT_EQ(results.races().size(), 1u);
  EXPECT_TRUE(test_support::MatchesGoldenFile(PageOf(results, results.races()[0]),
                                              Golden("race_result_minimal.txt")));
}

// R9 of the edge preset: finishes 2, blank, 1 and 0, a second horse number,
// a fall, odd corners, margins and weight changes, no second number and no
// year of birth, a jump grade from the second table, no laps, two prizes.
TEST(RaceResultSample, OddResultRowsMatchTheirGolden) {
  SampleRaceResults results(samples::Preset::kEdge);
  ASSERT_EQ(results.races().size(), 12u);
  EXPECT_TRUE(test_support::MatchesGoldenFile(PageOf(results, results.races()[8]),
                                              Golden("race_result_edge.txt")));
}

// Sums every byte with its position, so a moved byte shows as well as a changed one.
uint64_t Checksum(std::string_view bytes) {
  uint64_t sum = 0;
  for (size_t i = 0; i < bytes.size(); ++i) sum += (i + 1) * uint64_t(uint8_t(bytes[i]));
  return sum;
}

// Each race's page sorts its own runners and leaves the bytes before and
// after them alone; a race that states more runners than the block holds
// (the last) stops at the block's end.
TEST(RaceResultSample, EveryEdgeRaceSortsOnlyItsOwnRunners) {
  SampleRaceResults results(samples::Preset::kEdge);
  const size_t size = SampleRaceResults::kRunnerSize;
  for (size_t i = 0; i < results.races().size(); ++i) {
    const std::string_view race = results.races()[i];
    const MutableRecordSpan runners = results.RunnersOf(race);
    const size_t first =
        runners.empty() ? 0 : size_t(runners.record(0) - results.runners().record(0));
    size_t own = 0;
    while (own < runners.size() && testing_support::SameRaceKey(runners[own], race)) ++own;
    const std::string before = results.runner_bytes();
    const auto doc = BuildRaceResultPage(race, runners, results.NoteOf(race));
    ASSERT_NE(doc, nullptr) << "race " << i;
    EXPECT_GT(PageDocHeight(doc.get()), 0) << "race " << i;
    const std::string& after = results.runner_bytes();
    ASSERT_EQ(after.size(), before.size());
    const std::string_view b(before), a(after);
    EXPECT_EQ(Checksum(a.substr(0, first)), Checksum(b.substr(0, first))) << "race " << i;
    EXPECT_EQ(Checksum(a.substr(first + own * size)), Checksum(b.substr(first + own * size)))
        << "race " << i;
    // The race's own records are the same records as before, reordered.
    std::vector<std::string_view> was, now;
    for (size_t r = 0; r < own; ++r) {
      was.push_back(b.substr(first + r * size, size));
      now.push_back(a.substr(first + r * size, size));
    }
    std::sort(was.begin(), was.end());
    std::sort(now.begin(), now.end());
    EXPECT_EQ(now, was) << "race " << i;
    int last_key = 0;
    for (size_t r = 0; r < own; ++r) {
      int finish = FieldToInt(runners[r], ResultRunnerFields::kFinish, 2);
      if (finish <= 0) finish = 99;
      const int key = finish * 100 + FieldToInt(runners[r], ResultRunnerFields::kNumber, 2);
      EXPECT_LE(last_key, key) << "race " << i << " runner " << r;
      last_key = key;
    }
  }
}

}  // namespace
}  // namespace ruv
