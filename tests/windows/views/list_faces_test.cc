// Vistrel's lists in each face a desktop may give them: the race-day archive's
// race lists and name lists show every text whole (see list_faces_fixture.h).
#include "tests/windows/list_faces_fixture.h"

#include "tests/support/param_names.h"

namespace viewer::testing {
namespace {

TEST_P(ListFacesTest, EveryListOfTheRaceDayShowsItsTextsWhole) {
  ExpectEveryListWhole(
      "raceday.lzh", samples::BuildSampleArchive(samples::Preset::kRaceDay, samples::kDefaultSeed),
      "vistrel", 6, 6);
}

INSTANTIATE_TEST_SUITE_P(Faces, ListFacesTest, ::testing::ValuesIn(kListFaces),
                         test_support::ByCaseName());

}  // namespace
}  // namespace viewer::testing
