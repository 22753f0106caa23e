/*
 * Steps a 256-bit state with xors, shifts and rotations, and maps each 64-bit draw to a bounded
 * integer or a float.
 */
#include "engine/core/random.h"

namespace sf {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
  // SplitMix64 advances the local seed on each call, so the four words differ.
  for (auto& word : state_) word = SplitMix64(seed);
}

std::uint64_t Random::NextU64() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int Random::Range(int min, int max) {
  // Returns before drawing, so an empty range leaves the sequence unmoved.
  if (max <= min) return min;
  // Widened first because the difference can overflow int, as from -2000000000 to 2000000000.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Lemire's multiply-and-reject: unbiased and needs one draw almost always.
  std::uint64_t x = NextU64() >> 32;
  std::uint64_t m = x * span;
  auto low = static_cast<std::uint32_t>(m);
  if (low < span) {
    // This is 2^32 mod span: for span 6 it is 4, so low values 0 to 3 are redrawn.
    const auto threshold = static_cast<std::uint32_t>((0x1'0000'0000ull - span) % span);
    while (low < threshold) {
      x = NextU64() >> 32;
      m = x * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

// Keeps 24 bits, which a float holds exactly, so the largest result is 16777215/16777216.
float Random::Value() { return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace sf
