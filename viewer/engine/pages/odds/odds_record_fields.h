// Where the odds entries sit in the three odds records: a run of equal
// entries from a byte offset, in the fixed order of runners, pairs and
// triples that odds_matrices.cc walks.
#pragma once

#include <cstddef>

namespace ruv {

// `count` entries of `width` bytes from `offset`.
struct OddsEntries {
  size_t offset;
  size_t count;
  size_t width;

  size_t OffsetOf(size_t entry) const { return offset + entry * width; }
};

// ruv_ods / ruv_kod (1504 bytes; the race heading fields are those of
// kOddsRaceHeading).
struct OddsRecordFields {
  static constexpr size_t kSize = 1504;
  static constexpr OddsEntries kWin{161, 18, 5};              // runners 1..18
  static constexpr OddsEntries kBracketQuinella{251, 36, 5};  // frames 1-1, 1-2 .. 8-8
  static constexpr OddsEntries kQuinella{431, 153, 7};        // runners 1-2, 1-3 .. 17-18
};

// ruv_ods2 / ruv_kod2 (9043 bytes). Place and wide entries hold the low odds,
// then the high odds, each half the entry.
struct Odds2RecordFields {
  static constexpr size_t kSize = 9043;
  static constexpr OddsEntries kPlace{161, 18, 6};
  static constexpr OddsEntries kWide{269, 153, 10};
  static constexpr OddsEntries kExacta{1799, 306, 5};  // 1-2, 1-3 .. 1-18, 2-1, 2-3 .. 18-17
  static constexpr OddsEntries kTrio{3329, 816, 7};    // 1-2-3, 1-2-4 .. 16-17-18
};

// ruv_kod3 (49123 bytes).
struct Odds3RecordFields {
  static constexpr size_t kSize = 49123;
  static constexpr OddsEntries kTrifecta{161, 4896, 10};  // 1-2-3, 1-2-4 .. 18-17-16
};

}  // namespace ruv
