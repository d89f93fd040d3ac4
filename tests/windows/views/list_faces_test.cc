// Vistrel's lists in each face a desktop may give them and in each face a
// style sheet sets: the race-day archive's race lists and name lists show
// every text whole (see list_faces_fixture.h).
#include "tests/windows/list_faces_fixture.h"

#include "tests/support/param_names.h"

namespace viewer::testing {
namespace {

ListsArchive RaceDay() {
  return {"raceday.lzh",
          samples::BuildSampleArchive(samples::Preset::kRaceDay, samples::kDefaultSeed), "vistrel",
          6, 6};
}

TEST_P(ListFacesTest, EveryListOfTheRaceDayShowsItsTextsWhole) { ExpectEveryListWhole(RaceDay()); }

INSTANTIATE_TEST_SUITE_P(Faces, ListFacesTest, ::testing::ValuesIn(kListFaces),
                         test_support::ByCaseName());

TEST_P(ListStyleSheetsTest, EveryListOfTheRaceDayShowsItsTextsWhole) {
  ExpectEveryListWhole(RaceDay());
}

INSTANTIATE_TEST_SUITE_P(StyleSheets, ListStyleSheetsTest, ::testing::ValuesIn(kListStyleSheets),
                         test_support::ByCaseName());

}  // namespace
}  // namespace viewer::testing
