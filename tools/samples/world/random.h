// A small deterministic random source for the sample generator. The standard
// distributions differ between library versions, so the same seed would give
// other archives elsewhere; SplitMix64 with our own ranges does not. Draw each
// value in a statement of its own, never two among the operands or arguments
// of one call: their order is the compiler's choice, and the samples must be
// the same whichever compiler built the generator.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace samples {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  // A value in [0, n); n must be above 0.
  int Below(int n);
  // A value in [lo, hi], both included.
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // True with the given chance, 0 to 100 percent.
  bool Percent(int chance) { return Below(100) < chance; }

  template <typename T>
  const T& Pick(std::span<const T> items) {
    return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
  }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return Pick(std::span<const T>(items));
  }
  template <typename T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return Pick(std::span<const T>(items, N));
  }

  template <typename T>
  T Pick(std::initializer_list<T> items) {
    return *(items.begin() + Below(static_cast<int>(items.size())));
  }

  // A random order of 0 .. n-1.
  std::vector<int> Permutation(int n);

 private:
  uint64_t state_;
};

}  // namespace samples
