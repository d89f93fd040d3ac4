// What the race-keyed windows read of a program's format, one table per
// program: record sizes, list fields, select-view templates and the page
// builders. Vistrel's is the default; Vistrok gives its own through its
// profile (ViewerProfile::raceWindows).
#pragma once

#include "viewer/windows/race_windows/dci_frame.h"
#include "viewer/windows/race_windows/denma_frame.h"
#include "viewer/windows/race_windows/odds_frame.h"
#include "viewer/windows/race_windows/race_frame.h"
#include "viewer/windows/race_windows/tok_frame.h"

namespace viewer {

class CMainFrame;

struct RaceWindowFormats {
  const DenmaWindowFormat* denma;
  const RaceResultWindowFormat* result;
  const OddsWindowFormat* odds;
  const TokWindowFormat* tok;
  const DciWindowFormat* dci;
};

const RaceWindowFormats& VistrelRaceWindowFormats();

// The formats of the program that `mainFrame` belongs to.
const RaceWindowFormats& RaceWindowFormatsOf(const CMainFrame& mainFrame);

}  // namespace viewer
