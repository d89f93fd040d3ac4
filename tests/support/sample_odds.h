// The odds members of a generated sample archive, for page tests (include as
// "support/sample_odds.h"): the main records of each family, and the page of
// one race built with its companions as the odds window finds them (the
// first record with the race's key in the second and third members, or none).
#pragma once

#include <cstdint>
#include <string_view>

#include "support/sample_members.h"
#include "viewer/engine/pages/odds/odds_page.h"

namespace ruv::testing_support {

class SampleOdds {
 public:
  static constexpr size_t kOddsSize = 1504, kOdds2Size = 9043, kOdds3Size = 49123;

  explicit SampleOdds(samples::Preset preset, uint64_t seed = samples::kDefaultSeed)
      : members_(preset, seed) {}

  // The main records of a mode's family.
  ruv::RecordSpan races(OddsMode mode) const {
    return members_.Of(Forecast(mode) ? "ruv_ods.rn3" : "ruv_kod.rn3", kOddsSize);
  }

  // The page of race `index` of a mode's family, built with its companions.
  PageDocPtr Page(OddsMode mode, size_t index) const {
    const std::string_view odds = races(mode)[index];
    const std::string_view odds2 = FromRaceOf(
        members_.Of(Forecast(mode) ? "ruv_ods2.rn3" : "ruv_kod2.rn3", kOdds2Size), odds)[0];
    const std::string_view odds3 =
        Forecast(mode) ? std::string_view()
                       : FromRaceOf(members_.Of("ruv_kod3.rn3", kOdds3Size), odds)[0];
    return BuildOddsPage(mode, odds, odds2, odds3);
  }

 private:
  static bool Forecast(OddsMode mode) { return mode == OddsMode::kForecast; }

  SampleMembers members_;
};

}  // namespace ruv::testing_support
