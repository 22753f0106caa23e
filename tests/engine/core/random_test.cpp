/*
 * Checks a seeded random generator from its raw 64-bit draws up to integer and float ranges.
 * Golden values pin the exact sequence, and the other tests check that equal seeds agree and that
 * results stay within bounds. The seeds are fixed, so a failure repeats on each run.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace sf {
namespace {

// Values of xoshiro256** seeded through splitmix64, computed from the published algorithms.
// Replays depend on them: a change here is a change of every recorded game.
TEST(RandomTest, GoldenSequences) {
  struct Golden {
    std::uint64_t seed;
    std::vector<std::uint64_t> first;
  };
  const Golden cases[] = {
      {1, {0xb3f2af6d0fc710c5, 0x853b559647364cea, 0x92f89756082a4514, 0x642e1c7bc266a3a7}},
      {20240301, {0x56d260af45e3a8ac, 0xa9b63d5ceb50e252, 0x9008989392a5ad7f, 0x233e6b748bb7ac14}},
  };
  for (const Golden& c : cases) {
    Random random(c.seed);
    for (std::size_t i = 0; i < c.first.size(); ++i) {
      EXPECT_EQ(random.NextU64(), c.first[i]) << "seed " << c.seed << " draw " << i;
    }
  }

  // These pin how a draw becomes a roll, not just the draw itself. The first draw for seed 1 is
  // about 0.7029 of the full 64-bit range, and 0.7029 * 6 = 4.2 gives 4; the second, 0.5204 * 6 =
  // 3.1, gives 3.
  Random dice(1);
  std::vector<int> rolls;
  for (int i = 0; i < 10; ++i) rolls.push_back(dice.Range(0, 6));
  EXPECT_EQ(rolls, (std::vector<int>{4, 3, 3, 2, 4, 0, 0, 2, 5, 3}));

  Random unit(1);
  EXPECT_FLOAT_EQ(unit.Value(), 0.7029218077659607f);
  EXPECT_FLOAT_EQ(unit.Value(), 0.5204365849494934f);
}

TEST(RandomTest, SameSeedSameSequenceAndSeedRestarts) {
  Random a(42);
  Random b(42);
  Random other(43);
  std::vector<std::uint64_t> first;
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    first.push_back(a.NextU64());
    EXPECT_EQ(b.NextU64(), first.back());
    differs |= other.NextU64() != first.back();
  }
  EXPECT_TRUE(differs);
  // a is 100 draws along by now, so a match shows that Seed discards the old state.
  a.Seed(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU64(), first[static_cast<std::size_t>(i)]);
}

TEST(RandomTest, IntegerRangeStaysInBoundsAndReachesEveryValue) {
  struct Bounds {
    int min;
    int max;
  };
  const Bounds cases[] = {{0, 6}, {-5, 5}, {-10, -3}, {7, 8}, {0, 100}};
  Random random(7);
  for (const Bounds& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 20'000; ++i) {
      const int value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      seen.insert(value);
    }
    // The values are already known to lie in the range, so max - min different ones means each was
    // hit. The widest case has 100 values and gets about 200 draws for each.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << c.min << ".." << c.max;
  }
}

TEST(RandomTest, IntegerRangeEdges) {
  Random random(3);
  // An empty or reversed range gives back min instead of failing.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(9, 2), 9);
  EXPECT_EQ(random.Range(-1, -4), -1);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 1000; ++i) {
    // This range is 2^32 - 1 wide, more than an int can hold, so its width cannot be computed as a
    // plain int difference.
    const int value = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(value, INT_MAX);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatRangesStayHalfOpen) {
  Random random(11);
  float low = 1;
  float high = 0;
  for (int i = 0; i < 100'000; ++i) {
    const float unit = random.Value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LT(unit, 1.0f);
    low = std::min(low, unit);
    high = std::max(high, unit);
    const float ranged = random.Range(-2.0f, 3.0f);
    ASSERT_GE(ranged, -2.0f);
    // Rounding to float must not lift a draw close to 1 up to the excluded upper bound.
    ASSERT_LT(ranged, 3.0f);
  }
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
}

}  // namespace
}  // namespace sf
