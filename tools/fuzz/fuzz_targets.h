// The fuzz targets: each runs one input through a reader and what is built
// from it, and stops the program with a message when a promise of that reader
// is broken; the sanitizers report memory faults themselves. The libFuzzer
// programs (*_fuzzer_main.cc, built with -DRUV_FUZZ=ON) and the corpus replay
// tests call the same functions.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ruv::fuzz {

using FuzzInput = std::span<const uint8_t>;

// The bytes as a ".lzh" file, loaded with the RN3 and the RN2 profile, each
// with a small member limit (so the "cannot hold" path runs) and with a
// roomy one. A failed load must leave every entry empty and no counted-block
// bytes behind; a loaded one holds only what the limits allow. True when a
// load found data members.
bool RunArchiveInput(FuzzInput input);

// One page of either format built from hostile blocks, laid out with the
// fixed-width measurer, then drawn whole and scrolled. The input is
//   [0] the PageKind (taken modulo kPageKindCount)
//   [1] the record index in the first block; 255 takes the whole block as
//       the record, so records shorter and longer than their size occur
//   [2] the index of the first record taken from the second block
//   [3] bit 0: odds mode or index order; bits 1-7: where the scrolled
//       drawing starts, in 128ths of the page
//   then the first block's length (2 bytes, little endian, cut to what is
//   left) and bytes, the second block's likewise, and the third block.
// No counted-block bytes may be left after the run. True when the builder
// made a page.
bool RunPageInput(FuzzInput input);

// The pages RunPageInput builds, and the members their blocks come from.
enum class PageKind : uint8_t {
  kRaceCard,             // ruv_den1, ruv_den2
  kRaceResult,           // ruv_sei1, ruv_sei2, ruv_sei3
  kOdds,                 // ruv_ods or ruv_kod, then ruv_ods2 or ruv_kod2, ruv_kod3
  kHorse,                // ruv_uma
  kJockey,               // ruv_kis
  kTrainer,              // ruv_kyu
  kSire,                 // ruv_syu
  kPedigree,             // ruv_ket
  kPedigree5,            // ruv_ket5
  kComment,              // ruv_com1
  kSpecialRegistration,  // ruv_tok1, ruv_tok2
  kDirectIndex,          // ruv_tyo
  kRn2RaceCard,          // ruv_den1.rn2, ruv_den2.rn2, ruv_uma.rn2 (the per-horse grid)
  kRn2RaceResult,        // ruv_sei1.rn2, ruv_sei2.rn2
  kRn2SpecialRegistration,
  kRn2Comment,
  kRn2Horse,
  kRn2DirectIndex,
  kRn2Odds,      // ruv_ods.rn2 or ruv_kod.rn2
  kRn2Pedigree,  // ruv_ket.rn2
  kCount,
};
inline constexpr size_t kPageKindCount = size_t(PageKind::kCount);

// An input for RunPageInput (seeds, tests).
std::string PageInputBytes(PageKind kind, uint8_t record, uint8_t first, uint8_t flags,
                           std::string_view block1, std::string_view block2 = {},
                           std::string_view block3 = {});

}  // namespace ruv::fuzz
