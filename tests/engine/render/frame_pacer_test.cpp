#include "engine/render/frame_pacer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sf {
namespace {

TEST(FramePacerTest, RunsSixtyStepsPerSecondWhateverTheTickLength) {
  // Tick lengths that do not divide a step (16 666.7 us) must not drift over a minute.
  for (const Ticks tick :
       {Ticks{1000}, Ticks{16'666}, Ticks{16'667}, Ticks{7'001}, Ticks{33'333}}) {
    SCOPED_TRACE(tick);
    FramePacer pacer;
    std::int64_t steps = 0;
    Ticks elapsed = 0;
    while (elapsed + tick <= 60 * kTicksPerSecond) {
      steps += pacer.Advance(tick);
      elapsed += tick;
    }
    const std::int64_t rest = 60 * kTicksPerSecond - elapsed;
    steps += pacer.Advance(rest);
    EXPECT_EQ(steps, 3600);
  }
}

TEST(FramePacerTest, CapsTheCatchUpAfterAStallAndDropsTheBacklog) {
  FramePacer pacer(5);
  EXPECT_EQ(pacer.Advance(2 * kTicksPerSecond), 5);
  // The two seconds are not owed any more: the next ordinary tick runs one step.
  EXPECT_EQ(pacer.Advance(17'000), 1);
  EXPECT_EQ(pacer.Advance(Ticks{1} << 60), 5);  // no overflow on absurd gaps
}

TEST(FramePacerTest, SaysHowLongUntilTheNextStep) {
  FramePacer pacer;
  EXPECT_EQ(pacer.untilNextStep(), 16'667);
  EXPECT_EQ(pacer.Advance(10'000), 0);
  EXPECT_EQ(pacer.untilNextStep(), 6'667);
  EXPECT_EQ(pacer.Advance(pacer.untilNextStep()), 1);
  EXPECT_EQ(pacer.Advance(-5), 0);  // a clock going backwards adds nothing
}

TEST(FramePacerTest, NeedsAtLeastOneStepPerTick) {
  EXPECT_THROW(FramePacer(0), std::invalid_argument);
}

}  // namespace
}  // namespace sf
