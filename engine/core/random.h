#pragma once
// The seeded random source. Its output is fixed by its own definition (xoshiro256** seeded
// through splitmix64) and mapped to ranges by our own functions, because the standard library's
// distributions differ between library versions and would break replays.

#include <array>
#include <cstdint>

namespace sf {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1);

  void Seed(std::uint64_t seed);
  std::uint64_t NextU64();

  // Uniform integer in [min, max); returns min when max <= min.
  int Range(int min, int max);
  // Uniform float in [0, 1).
  float Value();
  // Uniform float in [min, max).
  float Range(float min, float max);

  // Two sources are equal when they will draw the same numbers.
  friend bool operator==(const Random&, const Random&) = default;

 private:
  std::array<std::uint64_t, 4> state_{};
};

}  // namespace sf
