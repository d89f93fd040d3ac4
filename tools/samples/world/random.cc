// SplitMix64 and the ranges built on it; see random.h.
#include "tools/samples/world/random.h"

#include <numeric>
#include <utility>

namespace samples {

// Adds the fixed increment to the state on every call and mixes only a copy. The sequence
// therefore depends on the seed and the call count alone.
uint64_t Random::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Random::Below(int n) { return static_cast<int>((Next() >> 11) % static_cast<uint64_t>(n)); }

std::vector<int> Random::Permutation(int n) {
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  // Fisher–Yates shuffle: each position swaps with one at or below it.
  for (int i = n - 1; i > 0; --i) std::swap(order[size_t(i)], order[size_t(Below(i + 1))]);
  return order;
}

}  // namespace samples
