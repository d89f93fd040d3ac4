// The public face of the sample generator: the RN3 members of a preset and
// the LHA archive that holds them. Everything is deterministic: a preset and
// a seed give the same bytes on every machine.
//
//   lha archive = ruv_kyu.rn3   trainers' statistics, one record per trainer
//                 ruv_kis.rn3   jockeys' statistics, one record per jockey
//                 ruv_syu.rn3   sires of the horses that run, their offspring's statistics
//                 ruv_ket.rn3   three-generation pedigrees of the horses that run
//                 ruv_ket5.rn3  five-generation pedigrees of the same horses
//                 ruv_den1.rn3  race cards, one record per race
//                 ruv_den2.rn3  their runners
//                 ruv_sei1.rn3  results, one record per race
//                 ruv_sei2.rn3  their runners
//                 ruv_sei3.rn3  result notes of the races that have one
//                 ruv_uma.rn3   the horses that run
//                 ruv_ods.rn3   forecast odds, one record per race
//                 ruv_ods2.rn3  their second records: place, wide, exacta, trio
//                 ruv_kod.rn3   final odds, one record per race
//                 ruv_kod2.rn3  their second records
//                 ruv_kod3.rn3  their third records: trifecta
//                 ruv_com1.rn3  comments on the first three of each race
//                 ruv_tok1.rn3  special registrations, one record per race
//                 ruv_tok2.rn3  the horses registered for them
//                 ruv_tyo.rn3   the direct index, one entry per runner
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/samples/world/presets.h"
#include "tools/samples/world/race_model.h"

namespace samples {

struct MemberFile {
  std::string name;   // "ruv_den1.rn3" ...
  std::string bytes;  // the records, back to back
};

// The member file name of each member ("ruv_den1.rn3" ...).
const char* MemberName(Member member);
// The record size of each member.
int RecordSize(Member member);

// The members of the race days, in archive order, overrides applied.
std::vector<MemberFile> EncodeMembers(const RaceDays& days);
std::vector<MemberFile> BuildSampleMembers(Preset preset, uint64_t seed);

// The RN2 members of the same race days, for Vistrok, in archive order:
// ruv_kyu.rn2, ruv_kis.rn2, ruv_syu.rn2, ruv_ket.rn2, ruv_den1.rn2,
// ruv_den2.rn2, ruv_sei1.rn2, ruv_sei2.rn2, ruv_uma.rn2, ruv_ods.rn2,
// ruv_kod.rn2, ruv_com1.rn2, ruv_tok1.rn2, ruv_tok2.rn2 and ruv_tyo.rn2 (the
// format has no result notes, five-generation pedigrees or second and third
// odds records). Overrides are applied where they fall on bytes that the RN2 record
// keeps at the RN3 offset.
std::vector<MemberFile> EncodeRn2Members(const RaceDays& days);
std::vector<MemberFile> BuildRn2SampleMembers(Preset preset, uint64_t seed);

// An LHA archive (stored, -lh0-) of the members.
std::string ArchiveOf(std::vector<MemberFile> members);
std::string BuildSampleArchive(Preset preset, uint64_t seed);
std::string BuildRn2SampleArchive(Preset preset, uint64_t seed);

}  // namespace samples
