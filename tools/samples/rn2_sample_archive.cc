// The RN2 members of the presets; see sample_archive.h.
#include <string>
#include <vector>

#include "tools/samples/members/member_encoders.h"
#include "tools/samples/members/odds_layouts.h"
#include "tools/samples/members/rn2_record_layouts.h"
#include "tools/samples/sample_archive.h"

namespace samples {
namespace {

// One RN2 member: its file name and encoder, and which RN3 overrides may be copied onto it.
struct Rn2MemberInfo {
  const char* name;
  Member rn3;  // the RN3 member of the same records, whose overrides apply
  int record_size;
  // Overrides apply to the bytes before this offset, where the RN2 record
  // has the RN3 one's fields.
  int shared_end;
  std::string (*encode)(const RaceDays&);
};

// Bytes before 75: the race key and the heading fields up to the grade.
constexpr int kHeadingShared = 75;

// Listed in archive order; where shared_end equals record_size the whole RN2 record has the RN3
// layout and every override of that member applies, while heading records share only their first
// kHeadingShared bytes and comments only the bytes before the talk field.
constexpr Rn2MemberInfo kRn2Members[] = {
    {"ruv_kyu.rn2", Member::kStables, trainer::kSize, trainer::kSize, EncodeStables},
    {"ruv_kis.rn2", Member::kJockeys, jockey::kSize, jockey::kSize, EncodeJockeys},
    {"ruv_syu.rn2", Member::kSires, sire::kSize, sire::kSize, EncodeSires},
    {"ruv_ket.rn2", Member::kPedigrees, pedigree::kSize, pedigree::kSize, EncodePedigrees},
    {"ruv_den1.rn2", Member::kDenmaRaces, rn2::denma_race::kSize, kHeadingShared,
     EncodeRn2DenmaRaces},
    {"ruv_den2.rn2", Member::kDenmaRunners, rn2::denma_runner::kSize, rn2::denma_runner::kSharedEnd,
     EncodeRn2DenmaRunners},
    {"ruv_sei1.rn2", Member::kResultRaces, rn2::result_race::kSize, kHeadingShared,
     EncodeRn2ResultRaces},
    {"ruv_sei2.rn2", Member::kResultRunners, rn2::result_runner::kSize, rn2::result_runner::kSize,
     EncodeRn2ResultRunners},
    {"ruv_uma.rn2", Member::kHorses, horse::kSize, horse::kSize, EncodeHorses},
    {"ruv_ods.rn2", Member::kForecastOdds, odds_race::kSize, kHeadingShared, EncodeRn2ForecastOdds},
    {"ruv_kod.rn2", Member::kFinalOdds, odds_race::kSize, kHeadingShared, EncodeRn2FinalOdds},
    {"ruv_com1.rn2", Member::kComments, rn2::comment::kSize, comment::kTalk.offset,
     EncodeRn2Comments},
    {"ruv_tok1.rn2", Member::kTokRaces, tok_race::kSize, tok_race::kSize, EncodeTokRaces},
    {"ruv_tok2.rn2", Member::kTokHorses, tok_horse::kSize, tok_horse::kSize, EncodeTokHorses},
    {"ruv_tyo.rn2", Member::kDirectIndex, dci::kSize, dci::kSize, EncodeDirectIndex},
};

}  // namespace

std::vector<MemberFile> EncodeRn2Members(const RaceDays& days) {
  std::vector<MemberFile> files;
  for (const Rn2MemberInfo& info : kRn2Members) {
    MemberFile file{info.name, info.encode(days)};
    for (const Override& o : days.overrides) {
      // An override is skipped, not rejected, when it belongs to another member or ends past
      // shared_end; for example 5 bytes at offset 70 end at 75 and apply to a heading record,
      // while 6 bytes would end at 76 and be dropped.
      if (o.member != info.rn3 || o.offset + int(o.bytes.size()) > info.shared_end) continue;
      // The record index is scaled by the RN2 record size, and any override that falls outside the
      // RN2 member still throws.
      ApplyOverride(o, info.record_size, info.name, file.bytes);
    }
    files.push_back(std::move(file));
  }
  return files;
}

// Generates the same race days as the RN3 build for the same preset and seed, so the two sets of
// members describe the same races.
std::vector<MemberFile> BuildRn2SampleMembers(Preset preset, uint64_t seed) {
  return EncodeRn2Members(GeneratePreset(preset, seed));
}

std::string BuildRn2SampleArchive(Preset preset, uint64_t seed) {
  return ArchiveOf(BuildRn2SampleMembers(preset, seed));
}

}  // namespace samples
