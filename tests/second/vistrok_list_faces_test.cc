// Vistrok's lists in each face a desktop may give them and in each face a
// style sheet sets: the RN2 race-day archive's race lists and name lists show
// every text whole in their narrower panes (see list_faces_fixture.h).
#include "tests/support/param_names.h"
#include "tests/windows/list_faces_fixture.h"
#include "viewer/second/vistrok_profile.h"

namespace viewer::testing {
namespace {

ListsArchive Rn2RaceDay() {
  return {"raceday_rn2.lzh",
          samples::BuildRn2SampleArchive(samples::Preset::kRaceDay, samples::kDefaultSeed),
          "vistrok", 6, 5};
}

class VistrokListFacesTest : public ListFacesTest {
 protected:
  VistrokListFacesTest() { profile_ = &VistrokProfile(); }
};

TEST_P(VistrokListFacesTest, EveryListOfTheRaceDayShowsItsTextsWhole) {
  ExpectEveryListWhole(Rn2RaceDay());
}

INSTANTIATE_TEST_SUITE_P(Faces, VistrokListFacesTest, ::testing::ValuesIn(kListFaces),
                         test_support::ByCaseName());

class VistrokListStyleSheetsTest : public ListStyleSheetsTest {
 protected:
  VistrokListStyleSheetsTest() { profile_ = &VistrokProfile(); }
};

TEST_P(VistrokListStyleSheetsTest, EveryListOfTheRaceDayShowsItsTextsWhole) {
  ExpectEveryListWhole(Rn2RaceDay());
}

INSTANTIATE_TEST_SUITE_P(StyleSheets, VistrokListStyleSheetsTest,
                         ::testing::ValuesIn(kListStyleSheets), test_support::ByCaseName());

}  // namespace
}  // namespace viewer::testing
