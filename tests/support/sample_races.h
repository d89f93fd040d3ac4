// Finding races in the members of a generated sample archive, shared by the
// race card and race result test supports (include as "support/sample_races.h").
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "viewer/engine/records/race_key.h"
#include "viewer/engine/records/record_span.h"

namespace ruv::testing_support {

// Races are found as the programs find them.
using ruv::SameRaceKey;

// The first race whose byte at `offset` is `value`; fails the test when none is.
inline std::string_view FirstRaceWith(ruv::RecordSpan races, size_t offset, char value) {
  for (size_t i = 0; i < races.size(); ++i) {
    if (races[i].size() > offset && races[i][offset] == value) return races[i];
  }
  ADD_FAILURE() << "no race with '" << value << "' at " << offset;
  return {};
}

}  // namespace ruv::testing_support
