// The odds members of a generated sample archive, for page tests: the main
// records of each family and the companions of one race as the odds window
// finds them (the first record with the race's key in the second and third
// members, or none).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/samples/presets.h"
#include "tools/samples/sample_archive.h"
#include "viewer/engine/odds_page.h"
#include "viewer/engine/record_span.h"

namespace ruv::testing_support {

class SampleOdds {
 public:
  static constexpr size_t kOddsSize = 1504, kOdds2Size = 9043, kOdds3Size = 49123;
  static constexpr size_t kRaceKeySize = 20;

  explicit SampleOdds(samples::Preset preset, uint64_t seed = samples::kDefaultSeed) {
    for (samples::MemberFile& member : samples::BuildSampleMembers(preset, seed)) {
      if (member.name == "ruv_ods.rn3") forecast_ = std::move(member.bytes);
      if (member.name == "ruv_ods2.rn3") forecast2_ = std::move(member.bytes);
      if (member.name == "ruv_kod.rn3") final_ = std::move(member.bytes);
      if (member.name == "ruv_kod2.rn3") final2_ = std::move(member.bytes);
      if (member.name == "ruv_kod3.rn3") final3_ = std::move(member.bytes);
    }
  }

  // The main records of a mode's family.
  ruv::RecordSpan races(OddsMode mode) const {
    return {mode == OddsMode::kForecast ? forecast_ : final_, kOddsSize};
  }

  // The page of race `index` of a mode's family, built with its companions.
  PageDocPtr Page(OddsMode mode, size_t index) const {
    const std::string_view odds = races(mode)[index];
    const bool forecast = mode == OddsMode::kForecast;
    const std::string_view odds2 =
        FirstOfRace(ruv::RecordSpan(forecast ? forecast2_ : final2_, kOdds2Size), odds);
    const std::string_view odds3 =
        forecast ? std::string_view() : FirstOfRace(ruv::RecordSpan(final3_, kOdds3Size), odds);
    return BuildOddsPage(mode, odds, odds2, odds3);
  }

  // The first record of `records` with the race key of `race`; empty for none.
  static std::string_view FirstOfRace(const ruv::RecordSpan& records, std::string_view race) {
    for (size_t i = 0; i < records.size(); ++i) {
      if (records[i].substr(0, kRaceKeySize) == race.substr(0, kRaceKeySize)) return records[i];
    }
    return {};
  }

 private:
  std::string forecast_, forecast2_, final_, final2_, final3_;
};

}  // namespace ruv::testing_support
