// make_fuzz_seeds: writes the seed inputs of the archive and page fuzz
// targets from the sample generator's minimal race days, small enough to keep
// in the tree and to replay in every test run, and the archive target's
// hostile inputs that are built rather than found.
//
//   make_fuzz_seeds DIR     writes DIR/archive/seed_*, DIR/archive/blank_*,
//                           DIR/page/seed_* and DIR/settings/seed_* (the
//                           stand-in service's files)
//
// The committed seeds live in tests/fuzz/data; run it again there when the
// sample generator or the input formats change.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/fuzz/fuzz_targets.h"
#include "tools/lha/lh5_runs.h"
#include "tools/lha/lha_writer.h"
#include "tools/samples/sample_archive.h"
#include "tools/standin/standin_content.h"
#include "viewer/engine/archive/rn3_data_types.h"
#include "viewer/second/rn2_data_types.h"

namespace {

using ruv::fuzz::PageInputBytes;
using ruv::fuzz::PageKind;

class Members {
 public:
  explicit Members(std::vector<samples::MemberFile> files) : files_(std::move(files)) {}
  // The first `bytes` bytes of the member, empty when there is none.
  std::string_view Head(std::string_view name, size_t bytes) const {
    for (const samples::MemberFile& file : files_)
      if (file.name == name) return std::string_view(file.bytes).substr(0, bytes);
    return {};
  }
  const std::vector<samples::MemberFile>& files() const { return files_; }

 private:
  std::vector<samples::MemberFile> files_;
};

bool Write(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return out.good();
}

// Every member cut short: the archive's shape without its bulk.
std::string CutArchive(const Members& members, bool packed, int header_level) {
  lha::Writer writer;
  for (const samples::MemberFile& file : members.files()) {
    std::string head = file.bytes.substr(0, 48);
    if (packed)
      writer.Add(lha::Lh5RunsMember(file.name, std::move(head), header_level));
    else
      writer.Add(file.name, std::move(head), header_level);
  }
  return writer.Bytes();
}

// Archives built to make the loader work as long as their size allows: a
// small stored data member, then members of blanks, which -lh5- runs pack a
// thousandfold and more. The loader must refuse them before decoding.
std::string BlankArchive(const std::vector<std::string>& blank_members) {
  constexpr size_t kBlanks = 1 << 20;
  lha::Writer writer;
  writer.Add("ruv_kyu.rn3", std::string(100, 'k'));
  for (const std::string& name : blank_members)
    writer.Add(lha::Lh5RunsMember(name, std::string(kBlanks, ' ')));
  return writer.Bytes();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds DIR\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const Members rn3(samples::BuildSampleMembers(samples::Preset::kMinimal, samples::kDefaultSeed));
  const Members rn2(
      samples::BuildRn2SampleMembers(samples::Preset::kMinimal, samples::kDefaultSeed));

  std::filesystem::create_directories(root / "archive");
  std::filesystem::create_directories(root / "page");
  std::filesystem::create_directories(root / "settings");
  bool ok = Write(root / "archive" / "seed_rn3_stored", CutArchive(rn3, false, 2)) &&
            Write(root / "archive" / "seed_rn2_stored", CutArchive(rn2, false, 2)) &&
            Write(root / "archive" / "seed_rn3_lh5_level0", CutArchive(rn3, true, 0));
  // Blank data members, and blank members that a load does not keep: other
  // names, an unrecognised data name and an earlier duplicate.
  const std::vector<std::string> data = {"ruv_uma.rn3", "ruv_den1.rn3", "ruv_den2.rn3",
                                         "ruv_sei1.rn3", "ruv_sei2.rn3"};
  const std::vector<std::string> not_kept = {"readme.txt", "ruv_kyu.rn3", "ruv_new.rn3",
                                             "ruv_kyu.rn2", "notes.dat"};
  ok = Write(root / "archive" / "blank_data_members", BlankArchive(data)) &&
       Write(root / "archive" / "blank_members_not_kept", BlankArchive(not_kept)) && ok;

  // One record of the page's own member, a few of its companions.
  constexpr size_t kFew = 3;
  const auto rec3 = [&rn3](std::string_view name, ruv::DataType type, size_t count = 1) {
    return rn3.Head(name, ruv::Rn3Profile().record_sizes[size_t(type)] * count);
  };
  const auto rec2 = [&rn2](std::string_view name, ruv::DataType type, size_t count = 1) {
    return rn2.Head(name, ruv::Rn2Profile().record_sizes[size_t(type)] * count);
  };
  namespace r3 = ruv::rn3;
  namespace r2 = ruv::rn2;
  struct Seed {
    const char* name;
    std::string bytes;
  };
  const Seed seeds[] = {
      {"race_card",
       PageInputBytes(PageKind::kRaceCard, 0, 0, 0, rec3("ruv_den1.rn3", r3::DATA_DEN1),
                      rec3("ruv_den2.rn3", r3::DATA_DEN2, kFew))},
      {"race_result",
       PageInputBytes(PageKind::kRaceResult, 0, 0, 0, rec3("ruv_sei1.rn3", r3::DATA_SEI1),
                      rec3("ruv_sei2.rn3", r3::DATA_SEI2, kFew),
                      rec3("ruv_sei3.rn3", r3::DATA_SEI3))},
      {"odds",
       PageInputBytes(PageKind::kOdds, 0, 0, 1, rec3("ruv_kod.rn3", r3::DATA_KOD),
                      rec3("ruv_kod2.rn3", r3::DATA_KOD2), rec3("ruv_kod3.rn3", r3::DATA_KOD3))},
      {"horse", PageInputBytes(PageKind::kHorse, 0, 0, 0, rec3("ruv_uma.rn3", r3::DATA_UMA))},
      {"jockey", PageInputBytes(PageKind::kJockey, 0, 0, 0, rec3("ruv_kis.rn3", r3::DATA_KIS))},
      {"trainer", PageInputBytes(PageKind::kTrainer, 0, 0, 0, rec3("ruv_kyu.rn3", r3::DATA_KYU))},
      {"sire", PageInputBytes(PageKind::kSire, 0, 0, 0, rec3("ruv_syu.rn3", r3::DATA_SYU))},
      {"pedigree", PageInputBytes(PageKind::kPedigree, 0, 0, 0, rec3("ruv_ket.rn3", r3::DATA_KET))},
      // The whole block as the record: here one record and a bit of the next.
      {"pedigree5_whole_block",
       PageInputBytes(
           PageKind::kPedigree5, 255, 0, 0,
           rn3.Head("ruv_ket5.rn3", ruv::Rn3Profile().record_sizes[r3::DATA_KET5] + 100))},
      {"comment", PageInputBytes(PageKind::kComment, 0, 0, 0, rec3("ruv_com1.rn3", r3::DATA_COM1))},
      {"registration",
       PageInputBytes(PageKind::kSpecialRegistration, 0, 0, 0, rec3("ruv_tok1.rn3", r3::DATA_TOK1),
                      rec3("ruv_tok2.rn3", r3::DATA_TOK2, kFew))},
      {"direct_index",
       PageInputBytes(PageKind::kDirectIndex, 0, 0, 1, rec3("ruv_tyo.rn3", r3::DATA_TYO, kFew))},
      {"rn2_race_card",
       PageInputBytes(PageKind::kRn2RaceCard, 0, 0, 0, rec2("ruv_den1.rn2", r2::DATA_DEN1),
                      rec2("ruv_den2.rn2", r2::DATA_DEN2, kFew),
                      rec2("ruv_uma.rn2", r2::DATA_UMA, kFew))},
      {"rn2_race_result",
       PageInputBytes(PageKind::kRn2RaceResult, 0, 0, 0, rec2("ruv_sei1.rn2", r2::DATA_SEI1),
                      rec2("ruv_sei2.rn2", r2::DATA_SEI2, kFew))},
      {"rn2_registration", PageInputBytes(PageKind::kRn2SpecialRegistration, 0, 0, 0,
                                          rec2("ruv_tok1.rn2", r2::DATA_TOK1),
                                          rec2("ruv_tok2.rn2", r2::DATA_TOK2, kFew))},
      {"rn2_comment",
       // The RN2 samples have no comments: the RN3 text at the RN2 size.
       PageInputBytes(PageKind::kRn2Comment, 0, 0, 0,
                      rn3.Head("ruv_com1.rn3", ruv::Rn2Profile().record_sizes[r2::DATA_COM1]))},
      {"rn2_horse",
       PageInputBytes(PageKind::kRn2Horse, 0, 0, 0, rec2("ruv_uma.rn2", r2::DATA_UMA))},
      {"rn2_odds", PageInputBytes(PageKind::kRn2Odds, 0, 0, 0, rec2("ruv_ods.rn2", r2::DATA_ODS))},
      {"rn2_pedigree",
       PageInputBytes(PageKind::kRn2Pedigree, 0, 0, 0, rec2("ruv_ket.rn2", r2::DATA_KET))},
      {"rn2_direct_index",
       PageInputBytes(PageKind::kRn2DirectIndex, 0, 0, 0, rec2("ruv_tyo.rn2", r2::DATA_TYO, kFew))},
  };
  // The first byte steers the choices (fuzz_qt_targets.h); the stand-in's
  // files carry dates around the day the target's clock shows.
  const QDate today(2024, 10, 20);
  const auto settings = [](char flags, const QByteArray& file) {
    return std::string(1, flags) + file.toStdString();
  };
  ok = Write(root / "settings" / "seed_flat_old",
             settings(0, standin::content::FlatSettings(false, today))) &&
       Write(root / "settings" / "seed_flat_new",
             settings(0, standin::content::FlatSettings(true, today))) &&
       Write(root / "settings" / "seed_pay_per_use",
             settings(0, standin::content::PayPerUseSettings(today))) &&
       ok;
  for (const Seed& seed : seeds)
    ok = Write(root / "page" / ("seed_" + std::string(seed.name)), seed.bytes) && ok;
  if (!ok) {
    std::fprintf(stderr, "make_fuzz_seeds: cannot write under %s\n", root.string().c_str());
    return 1;
  }
  return 0;
}
