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
    EXPECT_EQ(summary.frame.median, c.median * 3);
    EXPECT_EQ(summary.frame.p99, c.p99 * 3);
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

// The whole frame's spread is of each frame's sum, not the sum of the two spreads: one frame slow
// in logic and another slow in drawing are each too rare for their part's p99, but together
// they are 2 % of the whole frames.
TEST(FrameTimesTest, WholeFramesAddLogicAndDrawingOfTheSameFrame) {
  FrameTimes times(100);
  for (int i = 0; i < 98; ++i) times.Add(1, 1);
  times.Add(50, 1);
  times.Add(1, 50);
  const FrameTimes::Summary summary = times.Summarize();
  EXPECT_EQ(summary.logic.p99, 1);
  EXPECT_EQ(summary.draw.p99, 1);
  EXPECT_EQ(summary.frame.p99, 51);
  EXPECT_EQ(summary.frame.median, 2);
}

TEST(FrameTimesTest, LeavesTheStartUpFramesOutAndSaysSo) {
  FrameTimes times(10, 2);
  times.Add(9000, 9000);
  times.Add(8000, 8000);
  EXPECT_EQ(times.size(), 0u);
  times.Add(1500, 4250);
  const FrameTimes::Summary summary = times.Summarize();
  EXPECT_EQ(summary.frames, 1u);
  EXPECT_EQ(summary.startUpFrames, 2u);
  EXPECT_EQ(times.Report(),
            "frame times over 1 frames (2 start-up frames left out): logic median 1.50 ms, p99 "
            "1.50 ms; draw with present median 4.25 ms, p99 4.25 ms; whole frame median 5.75 ms, "
            "p99 5.75 ms");
}

// The slowest frames are told by number (start-up frames counted, so the number matches the
// frame of the run) with what each did, so a spike can be put down to an upload, a text or fill.
TEST(FrameTimesTest, NamesTheSlowestFramesWithWhatTheyDid) {
  FrameTimes times(3, 1);
  times.Add(9000, 9000);  // start-up, left out
  times.Add(100, 900, {1, 40, 900'000});
  times.Add(300, 6000, {2, 41, 1'450'000, 1, 2, 5200});
  times.Add(100, 1000, {1, 40, 920'000});
  times.Add(100, 950, {1, 40, 910'000});  // overwrites frame 1, the quickest
  const std::vector<FrameTimes::Frame> slowest = times.Slowest(5);
  ASSERT_EQ(slowest.size(), 3u);
  EXPECT_EQ(slowest[0].number, 2u);
  EXPECT_EQ(slowest[1].number, 3u);
  EXPECT_EQ(slowest[2].number, 4u);
  EXPECT_EQ(times.SlowestReport(2),
            "slowest frames: 6.30 ms at frame 2 (logic 0.30 ms, present 5.20 ms; 2 steps, 41 "
            "draws, 1.4 Mpx filled, 1 text, 2 pictures), 1.10 ms at frame 3 (logic 0.10 ms, "
            "present 0.00 ms; 1 step, 40 draws, 0.9 Mpx filled)");
  EXPECT_EQ(FrameTimes(3).SlowestReport(2), "slowest frames: none");
}

TEST(FrameTimesTest, RejectsAnEmptyRing) { EXPECT_THROW(FrameTimes(0), std::invalid_argument); }

}  // namespace
}  // namespace sf
