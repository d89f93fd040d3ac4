// The race-keyed windows' format tables.
#include "viewer/windows/race_windows/race_window_formats.h"

#include "viewer/windows/shell/main_frame.h"
#include "viewer/windows/shell/viewer_app.h"

namespace viewer {

const RaceWindowFormats& VistrelRaceWindowFormats() {
  // Built once, on the first call, as a function-local static; it points at the five Vistrel
  // tables, which live for the whole program.
  static const RaceWindowFormats formats{&kVistrelDenmaFormat, &kVistrelResultFormat,
                                         &kVistrelOddsFormat, &kVistrelTokFormat,
                                         &kVistrelDciFormat};
  return formats;
}

const RaceWindowFormats& RaceWindowFormatsOf(const CMainFrame& mainFrame) {
  const RaceWindowFormats* own = mainFrame.App().Profile().raceWindows;
  // A profile whose raceWindows is null gets Vistrel's tables.
  return own ? *own : VistrelRaceWindowFormats();
}

}  // namespace viewer
