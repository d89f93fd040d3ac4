// The two ways a user ends Pelmora while an operation waits on the network:
// the window's close, and the program's quitting (every event loop ended at
// once). Tests of each operation run both, on both plans.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "downloader/app/ruv_navi_form.h"
#include "downloader/config/pelmora_settings.h"
#include "tests/downloader/signal_wait.h"

namespace pelmora_test {

enum class End { kClose, kQuit };

struct EndCase {
  const char* name;
  int plan;
  End by;
};

inline void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

inline auto EveryEnd() {
  return ::testing::Values(EndCase{"FlatRateClosed", pelmora::kFlatRate, End::kClose},
                           EndCase{"PayPerUseClosed", pelmora::kPayPerUse, End::kClose},
                           EndCase{"FlatRateQuit", pelmora::kFlatRate, End::kQuit},
                           EndCase{"PayPerUseQuit", pelmora::kPayPerUse, End::kQuit});
}

inline std::string EndCaseName(const ::testing::TestParamInfo<EndCase>& info) {
  return info.param.name;
}

// Ends the program's wait as the case says: `quit` ends every loop.
inline void EndNow(const EndCase& c, pelmora::TfrmRuvNavi& form, ApplicationQuit& quit) {
  if (c.by == End::kClose) form.close();  // as the title bar's close does
  if (c.by == End::kQuit) quit.Now();
}

}  // namespace pelmora_test
