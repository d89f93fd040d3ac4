// Horse pages of generated sample horses: a full horse and a bare one checked
// against golden dumps (read them against what the page must show), the
// edge preset's odd horses likewise, and every horse of the edge preset built.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/golden_file.h"
#include "support/sample_race_cards.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/horse/horse_fields.h"
#include "viewer/engine/pages/horse/horse_page.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/testing/page_dump.h"

namespace ruv {
namespace {

using testing_support::SampleRaceCards;
using H = HorseFields;

std::filesystem::path Golden(const char* name) {
  return std::filesystem::path(RUV_TEST_DATA_DIR) / "page_dumps" / name;
}

void ExpectPageMatches(std::string_view horse, const char* golden) {
  const auto doc = BuildHorsePage(horse);
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(test_support::MatchesGoldenFile(DumpPageDoc(doc.get()), Golden(golden)));
}

// The horse of runner `runner` of the preset's first race.
std::string_view HorseOfFirstRace(const SampleRaceCards& cards, size_t runner) {
  const RecordSpan horses = cards.HorsesFrom(cards.RunnersOf(cards.races()[0])[runner]);
  EXPECT_FALSE(horses.empty()) << "runner " << runner;
  return horses[0];
}

TEST(HorsePageSample, FullHorseMatchesItsGolden) {
  const SampleRaceCards cards(samples::Preset::kRaceDay);
  // A horse with five past races and a second name.
  for (size_t i = 0; i < cards.horses().size(); ++i) {
    const std::string_view horse = cards.horses()[i];
    const size_t last_race = H::kPastRace + 4 * PastRaceFields::kSize;
    if (FieldByte(horse, last_race) != ' ' && FieldByte(horse, H::kSecondName) != ' ') {
      ExpectPageMatches(horse, "horse_full.txt");
      return;
    }
  }
  FAIL() << "no horse with five past races and a second name";
}

TEST(HorsePageSample, BareHorseMatchesItsGolden) {
  const SampleRaceCards cards(samples::Preset::kMinimal);
  ASSERT_GT(cards.horses().size(), 0u);
  ExpectPageMatches(cards.horses()[0], "horse_minimal.txt");
}

// The edge preset's first race: a horse whose second past race is absent, one
// without past races, one with odd past-race values.
TEST(HorsePageSample, EdgeHorsesMatchTheirGoldens) {
  const SampleRaceCards cards(samples::Preset::kEdge);
  ExpectPageMatches(HorseOfFirstRace(cards, 0), "horse_edge_gap.txt");
  ExpectPageMatches(HorseOfFirstRace(cards, 2), "horse_edge_odd.txt");
}

TEST(HorsePageSample, EveryEdgeHorseBuilds) {
  const SampleRaceCards cards(samples::Preset::kEdge);
  ASSERT_GT(cards.horses().size(), 0u);
  for (size_t i = 0; i < cards.horses().size(); ++i) {
    const auto doc = BuildHorsePage(cards.horses()[i]);
    ASSERT_NE(doc, nullptr) << "horse " << i;
    EXPECT_GT(PageDocHeight(doc.get()), 0) << "horse " << i;
  }
}

}  // namespace
}  // namespace ruv
