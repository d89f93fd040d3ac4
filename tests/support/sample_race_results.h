// The race result members of a generated sample archive, for page tests:
// the race records (ruv_sei1), a writable copy of the runner records
// (ruv_sei2) that the page sorts in place, and the note records (ruv_sei3),
// handed out per race as the race result window hands them to the page
// builder: the runners from the race's first one to the end of the block,
// and the race's note record or nothing.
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

// The member names and record sizes of one data format's race results.
struct ResultMemberFormat {
  const char* races;
  const char* runners;
  const char* notes;  // nullptr: the format has no note member
  size_t race_size;
  size_t runner_size;
  size_t note_size;
  // Builds the format's members of a preset.
  std::vector<samples::MemberFile> (*build)(samples::Preset, uint64_t);
};

inline constexpr ResultMemberFormat kRn3Results{
    "ruv_sei1.rn3", "ruv_sei2.rn3", "ruv_sei3.rn3", 3200, 600, 1050, samples::BuildSampleMembers};
inline constexpr ResultMemberFormat kRn2Results{
    "ruv_sei1.rn2", "ruv_sei2.rn2", nullptr, 2756, 474, 1, samples::BuildRn2SampleMembers};

class SampleRaceResults {
 public:
  static constexpr size_t kRaceSize = kRn3Results.race_size;
  static constexpr size_t kRunnerSize = kRn3Results.runner_size;
  static constexpr size_t kNoteSize = kRn3Results.note_size;

  explicit SampleRaceResults(samples::Preset preset, uint64_t seed = samples::kDefaultSeed,
                             const ResultMemberFormat& format = kRn3Results)
      : format_(format) {
    for (const samples::MemberFile& member : format.build(preset, seed)) {
      if (member.name == format.races) races_ = member.bytes;
      if (member.name == format.runners) runners_ = member.bytes;
      if (format.notes != nullptr && member.name == format.notes) notes_ = member.bytes;
    }
  }

  ruv::RecordSpan races() const { return {races_, format_.race_size}; }
  ruv::MutableRecordSpan runners() {
    return {runners_.data(), runners_.size(), format_.runner_size};
  }
  const std::string& runner_bytes() const { return runners_; }

  // The runners from the first one with the race's key on; empty when none.
  ruv::MutableRecordSpan RunnersOf(std::string_view race) {
    const ruv::MutableRecordSpan all = runners();
    for (size_t i = 0; i < all.size(); ++i) {
      if (SameRaceKey(all[i], race)) return all.subspan(i);
    }
    return {};
  }

  // The race's note record; empty when it has none.
  std::string_view NoteOf(std::string_view race) const {
    const ruv::RecordSpan notes(notes_, format_.note_size);
    for (size_t i = 0; i < notes.size(); ++i) {
      if (SameRaceKey(notes[i], race)) return notes[i];
    }
    return {};
  }

  // The first race whose byte at `offset` is `value`; fails the test when none is.
  std::string_view RaceWith(size_t offset, char value) const {
    return FirstRaceWith(races(), offset, value);
  }

 private:
  const ResultMemberFormat& format_;
  std::string races_;
  std::string runners_;
  std::string notes_;
};

}  // namespace ruv::testing_support
