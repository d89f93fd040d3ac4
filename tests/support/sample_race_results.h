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

#include "support/sample_races.h"
#include "tools/samples/presets.h"
#include "tools/samples/sample_archive.h"
#include "viewer/engine/record_span.h"

namespace ruv::testing_support {

class SampleRaceResults {
 public:
  static constexpr size_t kRaceSize = 3200;
  static constexpr size_t kRunnerSize = 600;
  static constexpr size_t kNoteSize = 1050;

  explicit SampleRaceResults(samples::Preset preset, uint64_t seed = samples::kDefaultSeed) {
    for (const samples::MemberFile& member : samples::BuildSampleMembers(preset, seed)) {
      if (member.name == "ruv_sei1.rn3") races_ = member.bytes;
      if (member.name == "ruv_sei2.rn3") runners_ = member.bytes;
      if (member.name == "ruv_sei3.rn3") notes_ = member.bytes;
    }
  }

  ruv::RecordSpan races() const { return {races_, kRaceSize}; }
  ruv::MutableRecordSpan runners() { return {runners_.data(), runners_.size(), kRunnerSize}; }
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
    const ruv::RecordSpan notes(notes_, kNoteSize);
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
  std::string races_;
  std::string runners_;
  std::string notes_;
};

}  // namespace ruv::testing_support
