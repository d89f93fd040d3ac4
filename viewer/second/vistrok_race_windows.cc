// Vistrok's race-keyed window formats.
#include "viewer/second/vistrok_race_windows.h"

#include "viewer/second/rn2_odds_page.h"
#include "viewer/second/rn2_race_card_page.h"
#include "viewer/second/rn2_race_result_page.h"
#include "viewer/second/rn2_tok_page.h"

namespace viewer {
namespace {

// The same 10-pixel margin as the name windows. Every layout below uses it.
constexpr int kListMargin = 10;  // pixels

// The tables are Vistrel's where the formats agree; the values are written
// out here, as other files' tables may not be initialised yet.

// The RN2 race result has no note member.
ruv::PageDocPtr BuildResultPage(std::string_view race, ruv::MutableRecordSpan runners,
                                std::string_view) {
  // Fits the result window's buildPage signature. The third argument, the note, is ignored, which
  // matches kResult's noteSize of 0.
  return ruv::rn2::BuildRaceResultPage(race, runners);
}

// The RN2 odds member is one record a race.
ruv::PageDocPtr BuildOddsPage(ruv::OddsMode mode, std::string_view odds, std::string_view,
                              std::string_view) {
  // The second and third records are ignored, which matches kOdds' secondSize and thirdSize of 0.
  return ruv::rn2::BuildOddsPage(mode, odds);
}

// The sizes equal kDenmaRaceSize and kDenmaRunnerSize. The list fields repeat kDenmaRaceHeading:
// grade 72, class 99, course codes 104, distance 108, runners 336. pageReadsHorses is set because
// the race card takes the horse records for its per-horse grid. The list at y 22 starts just below
// the horse button, which spans 7 + 14 pixels.
const DenmaWindowFormat kDenma{
    .raceSize = 779,
    .runnerSize = 743,
    .horseSize = 5166,
    .pageReadsHorses = true,
    .listFields = {.shortName = 58,
                   .classCode = 99,
                   .grade = 72,
                   .runners = 336,
                   .steeplechase = 24,
                   .surface = 104,
                   .distance = 108},
    .layout = {.list = QRect(7, 22, 110, 32),
               .horseButton = QRect(7, 7, 57, 14),
               .placeWidth = 36,
               .columns = kRaceListColumns,
               .templateSize = QSize(95, 61),
               .fit = RaceListFit::kKeepOrigin,
               .margin = kListMargin},
    .buildPage = ruv::rn2::BuildRaceCardPage,
};

// The sizes equal kResultRaceSize and kResultRunnerSize. Every list field is one byte later than
// kDenma's, as kResultRaceHeading is from the edition on. For example, the short name is at 59
// instead of 58 and the distance at 119 instead of 108. The class code, 100, is likewise one byte
// after the race card's 99.
const RaceResultWindowFormat kResult{
    .raceSize = 2756,
    .runnerSize = 474,
    .noteSize = 0,
    .listFields = {.shortName = 59,
                   .classCode = 100,
                   .grade = 73,
                   .runners = 365,
                   .steeplechase = 25,
                   .surface = 115,
                   .distance = 119},
    .layout = {.list = QRect(7, 22, 63, 24),
               .horseButton = QRect(7, 7, 57, 14),
               .placeWidth = 40,
               .columns = kRaceListColumns,
               .templateSize = QSize(96, 58),
               .fit = RaceListFit::kKeepOrigin,
               .margin = kListMargin},
    .buildPage = BuildResultPage,
};

// One 1504-byte record per race. Its runner count sits at 109, not at the race card's 336. With no
// horse button, the list starts at the top margin, 7,7.
const OddsWindowFormat kOdds{
    .mainSize = 1504,
    .secondSize = 0,
    .thirdSize = 0,
    .listFields = {.shortName = 58, .classCode = 99, .grade = 72, .runners = 109},
    .layout = {.list = QRect(7, 7, 176, 23),
               .horseButton = std::nullopt,
               .placeWidth = 40,
               .columns = kColumnRunners + 1,
               .templateSize = QSize(95, 37),
               .fit = RaceListFit::kInset,
               .margin = kListMargin},
    .buildPage = BuildOddsPage,
};

// horseSize equals the race card runner record size (743).
const TokWindowFormat kTok{
    .raceSize = 2002,
    .horseSize = 743,
    .listFields = kTokRaceListFields,
    .layout = {.list = QRect(7, 7, 176, 23),
               .horseButton = std::nullopt,
               .placeWidth = 40,
               .columns = kRaceListColumns,
               .templateSize = QSize(95, 37),
               .fit = RaceListFit::kInset,
               .margin = kListMargin},
    .buildPage = ruv::rn2::BuildTokPage,
};

// The only layout here that sets rows; its list runs to kColumnRace + 1 columns.
const DciWindowFormat kDci{
    .entrySize = 256,
    .layout = {.list = QRect(7, 7, 41, 23),
               .horseButton = std::nullopt,
               .placeWidth = 40,
               .columns = kColumnRace + 1,
               .rows = RaceListRows::kOnePerKeyRun,
               .templateSize = QSize(95, 41),
               .fit = RaceListFit::kInset,
               .margin = kListMargin},
};

}  // namespace

const RaceWindowFormats& VistrokRaceWindowFormats() {
  // Holds the addresses of this file's namespace-scope formats, in the order race card, result,
  // odds, special registration, DCI. It is built on the first call.
  static const RaceWindowFormats formats{&kDenma, &kResult, &kOdds, &kTok, &kDci};
  return formats;
}

}  // namespace viewer
