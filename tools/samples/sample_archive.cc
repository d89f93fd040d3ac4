// Members and archives of the presets; see sample_archive.h.
#include "tools/samples/sample_archive.h"

#include <cstring>

#include "tools/lha/lha_writer.h"
#include "tools/samples/members/member_encoders.h"
#include "tools/samples/members/odds_layouts.h"

namespace samples {
namespace {

struct MemberInfo {
  const char* name;
  int record_size;
  std::string (*encode)(const RaceDays&);
};

// Indexed by the Member value cast to int, so the entries must stay in Member's order;
// EncodeMembers also relies on this order to find each override's file.
constexpr MemberInfo kMembers[kMemberCount] = {
    {"ruv_kyu.rn3", trainer::kSize, EncodeStables},
    {"ruv_kis.rn3", jockey::kSize, EncodeJockeys},
    {"ruv_syu.rn3", sire::kSize, EncodeSires},
    {"ruv_ket.rn3", pedigree::kSize, EncodePedigrees},
    {"ruv_ket5.rn3", pedigree5::kSize, EncodePedigrees5},
    {"ruv_den1.rn3", denma_race::kSize, EncodeDenmaRaces},
    {"ruv_den2.rn3", denma_runner::kSize, EncodeDenmaRunners},
    {"ruv_sei1.rn3", result_race::kSize, EncodeResultRaces},
    {"ruv_sei2.rn3", result_runner::kSize, EncodeResultRunners},
    {"ruv_sei3.rn3", result_note::kSize, EncodeResultNotes},
    {"ruv_uma.rn3", horse::kSize, EncodeHorses},
    {"ruv_ods.rn3", odds_race::kSize, EncodeForecastOdds},
    {"ruv_ods2.rn3", odds_second::kSize, EncodeForecastOdds2},
    {"ruv_kod.rn3", odds_race::kSize, EncodeFinalOdds},
    {"ruv_kod2.rn3", odds_second::kSize, EncodeFinalOdds2},
    {"ruv_kod3.rn3", odds_third::kSize, EncodeFinalOdds3},
    {"ruv_com1.rn3", comment::kSize, EncodeComments},
    {"ruv_tok1.rn3", tok_race::kSize, EncodeTokRaces},
    {"ruv_tok2.rn3", tok_horse::kSize, EncodeTokHorses},
    {"ruv_tyo.rn3", dci::kSize, EncodeDirectIndex},
};

const MemberInfo& Info(Member member) { return kMembers[static_cast<int>(member)]; }

}  // namespace

// The override's position is record times record_size plus offset; for example record 2 of a
// 100-byte record at offset 10 starts at byte 210. Offsets below zero, spans past the end of the
// record and spans past the encoded bytes throw FieldError naming the member, and the size of
// bytes never changes.
void ApplyOverride(const Override& o, int record_size, const char* member, std::string& bytes) {
  const size_t size = size_t(record_size);
  const size_t at = size_t(o.record) * size + size_t(o.offset);
  if (o.offset < 0 || size_t(o.offset) + o.bytes.size() > size ||
      at + o.bytes.size() > bytes.size()) {
    throw FieldError(std::string("an override lies outside ") + member);
  }
  std::memcpy(bytes.data() + at, o.bytes.data(), o.bytes.size());
}

const char* MemberName(Member member) { return Info(member).name; }
int RecordSize(Member member) { return Info(member).record_size; }

std::vector<MemberFile> EncodeMembers(const RaceDays& days) {
  std::vector<MemberFile> files;
  // Files are made in kMembers order, so files[member] is that member's file.
  for (const MemberInfo& info : kMembers) files.push_back({info.name, info.encode(days)});
  // Overrides are applied in list order, so where two cover the same bytes the later one wins.
  for (const Override& o : days.overrides) {
    ApplyOverride(o, Info(o.member).record_size, Info(o.member).name,
                  files[size_t(o.member)].bytes);
  }
  return files;
}

std::vector<MemberFile> BuildSampleMembers(Preset preset, uint64_t seed) {
  return EncodeMembers(GeneratePreset(preset, seed));
}

// Takes the members by value and moves each name and body into the writer, which stores them in
// the order given.
std::string ArchiveOf(std::vector<MemberFile> members) {
  lha::Writer writer;
  for (MemberFile& member : members) writer.Add(std::move(member.name), std::move(member.bytes));
  return writer.Bytes();
}

// Same bytes for the same preset and seed, since generation and encoding draw on nothing else.
std::string BuildSampleArchive(Preset preset, uint64_t seed) {
  return ArchiveOf(BuildSampleMembers(preset, seed));
}

}  // namespace samples
