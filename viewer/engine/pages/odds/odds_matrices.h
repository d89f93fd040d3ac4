// The odds of one race unpacked into matrices indexed by runner (and frame).
// The odds records store every value as digits in a fixed order of runners,
// pairs and triples; unpacking walks that order once and copies each entry's
// characters into every cell it belongs to, so the page reads its cells
// directly. Runner and frame indexes are 0-based (number - 1).
//
// The main odds record (ruv_ods, ruv_kod) holds the win, bracket quinella and
// quinella odds; the second record (ruv_ods2, ruv_kod2) the place, wide,
// exacta and trio odds; the third (ruv_kod3) the trifecta odds. Every entry is
// a number of tenths; a first character '*' stands for odds that cannot be
// shown, and 0 or blanks for none.
//
// Each Unpack function clears its matrix whole and fills it from `record`;
// an empty record (absent) leaves the matrix empty. Entries are read through
// the bounded field readers, so a short record gives empty cells, never
// bytes from beyond it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "viewer/engine/pages/odds/frame_allocation.h"

namespace ruv {

// One odds entry: its characters as stored, at most Width of them.
template <size_t Width>
class OddsCell {
 public:
  void Set(std::string_view chars) {
    const size_t length = std::min(chars.size(), Width);
    std::copy_n(chars.data(), length, chars_.data());
    chars_[length] = '\0';
  }
  void Clear() { chars_[0] = '\0'; }
  std::string_view chars() const { return chars_.data(); }

 private:
  std::array<char, Width + 1> chars_{};  // NUL-terminated
};

// Place and wide odds come as a range: the low, then the high odds.
template <size_t Width>
struct OddsRange {
  OddsCell<Width> low;
  OddsCell<Width> high;
};

template <typename Cell>
using RunnerVector = std::array<Cell, kMostRunners>;
template <typename Cell>
using RunnerSquare = std::array<RunnerVector<Cell>, kMostRunners>;
template <typename Cell>
using RunnerCube = std::array<RunnerSquare<Cell>, kMostRunners>;

struct OddsMatrices {
  RunnerVector<OddsCell<5>> win;
  RunnerVector<OddsRange<3>> place;
  // Both (f, g) and (g, f) hold the odds of a frame pair.
  std::array<std::array<OddsCell<5>, kFrameCount>, kFrameCount> bracket_quinella;
  // Pairs in both orders.
  RunnerSquare<OddsCell<7>> quinella;
  RunnerSquare<OddsRange<5>> wide;
  // [first][second].
  RunnerSquare<OddsCell<5>> exacta;
  // All six orders of a triple.
  RunnerCube<OddsCell<7>> trio;
  // [first][second][third].
  RunnerCube<OddsCell<10>> trifecta;
};

// Main record.
void UnpackWinOdds(OddsMatrices& matrices, std::string_view odds);
void UnpackBracketQuinellaOdds(OddsMatrices& matrices, std::string_view odds);
void UnpackQuinellaOdds(OddsMatrices& matrices, std::string_view odds);
// Second record.
void UnpackPlaceOdds(OddsMatrices& matrices, std::string_view odds2);
void UnpackWideOdds(OddsMatrices& matrices, std::string_view odds2);
void UnpackExactaOdds(OddsMatrices& matrices, std::string_view odds2);
void UnpackTrioOdds(OddsMatrices& matrices, std::string_view odds2);
// Third record.
void UnpackTrifectaOdds(OddsMatrices& matrices, std::string_view odds3);

// All eight matrices, each cleared and refilled from its record.
void UnpackAllOdds(OddsMatrices& matrices, std::string_view odds, std::string_view odds2,
                   std::string_view odds3);

}  // namespace ruv
