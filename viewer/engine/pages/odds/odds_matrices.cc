// Unpacking the odds records into the matrices, entry by entry in stored order.
#include "viewer/engine/pages/odds/odds_matrices.h"

#include <utility>

#include "viewer/engine/pages/odds/odds_record_fields.h"
#include "viewer/engine/records/record_field.h"

namespace ruv {
namespace {

// Every unpacker walks all 18 runner slots whatever the field size, so entry k always lands on the
// same cell of the stored order.
constexpr int kRunners = kMostRunners;

template <size_t Width>
void Clear(OddsCell<Width>& cell) {
  cell.Clear();
}
template <size_t Width>
void Clear(OddsRange<Width>& range) {
  range.low.Clear();
  range.high.Clear();
}
// This overload calls Clear on each element, so nested arrays of any depth are cleared down to
// their cells.
template <typename Cell, size_t Count>
void Clear(std::array<Cell, Count>& cells) {
  for (Cell& cell : cells) Clear(cell);
}

// The entries of one run, handed out in stored order. Past the last entry,
// or past the end of the record, an entry reads as empty.
class EntryReader {
 public:
  EntryReader(std::string_view record, const OddsEntries& entries)
      : record_(record), entries_(entries) {}

  // Each call takes the next entry and advances, even past the last entry, where it returns an
  // empty view.
  std::string_view Next() { return Field(0, entries_.width); }

  // A range entry: its first half holds the low odds, its second the high.
  std::pair<std::string_view, std::string_view> NextRange() {
    // Both halves come from the same entry; for example, a width of 10 gives the low odds at bytes
    // 0-4 and the high at bytes 5-9.
    const size_t half = entries_.width / 2;
    // Peek reads the low half without advancing, so the single Field call that follows consumes
    // the whole entry.
    const std::string_view low = Peek(0, half);
    return {low, Field(half, half)};
  }

 private:
  std::string_view Peek(size_t within, size_t length) const {
    // Past the entry count, every read gives an empty view.
    if (next_ >= entries_.count) return {};
    return ruv::FieldView(record_, entries_.OffsetOf(next_) + within, length);
  }
  std::string_view Field(size_t within, size_t length) {
    const std::string_view field = Peek(within, length);
    ++next_;
    return field;
  }

  std::string_view record_;
  // Held by value; next_ counts the entries consumed so far.
  OddsEntries entries_;
  size_t next_ = 0;
};

template <size_t Width>
void SetRange(OddsRange<Width>& range, const std::pair<std::string_view, std::string_view>& entry) {
  range.low.Set(entry.first);
  range.high.Set(entry.second);
}

}  // namespace

void UnpackWinOdds(OddsMatrices& matrices, std::string_view odds) {
  Clear(matrices.win);
  if (odds.empty()) return;
  EntryReader entries(odds, OddsRecordFields::kWin);
  for (auto& cell : matrices.win) cell.Set(entries.Next());
}

void UnpackBracketQuinellaOdds(OddsMatrices& matrices, std::string_view odds) {
  auto& matrix = matrices.bracket_quinella;
  Clear(matrix);
  if (odds.empty()) return;
  EntryReader entries(odds, OddsRecordFields::kBracketQuinella);
  // Frame pairs f <= g, same frame included, give 36 entries for eight frames; each is copied to
  // both orders.
  for (int f = 0; f < kFrameCount; ++f) {
    for (int g = f; g < kFrameCount; ++g) {
      const std::string_view entry = entries.Next();
      matrix[size_t(f)][size_t(g)].Set(entry);
      matrix[size_t(g)][size_t(f)].Set(entry);
    }
  }
}

void UnpackQuinellaOdds(OddsMatrices& matrices, std::string_view odds) {
  auto& matrix = matrices.quinella;
  Clear(matrix);
  if (odds.empty()) return;
  EntryReader entries(odds, OddsRecordFields::kQuinella);
  // Pairs i < j come in the order (0,1), (0,2) … (0,17), (1,2) …, giving 153 entries for 18
  // runners. Each is copied to both orders, and the diagonal stays cleared.
  for (size_t i = 0; i < kRunners; ++i) {
    for (size_t j = i + 1; j < kRunners; ++j) {
      const std::string_view entry = entries.Next();
      matrix[i][j].Set(entry);
      matrix[j][i].Set(entry);
    }
  }
}

void UnpackPlaceOdds(OddsMatrices& matrices, std::string_view odds2) {
  Clear(matrices.place);
  if (odds2.empty()) return;
  EntryReader entries(odds2, Odds2RecordFields::kPlace);
  // One range entry per runner, in runner order.
  for (auto& range : matrices.place) SetRange(range, entries.NextRange());
}

void UnpackWideOdds(OddsMatrices& matrices, std::string_view odds2) {
  auto& matrix = matrices.wide;
  Clear(matrix);
  if (odds2.empty()) return;
  EntryReader entries(odds2, Odds2RecordFields::kWide);
  for (size_t i = 0; i < kRunners; ++i) {
    for (size_t j = i + 1; j < kRunners; ++j) {
      const auto entry = entries.NextRange();
      SetRange(matrix[i][j], entry);
      SetRange(matrix[j][i], entry);
    }
  }
}

void UnpackExactaOdds(OddsMatrices& matrices, std::string_view odds2) {
  auto& matrix = matrices.exacta;
  Clear(matrix);
  if (odds2.empty()) return;
  EntryReader entries(odds2, Odds2RecordFields::kExacta);
  for (size_t first = 0; first < kRunners; ++first) {
    for (size_t second = 0; second < kRunners; ++second) {
      // The skipped diagonal consumes no entry, so 306 entries fill every ordered pair of distinct
      // runners.
      if (second != first) matrix[first][second].Set(entries.Next());
    }
  }
}

void UnpackTrioOdds(OddsMatrices& matrices, std::string_view odds2) {
  auto& cube = matrices.trio;
  Clear(cube);
  if (odds2.empty()) return;
  EntryReader entries(odds2, Odds2RecordFields::kTrio);
  for (size_t i = 0; i < kRunners; ++i) {
    for (size_t j = i + 1; j < kRunners; ++j) {
      // Triples i < j < k, 816 of them, are each copied to all six orders; cells that repeat a
      // runner stay cleared.
      for (size_t k = j + 1; k < kRunners; ++k) {
        const std::string_view entry = entries.Next();
        for (const auto& [a, b, c] :
             {std::array{i, j, k}, std::array{i, k, j}, std::array{j, i, k}, std::array{j, k, i},
              std::array{k, i, j}, std::array{k, j, i}}) {
          cube[a][b][c].Set(entry);
        }
      }
    }
  }
}

void UnpackTrifectaOdds(OddsMatrices& matrices, std::string_view odds3) {
  auto& cube = matrices.trifecta;
  Clear(cube);
  if (odds3.empty()) return;
  EntryReader entries(odds3, Odds3RecordFields::kTrifecta);
  for (size_t first = 0; first < kRunners; ++first) {
    for (size_t second = 0; second < kRunners; ++second) {
      if (second == first) continue;
      for (size_t third = 0; third < kRunners; ++third) {
        // Each ordered triple of distinct runners takes one entry: 18 × 17 × 16 = 4896 in all.
        if (third != first && third != second) cube[first][second][third].Set(entries.Next());
      }
    }
  }
}

void UnpackAllOdds(OddsMatrices& matrices, std::string_view odds, std::string_view odds2,
                   std::string_view odds3) {
  // Each call clears and fills only its own matrix, so the calls can run in any order. The main
  // record feeds three of them, the second record four and the third record one.
  UnpackWinOdds(matrices, odds);
  UnpackPlaceOdds(matrices, odds2);
  UnpackBracketQuinellaOdds(matrices, odds);
  UnpackQuinellaOdds(matrices, odds);
  UnpackWideOdds(matrices, odds2);
  UnpackExactaOdds(matrices, odds2);
  UnpackTrioOdds(matrices, odds2);
  UnpackTrifectaOdds(matrices, odds3);
}

}  // namespace ruv
