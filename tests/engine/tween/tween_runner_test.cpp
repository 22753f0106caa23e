/*
 * Steps a TweenRunner by hand and checks when tweens move, end and call back. A tween made before
 * a frame's Advance is picked up by it without moving; its time counts from that frame on, so one
 * lasting n frames ends n frames later. The cases vary what a tween acts on, its delay, loops and
 * duration, then end it in different ways: by kills, from callbacks, through a destroyed or pooled
 * node, or with its runner. Values on the way are compared with a tolerance, while many end values
 * must equal the target exactly.
 */
#include "engine/tween/tween_runner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node_pool.h"
#include "tests/engine/tween/frame_clock.h"

namespace sf {
namespace {

constexpr float kTolerance = 1e-4f;

class TweenRunnerTest : public testing::Test {
 protected:
  Node root{"root"};
  Node& piece = root.CreateChild("piece");
  // Members are destroyed in reverse order, so the runner goes before the nodes its tweens refer
  // to.
  TweenRunner runner;
  testing_support::FrameClock clock{runner};
};

TEST_F(TweenRunnerTest, MoveCountsFromItsFrameAndEndsExactlyWhenItsTimeHasPassed) {
  clock.Step();  // start in frame 1, whose step has a real delta
  int completions = 0;
  const TweenHandle move =
      runner.Move(piece.Ref(), {3.0f, 0.0f, 0.0f}, 0.5).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
      });
  clock.Step();  // the frame it was made in: not moved yet
  EXPECT_EQ(piece.position().x, 0.0f);
  clock.Steps(15);  // frames 2..16: 0.25 s
  EXPECT_NEAR(piece.position().x, 1.5f, kTolerance);
  EXPECT_FALSE(move.IsDone());

  EXPECT_EQ(clock.StepUntil([&] { return move.IsDone(); }), 31);  // 0.5 s = 30 frames on
  EXPECT_EQ(piece.position(), (Vec3{3.0f, 0.0f, 0.0f}));
  EXPECT_EQ(completions, 1);
  clock.Steps(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(runner.runningCount(), 0u);
}

TEST(TweenRunnerFrames, ATweenMadeAfterTheFramesAdvanceMovesInTheNextFrameOnceTheFrameEnds) {
  Node node;
  TweenRunner runner;
  runner.Advance(SecondsToTicks(0.1));
  // Made by an end-of-frame task: it counts from this frame.
  runner.Value(0.0f, 1.0f, 1.0, [&](float v) { node.SetOpacity(v); }).SetEase(Ease::Linear);
  // Closes the frame for a tween made after Advance, so that the next Advance moves it by the full
  // 0.25 s, a quarter of the way.
  runner.EndFrame();
  runner.Advance(SecondsToTicks(0.25));
  EXPECT_NEAR(node.opacity(), 0.25f, kTolerance);
}

// One property tween per case: made from the start value `from` towards `to` in 0.2 s, read
// back half way (linear ease) and at the end.
struct PropertyCase {
  std::string name;
  std::function<TweenHandle(TweenRunner&, Node&)> start;
  std::function<float(const Node&)> read;
  // The value a new node under the test's parent already has; the loop does not set it. World y
  // starts at 10 because the parent stands there.
  float from;
  float to;
};

TEST_F(TweenRunnerTest, EveryPropertyTweenGoesFromItsStartToItsEnd) {
  const std::vector<PropertyCase> cases = {
      {"move local",
       [](TweenRunner& r, Node& n) {
         return r.Move(n.Ref(), {2, 4, 0}, 0.2);
       },
       [](const Node& n) { return n.position().y; }, 0.0f, 4.0f},
      {"move world",
       [](TweenRunner& r, Node& n) {
         return r.Move(n.Ref(), {2, 4, 0}, 0.2, Space::World);
       },
       [](const Node& n) { return n.worldPosition().y; }, 10.0f, 4.0f},
      {"scale", [](TweenRunner& r, Node& n) { return r.Scale(n.Ref(), 3.0f, 0.2); },
       [](const Node& n) { return n.scale().z; }, 1.0f, 3.0f},
      {"rotate", [](TweenRunner& r, Node& n) { return r.Rotate(n.Ref(), -30.0f, 0.2); },
       [](const Node& n) { return n.rotation(); }, 0.0f, -30.0f},
      {"fade", [](TweenRunner& r, Node& n) { return r.Fade(n.Ref(), 0.0f, 0.2); },
       [](const Node& n) { return n.opacity(); }, 1.0f, 0.0f},
      {"path",
       [](TweenRunner& r, Node& n) {
         return r.MovePath(n.Ref(), {{0, 2, 0}, {0, 4, 0}}, 0.2);
       },
       [](const Node& n) { return n.position().y; }, 0.0f, 4.0f},
  };
  for (const PropertyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Node parent("parent");
    // The offset and scale make local and world positions differ, so a world move that wrote its
    // target as a local position would fail.
    parent.SetPosition({0.0f, 10.0f, 0.0f});
    parent.SetScale({2.0f, 2.0f, 1.0f});
    Node& node = parent.CreateChild("node");
    TweenRunner r;
    testing_support::FrameClock frames(r);
    c.start(r, node).SetEase(Ease::Linear);
    frames.Steps(7);  // frames 0..6: 0.1 s
    EXPECT_NEAR(c.read(node), (c.from + c.to) / 2.0f, kTolerance);
    frames.Steps(6);  // frames 7..12: 0.2 s
    EXPECT_NEAR(c.read(node), c.to, kTolerance);
    EXPECT_EQ(r.runningCount(), 0u);
  }
}

TEST_F(TweenRunnerTest, ValueTweenReportsEveryStepAndCanBeRelative) {
  std::vector<float> seen;
  // Being relative, 5 is added to 10 and the tween climbs to 15 instead of falling to 5. Its 0.05
  // s are three frames, each adding 5/3; the frame it was made in reports nothing.
  runner.Value(10.0f, 5.0f, 0.05, [&](float v) { seen.push_back(v); })
      .SetEase(Ease::Linear)
      .SetRelative();
  clock.Steps(4);
  ASSERT_EQ(seen.size(), 3u);  // frames 1, 2, 3
  EXPECT_NEAR(seen[0], 10.0f + 5.0f / 3.0f, kTolerance);
  EXPECT_EQ(seen.back(), 15.0f);
}

TEST_F(TweenRunnerTest, StartValuesAreTakenWhenTheDelayEnds) {
  piece.SetPosition({1.0f, 0.0f, 0.0f});
  const TweenHandle move = runner.Move(piece.Ref(), {1.0f, 0.0f, 0.0f}, 0.1)
                               .SetDelay(0.1)
                               .SetRelative()
                               .SetEase(Ease::Linear);
  clock.Steps(4);
  EXPECT_EQ(piece.position().x, 1.0f);    // still waiting
  piece.SetPosition({5.0f, 0.0f, 0.0f});  // moved by someone else during the delay
  EXPECT_EQ(clock.StepUntil([&] { return move.IsDone(); }), 12);
  // The start is read when the delay ends: 5 + 1 = 6. Read at creation it would be 1, and the move
  // would end at 2.
  EXPECT_NEAR(piece.position().x, 6.0f, kTolerance);
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  // x at 0.15 s and at the end, for a move from 0 to 1 over 0.1 s per loop.
  float midway;
  float end;
  std::int64_t endFrame;
};

TEST_F(TweenRunnerTest, LoopsRestartOrPlayBackAndEndOnTheRightFrame) {
  const LoopCase cases[] = {
      {"restart x3", 3, LoopType::Restart, 0.5f, 1.0f, 18},
      {"yoyo x2", 2, LoopType::Yoyo, 0.5f, 0.0f, 12},
      {"yoyo x3", 3, LoopType::Yoyo, 0.5f, 1.0f, 18},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    Node node;
    TweenRunner r;
    testing_support::FrameClock frames(r);
    int completions = 0;
    const TweenHandle h = r.Move(node.Ref(), {1.0f, 0.0f, 0.0f}, 0.1)
                              .SetEase(Ease::Linear)
                              .SetLoops(c.loops, c.type)
                              .OnComplete([&] { ++completions; });
    frames.Steps(10);  // frames 0..9: 0.15 s
    // This is half way through the second loop, where x is 0.5 forwards and backwards alike. The
    // end depends on the count: an even number of yoyo loops finishes at the start value, an odd
    // one at the target.
    EXPECT_NEAR(node.position().x, c.midway, kTolerance);
    EXPECT_EQ(frames.StepUntil([&] { return h.IsDone(); }), c.endFrame);
    EXPECT_EQ(node.position().x, c.end);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenRunnerTest, EndlessLoopsRunUntilKilledAndCanBeCompleted) {
  int completions = 0;
  const TweenHandle pulse =
      runner.Fade(piece.Ref(), 0.0f, 0.5).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++completions;
      });
  clock.Steps(600);
  EXPECT_FALSE(pulse.IsDone());
  // 600 steps pass 599/60 s, just under 10 s, which is loop 19 counting from 0 in loops of 0.5 s.
  // Completing an endless tween finishes the loop it is in, and odd loops run backwards.
  pulse.Kill(/*complete=*/true);
  EXPECT_TRUE(pulse.IsDone());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(piece.opacity(), 1.0f);  // loop 19 plays backwards and ends at the start value
}

TEST_F(TweenRunnerTest, KillStopsWithOrWithoutCompleting) {
  int completions = 0;
  Node& other = root.CreateChild("other");
  const TweenHandle a = runner.Move(piece.Ref(), {1, 0, 0}, 1.0).OnComplete([&] { ++completions; });
  const TweenHandle b = runner.Move(other.Ref(), {1, 0, 0}, 1.0).OnComplete([&] { ++completions; });
  clock.Steps(10);
  const Vec3 where = piece.position();
  a.Kill();
  b.Kill(/*complete=*/true);
  EXPECT_TRUE(a.IsDone());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(other.position(), (Vec3{1, 0, 0}));
  clock.Steps(10);
  EXPECT_EQ(piece.position(), where);
  b.Kill(true);  // already gone: nothing happens
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(TweenHandle().IsDone());
}

TEST_F(TweenRunnerTest, ACompletionCallbackMayStartATweenThatRunsFromTheNextFrame) {
  TweenHandle second;
  const TweenHandle first =
      runner.Move(piece.Ref(), {1, 0, 0}, 0.1).SetEase(Ease::Linear).OnComplete([&] {
        // Made while the runner is in the middle of frame 6, so it first moves in frame 7 and ends
        // six frames on, at 12.
        second = runner.Move(piece.Ref(), {1, 1, 0}, 0.1).SetEase(Ease::Linear);
      });
  EXPECT_EQ(clock.StepUntil([&] { return first.IsDone(); }), 6);
  EXPECT_EQ(piece.position(), (Vec3{1, 0, 0}));  // the new tween has not moved yet
  EXPECT_EQ(clock.StepUntil([&] { return second.IsDone(); }), 12);
  EXPECT_EQ(piece.position(), (Vec3{1, 1, 0}));
}

TEST_F(TweenRunnerTest, ACallbackMayKillTweensThatHaveNotRunThisFrame) {
  Node& other = root.CreateChild("other");
  TweenHandle victim;
  int victimCompletions = 0;
  // Captures by reference because victim is only assigned below. This tween is made first and runs
  // first, so in frame 3 its kill comes before the victim's own last step, which would have
  // completed it.
  runner.Value(0.0f, 1.0f, 0.05, [&](float v) {
    if (v >= 1.0f) victim.Kill();
  });
  victim = runner.Move(other.Ref(), {1, 0, 0}, 0.05).SetEase(Ease::Linear).OnComplete([&] {
    ++victimCompletions;
  });
  clock.Steps(3);  // frames 0..2: both move
  const float before = other.position().x;
  EXPECT_GT(before, 0.0f);
  clock.Step();  // frame 3: the value tween ends first and kills the move
  EXPECT_TRUE(victim.IsDone());
  EXPECT_EQ(other.position().x, before);
  EXPECT_EQ(victimCompletions, 0);

  // And a tween's callback may kill its own tween.
  TweenHandle self;
  // The zero duration brings the callback in the first counted frame, while the runner is still
  // busy with this very tween.
  self = runner.Value(0.0f, 1.0f, 0.0, [&](float) { self.Kill(); });
  clock.Steps(2);
  EXPECT_TRUE(self.IsDone());
}

TEST_F(TweenRunnerTest, ATweenOnADestroyedNodeKillsItselfWithoutCompleting) {
  int completions = 0;
  const TweenHandle h = runner.Scale(piece.Ref(), 2.0f, 0.5).OnComplete([&] { ++completions; });
  clock.Steps(5);
  piece.Destroy();
  clock.Step();
  EXPECT_TRUE(h.IsDone());
  // A sequence goes on to its completion when a step loses its node; a tween running on its own
  // ends without calling back.
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(runner.runningCount(), 0u);
}

TEST_F(TweenRunnerTest, ATweenOnARecycledNodeDoesNotTouchItsNextUse) {
  NodePool pool;
  pool.AddTemplate("piece", std::make_unique<Node>("piece"));
  Node& pooled = root.AddChild(pool.Acquire("piece"));
  const TweenHandle h = runner.Move(pooled.Ref(), {5, 0, 0}, 0.5);
  clock.Steps(5);
  pool.Release("piece", pooled.Detach());
  // The pool may hand the same object out again, so what has to stop the tween is its ended ref,
  // not a missing node.
  Node& reused = root.AddChild(pool.Acquire("piece"));
  clock.Steps(5);
  EXPECT_TRUE(h.IsDone());
  EXPECT_EQ(reused.position(), (Vec3{}));
}

TEST_F(TweenRunnerTest, KillTweensOfAndKillAll) {
  Node& other = root.CreateChild("other");
  const TweenHandle a = runner.Move(piece.Ref(), {1, 0, 0}, 1.0);
  const TweenHandle b = runner.Fade(piece.Ref(), 0.0f, 1.0);
  const TweenHandle c = runner.Move(other.Ref(), {1, 0, 0}, 1.0);
  clock.Step();
  EXPECT_EQ(runner.runningCount(), 3u);
  // Finds tweens by node, whatever they animate: the move and the fade both end, the fade at its
  // target 0, while the move on the other node runs on.
  runner.KillTweensOf(piece, /*complete=*/true);
  EXPECT_TRUE(a.IsDone());
  EXPECT_TRUE(b.IsDone());
  EXPECT_EQ(piece.opacity(), 0.0f);
  EXPECT_FALSE(c.IsDone());
  runner.KillAll();
  EXPECT_TRUE(c.IsDone());
  EXPECT_EQ(runner.runningCount(), 0u);
}

TEST_F(TweenRunnerTest, ZeroAndNegativeDurationsEndAtTheFirstFrame) {
  // An endless loop of no length must still end, or a single step could go on forever. A negative
  // duration ends like a zero one, in frame 1, the first that counts.
  const TweenHandle zero = runner.Move(piece.Ref(), {2, 0, 0}, 0.0).SetLoops(-1);
  const TweenHandle negative = runner.Fade(piece.Ref(), 0.5f, -1.0);
  EXPECT_EQ(clock.StepUntil([&] { return zero.IsDone() && negative.IsDone(); }), 1);
  EXPECT_EQ(piece.position().x, 2.0f);
  EXPECT_EQ(piece.opacity(), 0.5f);
}

TEST(TweenHandle, OutlivingItsRunnerIsHarmless) {
  Node node;
  TweenHandle h;
  {
    TweenRunner runner;
    h = runner.Move(node.Ref(), {1, 0, 0}, 1.0);
  }
  EXPECT_TRUE(h.IsDone());
  // Setters still return a handle to chain on after the tween is gone, and Kill(true) must not
  // complete it, as the unmoved node shows.
  h.SetEase(Ease::InBack).SetDelay(1.0).Kill(true);
  EXPECT_EQ(node.position(), (Vec3{}));
}

}  // namespace
}  // namespace sf
