// The race card members of a generated sample archive, for page tests: the
// race records (ruv_den1), runner records (ruv_den2) and horse records
// (ruv_uma) of a preset, the runner records of one race as the race card
// window hands them to the page builder (from the race's first runner to the
// end of the block), and a runner's horse found by its horse id.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/sample_races.h"
#include "tools/samples/sample_archive.h"
#include "tools/samples/world/presets.h"
#include "viewer/engine/records/record_span.h"

namespace ruv::testing_support {

// The member names and record sizes of one data format's race cards.
struct CardMemberFormat {
  const char* races;
  const char* runners;
  const char* horses;
  size_t race_size;
  size_t runner_size;
  std::vector<samples::MemberFile> (*build)(samples::Preset, uint64_t);
};

inline constexpr CardMemberFormat kRn3Cards{
    "ruv_den1.rn3", "ruv_den2.rn3", "ruv_uma.rn3", 848, 1000, samples::BuildSampleMembers};
inline constexpr CardMemberFormat kRn2Cards{
    "ruv_den1.rn2", "ruv_den2.rn2", "ruv_uma.rn2", 779, 743, samples::BuildRn2SampleMembers};

class SampleRaceCards {
 public:
  static constexpr size_t kRaceSize = kRn3Cards.race_size;
  static constexpr size_t kRunnerSize = kRn3Cards.runner_size;
  static constexpr size_t kHorseSize = 5166;
  static constexpr size_t kRunnerHorseId = 25, kHorseIdSize = 7;  // the horse's first 7 bytes

  explicit SampleRaceCards(samples::Preset preset, uint64_t seed = samples::kDefaultSeed,
                           const CardMemberFormat& format = kRn3Cards)
      : format_(format) {
    for (const samples::MemberFile& member : format.build(preset, seed)) {
      if (member.name == format.races) races_ = member.bytes;
      if (member.name == format.runners) runners_ = member.bytes;
      if (member.name == format.horses) horses_ = member.bytes;
    }
  }

  ruv::RecordSpan races() const { return {races_, format_.race_size}; }
  ruv::RecordSpan runners() const { return {runners_, format_.runner_size}; }
  ruv::RecordSpan horses() const { return {horses_, kHorseSize}; }

  // The horses from the runner's own on; empty when its id is not there.
  ruv::RecordSpan HorsesFrom(std::string_view runner) const {
    const std::string_view id = runner.substr(kRunnerHorseId, kHorseIdSize);
    const ruv::RecordSpan all = horses();
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i].substr(0, kHorseIdSize) == id) return all.subspan(i);
    }
    return {};
  }

  // The runners from the first one with the race's key on; empty when none.
  ruv::RecordSpan RunnersOf(std::string_view race) const {
    const ruv::RecordSpan all = runners();
    for (size_t i = 0; i < all.size(); ++i) {
      if (SameRaceKey(all[i], race)) return all.subspan(i);
    }
    return {};
  }

  // The first race whose byte at `offset` is `value`; fails the test when none is.
  std::string_view RaceWith(size_t offset, char value) const {
    return FirstRaceWith(races(), offset, value);
  }

 private:
  const CardMemberFormat& format_;
  std::string races_;
  std::string runners_;
  std::string horses_;
};

}  // namespace ruv::testing_support
