/*
 * Plays sequences on a hand-stepped clock and checks both the values on the nodes and the frame in
 * which things happen. A timeline is built first and stepped afterwards, because a sequence that
 * has begun takes no more steps. Frame 0 advances by nothing, so after Steps(n) from the start (n
 * - 1) / 60 s have passed, and a sequence of 0.3 s is done in frame 18. The cases cover leftover
 * time, start values, loops, nesting, kills, lost nodes and refused steps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/tween/tween_runner.h"
#include "tests/engine/tween/frame_clock.h"

namespace sf {
namespace {

constexpr float kTolerance = 1e-4f;

class SequenceTest : public testing::Test {
 protected:
  TweenHandle MoveX(float x, double seconds) {
    return runner.Move(piece.Ref(), {x, 0.0f, 0.0f}, seconds).SetEase(Ease::Linear);
  }

  Node root{"root"};
  Node& piece = root.CreateChild("piece");
  TweenRunner runner;
  testing_support::FrameClock clock{runner};
};

TEST_F(SequenceTest, StepsHandTheirLeftoverTimeOnSoTheSequenceDoesNotDrift) {
  std::vector<std::int64_t> stepEnds;
  const auto noteEnd = [&] { stepEnds.push_back(clock.frame()); };
  const SequenceHandle seq = runner.CreateSequence();
  seq.Append(MoveX(1.0f, 0.1).OnComplete(noteEnd));
  seq.Append(MoveX(2.0f, 0.1).OnComplete(noteEnd));
  seq.Append(MoveX(3.0f, 0.1).OnComplete(noteEnd));

  EXPECT_EQ(clock.StepUntil([&] { return seq.IsDone(); }), 18);  // 0.3 s exactly
  EXPECT_EQ(stepEnds, (std::vector<std::int64_t>{6, 12, 18}));
  EXPECT_EQ(piece.position().x, 3.0f);
}

TEST_F(SequenceTest, AStepEndingInsideAFrameGivesTheRestOfTheFrameToTheNext) {
  // Steps of 0.025 s: one and a half frames each.
  const SequenceHandle seq = runner.CreateSequence();
  seq.Append(MoveX(1.0f, 0.025));
  seq.Append(MoveX(2.0f, 0.025));
  clock.Steps(3);  // frames 0..2: 1/30 s, a third of the way into the second step
  // 1/30 s is 0.0333 s: 0.025 s finish the first step and the other 0.00833 s are a third of the
  // second. If the rest of the frame were lost, x would still be 1.
  EXPECT_NEAR(piece.position().x, 1.0f + 1.0f / 3.0f, 1e-3f);
  EXPECT_EQ(clock.StepUntil([&] { return seq.IsDone(); }), 3);
  EXPECT_EQ(piece.position().x, 2.0f);

  // Chained through a completion callback instead, the second step starts a frame late.
  bool secondDone = false;
  // The first move ends two frames after the one it was made in, and its leftover time is lost.
  // The second is made during that step and needs two more frames, hence start + 4, where the
  // sequence took 3.
  MoveX(3.0f, 0.025).OnComplete([&] { MoveX(4.0f, 0.025).OnComplete([&] { secondDone = true; }); });
  const std::int64_t start = clock.frame();
  EXPECT_EQ(clock.StepUntil([&] { return secondDone; }), start + 4);
}

TEST_F(SequenceTest, LaterStepsStartFromTheValuesEarlierOnesLeft) {
  const SequenceHandle seq = runner.CreateSequence();
  seq.Append(runner.Scale(piece.Ref(), 1.2f, 0.1).SetEase(Ease::Linear));
  seq.Append(runner.Scale(piece.Ref(), 1.0f, 0.1).SetEase(Ease::Linear));
  clock.Steps(10);  // frames 0..9: 0.15 s
  // Half way from 1.2 back to 1.0. Had the second step taken its start value when it was appended,
  // it would go from 1.0 to 1.0 and read 1.0.
  EXPECT_NEAR(piece.scale().x, 1.1f, kTolerance);
}

TEST_F(SequenceTest, JoinInsertIntervalAndCallbacksLandOnTheTimeline) {
  Node& other = root.CreateChild("other");
  std::vector<std::int64_t> calls;
  const SequenceHandle seq = runner.CreateSequence();
  seq.Append(MoveX(1.0f, 0.1));                                                   // 0.0 .. 0.1
  seq.Join(runner.Fade(other.Ref(), 0.0f, 0.2).SetEase(Ease::Linear));            // 0.0 .. 0.2
  seq.AppendInterval(0.1);                                                        // 0.2 .. 0.3
  seq.AppendCallback([&] { calls.push_back(clock.frame()); });                    // 0.3
  seq.Append(MoveX(2.0f, 0.1));                                                   // 0.3 .. 0.4
  seq.InsertCallback(0.05, [&] { calls.push_back(clock.frame()); });              // 0.05
  // Lies past the end at 0.4 s, so it leaves a gap and stretches the sequence to 0.6 s, which is
  // frame 36.
  seq.Insert(0.5, runner.Rotate(other.Ref(), 90.0f, 0.1).SetEase(Ease::Linear));  // 0.5 .. 0.6

  clock.Steps(7);  // 0.1 s
  EXPECT_EQ(piece.position().x, 1.0f);
  EXPECT_NEAR(other.opacity(), 0.5f, kTolerance);
  EXPECT_EQ(calls, (std::vector<std::int64_t>{3}));
  clock.Steps(12);  // 0.3 s
  EXPECT_EQ(calls, (std::vector<std::int64_t>{3, 18}));
  EXPECT_EQ(piece.position().x, 1.0f);
  EXPECT_EQ(clock.StepUntil([&] { return seq.IsDone(); }), 36);  // 0.6 s
  EXPECT_EQ(piece.position().x, 2.0f);
  EXPECT_EQ(other.rotation(), 90.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayStepsAndTheirCallbacks) {
  int calls = 0;
  const SequenceHandle seq = runner.CreateSequence();
  seq.Append(MoveX(1.0f, 0.1));
  seq.AppendCallback([&] { ++calls; });
  seq.Append(MoveX(0.5f, 0.1));
  seq.SetLoops(3);
  clock.Steps(16);  // frames 0..15: 0.25 s, half way through the second loop's first step
  // In the second loop the move starts from 0 again, not from the 0.5 the first loop left, which
  // would give 0.75 here.
  EXPECT_NEAR(piece.position().x, 0.5f, kTolerance);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(clock.StepUntil([&] { return seq.IsDone(); }), 36);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(piece.position().x, 0.5f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  const SequenceHandle seq = runner.CreateSequence();
  seq.Append(MoveX(1.0f, 0.1));
  seq.Append(MoveX(3.0f, 0.1));
  seq.SetLoops(2, LoopType::Yoyo);
  clock.Steps(16);  // 0.25 s: 0.05 s back from the end, inside the second step
  // Played backwards, 0.25 s on a 0.2 s timeline is the point 0.15 s, half way from 1 to 3. At
  // 0.35 s it is the point 0.05 s, half way from 0 to 1.
  EXPECT_NEAR(piece.position().x, 2.0f, kTolerance);
  clock.Steps(6);  // 0.35 s: inside the first step again
  EXPECT_NEAR(piece.position().x, 0.5f, kTolerance);
  EXPECT_EQ(clock.StepUntil([&] { return seq.IsDone(); }), 24);
  EXPECT_EQ(piece.position().x, 0.0f);
}

TEST_F(SequenceTest, AnEndlessPulseRunsUntilKilled) {
  // Fade in over 0.5 s, out over 0.5 s easing in, again and again.
  const SequenceHandle pulse = runner.CreateSequence();
  piece.SetOpacity(0.0f);
  pulse.Append(runner.Fade(piece.Ref(), 1.0f, 0.5).SetEase(Ease::Linear));
  pulse.Append(runner.Fade(piece.Ref(), 0.0f, 0.5).SetEase(Ease::InQuart));
  pulse.SetLoops(-1);
  // 331 steps pass 5.5 s. Each loop lasts 1 s, so the fade in of the sixth has just ended.
  clock.Steps(31 + 60 * 5);  // five whole loops and a half
  EXPECT_NEAR(piece.opacity(), 1.0f, kTolerance);
  EXPECT_FALSE(pulse.IsDone());
  clock.Steps(15);  // a quarter into the fade out: InQuart(0.5)
  EXPECT_NEAR(piece.opacity(), 1.0f - 0.0625f, kTolerance);
  pulse.Kill();
  clock.Step();
  EXPECT_TRUE(pulse.IsDone());
}

TEST_F(SequenceTest, KillingWithCompletionPlaysEveryStepToItsEndInOrder) {
  std::vector<int> order;
  const SequenceHandle seq = runner.CreateSequence();
  seq.Append(MoveX(1.0f, 0.5).OnComplete([&] { order.push_back(1); }));
  seq.AppendCallback([&] { order.push_back(2); });
  seq.Append(runner.Fade(piece.Ref(), 0.0f, 0.5).OnComplete([&] { order.push_back(3); }));
  seq.OnComplete([&] { order.push_back(4); });
  clock.Steps(3);
  // Only 2/60 s have passed, so the move has not ended and the fade has not begun. Completion
  // still takes both to their ends, callbacks included.
  seq.Kill(/*complete=*/true);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(piece.position().x, 1.0f);
  EXPECT_EQ(piece.opacity(), 0.0f);
  EXPECT_TRUE(seq.IsDone());
}

TEST_F(SequenceTest, AStepWhoseNodeIsDestroyedStopsWhileTheSequenceKeepsItsTime) {
  Node& icon = root.CreateChild("icon");
  int arrivals = 0;
  const SequenceHandle seq = runner.CreateSequence();
  seq.Append(runner.Scale(icon.Ref(), 2.0f, 0.2));
  seq.Append(MoveX(1.0f, 0.2));
  seq.OnComplete([&] { ++arrivals; });
  clock.Steps(3);
  icon.Destroy();
  // The icon's step keeps its 0.2 s though its node is gone, so the end stays at 0.4 s, frame 24,
  // and the sequence itself still completes.
  EXPECT_EQ(clock.StepUntil([&] { return seq.IsDone(); }), 24);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(piece.position().x, 1.0f);
}

TEST_F(SequenceTest, SequencesNestAndRunOnTheOuterClock) {
  const SequenceHandle inner = runner.CreateSequence();
  inner.Append(MoveX(1.0f, 0.1));
  inner.Append(MoveX(2.0f, 0.1));
  const SequenceHandle outer = runner.CreateSequence();
  outer.AppendInterval(0.05);
  outer.Append(inner);
  outer.Append(MoveX(5.0f, 0.05));
  clock.Steps(13);  // 0.2 s: 0.15 s into the inner sequence
  EXPECT_NEAR(piece.position().x, 1.5f, kTolerance);
  // 0.05 + 0.2 + 0.05 s make 0.3 s, frame 18. The inner sequence adds its whole length to the
  // outer one, like a single step.
  EXPECT_EQ(clock.StepUntil([&] { return outer.IsDone(); }), 18);
  EXPECT_EQ(piece.position().x, 5.0f);
  EXPECT_EQ(runner.runningCount(), 0u);
}

TEST_F(SequenceTest, RefusesStepsThatCannotBelongToIt) {
  const SequenceHandle seq = runner.CreateSequence();
  const TweenHandle running = MoveX(1.0f, 1.0);
  const TweenHandle endless = MoveX(1.0f, 1.0).SetLoops(-1);
  // A child that could not fit at any time gives invalid_argument; one that comes too late or is
  // already taken gives logic_error.
  EXPECT_THROW(seq.Append(endless), std::invalid_argument);
  EXPECT_THROW(seq.Append(seq), std::invalid_argument);
  clock.Step();
  EXPECT_THROW(seq.Append(running), std::logic_error);  // already run by the runner

  const SequenceHandle inner = runner.CreateSequence();
  const SequenceHandle outer = runner.CreateSequence();
  outer.Append(inner);
  EXPECT_THROW(inner.Append(MoveX(1.0f, 1.0)), std::logic_error);  // now a step itself
  EXPECT_THROW(seq.Append(inner), std::logic_error);               // already a step elsewhere

  const SequenceHandle started = runner.CreateSequence();
  started.Append(MoveX(1.0f, 1.0));
  clock.Steps(2);
  EXPECT_THROW(started.AppendInterval(1.0), std::logic_error);
  // A default handle refers to no sequence, and adding to it throws rather than being ignored.
  EXPECT_THROW(SequenceHandle().AppendInterval(1.0), std::logic_error);
}

}  // namespace
}  // namespace sf
