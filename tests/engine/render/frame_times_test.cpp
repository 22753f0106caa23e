#include "engine/render/frame_times.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace sf {
namespace {

struct PercentileCase {
  const char* name;
  std::vector<Ticks> samples;
  Ticks median;
  Ticks p99;
};

TEST(FrameTimesTest, MedianAndP99ByNearestRank) {
  std::vector<Ticks> hundred;
  for (Ticks t = 100; t >= 1; --t) hundred.push_back(t);  // out of order on purpose
  std::vector<Ticks> withSpike(199, 10);
  withSpike.push_back(5000);
  const PercentileCase cases[] = {
      {"empty", {}, 0, 0},
      {"one", {7}, 7, 7},
      {"two: the lower middle", {3, 9}, 3, 9},
      {"odd count", {5, 1, 3}, 3, 5},
      {"1 to 100", hundred, 50, 99},
      {"one spike in 200 stays out of p99", withSpike, 10, 10},
  };
  for (const PercentileCase& c : cases) {
    SCOPED_TRACE(c.name);
    FrameTimes times(1000);
    for (const Ticks sample : c.samples) times.Add(sample, sample * 2);
    const FrameTimes::Summary summary = times.Summarize();
    EXPECT_EQ(summary.frames, c.samples.size());
    EXPECT_EQ(summary.logic.median, c.median);
    EXPECT_EQ(summary.logic.p99, c.p99);
    EXPECT_EQ(summary.draw.median, c.median * 2);
    EXPECT_EQ(summary.draw.p99, c.p99 * 2);
  }
}

TEST(FrameTimesTest, KeepsOnlyTheNewestFrames) {
  FrameTimes times(4);
  for (Ticks t : {1000, 1000, 1000, 1000, 1, 2, 3}) times.Add(t, 0);
  EXPECT_EQ(times.size(), 4u);
  // 1000 once, then 1, 2, 3: the three oldest 1000s are gone.
  EXPECT_EQ(times.Summarize().logic.median, 2);
  EXPECT_EQ(times.Summarize().logic.p99, 1000);
  times.Add(4, 0);  // overwrites the last 1000
  EXPECT_EQ(times.Summarize().logic.p99, 4);
}

TEST(FrameTimesTest, ReportsMilliseconds) {
  FrameTimes times;
  times.Add(1500, 4250);
  EXPECT_EQ(
      times.Report(),
      "frame times over 1 frames: logic median 1.50 ms, p99 1.50 ms; draw median 4.25 ms, p99 "
      "4.25 ms");
}

TEST(FrameTimesTest, RejectsAnEmptyRing) { EXPECT_THROW(FrameTimes(0), std::invalid_argument); }

}  // namespace
}  // namespace sf
