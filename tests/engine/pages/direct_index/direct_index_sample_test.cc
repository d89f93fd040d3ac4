// Direct index pages of generated sample races, reached as the index window
// reaches them (the first entry of each run of entries with one race key):
// a race of the race day, the minimal race and the edge preset's largest
// field with its odd values, against golden dumps (read them against what
// the page must show); every race of the edge preset builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/golden_file.h"
#include "support/sample_members.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/direct_index/direct_index_page.h"
#include "viewer/engine/testing/page_dump.h"

namespace ruv {
namespace {

using testing_support::SameRaceKey;
using testing_support::SampleMembers;

std::filesystem::path Golden(const char* name) {
  return std::filesystem::path(RUV_TEST_DATA_DIR) / "page_dumps" / name;
}

// The entries from the first of each race on, as the index list finds them.
std::vector<ruv::RecordSpan> Races(const ruv::RecordSpan& entries) {
  std::vector<ruv::RecordSpan> races;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i == 0 || !SameRaceKey(entries[i], entries[i - 1])) {
      races.push_back(entries.subspan(i));
    }
  }
  return races;
}

std::vector<ruv::RecordSpan> RacesOf(const SampleMembers& members) {
  return Races(members.Of("ruv_tyo.rn3", kDciEntrySize));
}

TEST(DirectIndexSample, PagesMatchTheirGoldens) {
  const struct {
    samples::Preset preset;
    size_t race;
    const char* golden;
  } cases[] = {
      {samples::Preset::kRaceDay, 10, "direct_index_full.txt"},
      {samples::Preset::kMinimal, 0, "direct_index_minimal.txt"},
      {samples::Preset::kEdge, 0, "direct_index_edge.txt"},  // eighteen runners, odd values
  };
  for (const auto& c : cases) {
    const SampleMembers members(c.preset);
    const std::vector<ruv::RecordSpan> races = RacesOf(members);
    ASSERT_LT(c.race, races.size()) << c.golden;
    const auto doc = BuildIndexPage(races[c.race]);
    ASSERT_NE(doc, nullptr) << c.golden;
    EXPECT_TRUE(test_support::MatchesGoldenFile(DumpPageDoc(doc.get()), Golden(c.golden)));
  }
}

// The race without runners has no entries, so the list has eleven races.
TEST(DirectIndexSample, EveryEdgeRaceBuilds) {
  const SampleMembers members(samples::Preset::kEdge);
  const std::vector<ruv::RecordSpan> races = RacesOf(members);
  ASSERT_EQ(races.size(), 11u);
  for (size_t i = 0; i < races.size(); ++i) {
    const auto doc = BuildIndexPage(races[i]);
    ASSERT_NE(doc, nullptr) << "race " << i;
    EXPECT_GT(PageDocHeight(doc.get()), 0) << "race " << i;
  }
}

}  // namespace
}  // namespace ruv
