// Special-registration pages of generated sample races: a graded race of the
// race day, the minimal race, and the edge race that states more runners
// than the horse block holds after it, against golden dumps (read them
// against what the page must show); every edge race builds.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/golden_file.h"
#include "support/sample_members.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/registration/tok_page.h"
#include "viewer/engine/testing/page_dump.h"

namespace ruv {
namespace {

using testing_support::FromRaceOf;
using testing_support::SampleMembers;

constexpr size_t kRaceSize = 2002, kHorseSize = 743;
constexpr size_t kGrade = 72;

std::filesystem::path Golden(const char* name) {
  return std::filesystem::path(RUV_TEST_DATA_DIR) / "page_dumps" / name;
}

struct TokSample {
  explicit TokSample(samples::Preset preset)
      : members(preset),
        races(members.Of("ruv_tok1.rn3", kRaceSize)),
        horses(members.Of("ruv_tok2.rn3", kHorseSize)) {}

  PageDocPtr Page(std::string_view race) const {
    return BuildTokPage(race, FromRaceOf(horses, race));
  }

  SampleMembers members;
  ruv::RecordSpan races, horses;
};

// The first race with a grade, or the race at a given position.
std::string_view GradedRace(const ruv::RecordSpan& races) {
  for (size_t i = 0; i < races.size(); ++i) {
    if (races[i][kGrade] != ' ') return races[i];
  }
  return {};
}

TEST(TokPageSample, PagesMatchTheirGoldens) {
  const struct {
    samples::Preset preset;
    std::string_view (*pick)(const ruv::RecordSpan& races);
    const char* golden;
  } cases[] = {
      {samples::Preset::kRaceDay, GradedRace, "tok_full.txt"},
      {samples::Preset::kMinimal, [](const ruv::RecordSpan& races) { return races[0]; },
       "tok_minimal.txt"},
      // The last edge race states three runners more than follow it.
      {samples::Preset::kEdge, [](const ruv::RecordSpan& races) { return races[11]; },
       "tok_edge.txt"},
  };
  for (const auto& c : cases) {
    const TokSample sample(c.preset);
    const std::string_view race = c.pick(sample.races);
    ASSERT_FALSE(race.empty()) << c.golden;
    const auto doc = sample.Page(race);
    ASSERT_NE(doc, nullptr) << c.golden;
    EXPECT_TRUE(test_support::MatchesGoldenFile(DumpPageDoc(doc.get()), Golden(c.golden)));
  }
}

TEST(TokPageSample, EveryEdgeRaceBuilds) {
  const TokSample sample(samples::Preset::kEdge);
  for (size_t i = 0; i < sample.races.size(); ++i) {
    const auto doc = sample.Page(sample.races[i]);
    ASSERT_NE(doc, nullptr) << "race " << i;
    EXPECT_GT(PageDocHeight(doc.get()), 0) << "race " << i;
  }
}

}  // namespace
}  // namespace ruv
