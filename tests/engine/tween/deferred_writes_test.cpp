// Tweens that owe their steps to their nodes (scenes nobody sees) must be indistinguishable from
// tweens that render every step: the same script of tweens, kills, reads and writes is played on
// two trees, one rendering and one deferring, and every value read, every callback and the final
// trees must be identical to the bit.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/node_pool.h"
#include "engine/tween/property_tween.h"
#include "engine/tween/tween_runner.h"
#include "tests/engine/tween/frame_clock.h"

namespace sf {
namespace {

// The %a format keeps every bit, so two strings match only when the floats do, down to the sign of
// zero. Rounded decimals could hide a difference in the last bit.
std::string Bits(Vec3 v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%a %a %a)", v.x, v.y, v.z);
  return text;
}

std::string Bits(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

// The reads matter as much as the text: in the deferring scene they make a tween deliver the step
// it owes. A leaf's world position also depends on its group, so a step owed to the group shows up
// here too.
std::string Describe(const Node& node) {
  return node.name() + " at " + Bits(node.position()) + " world " + Bits(node.worldPosition()) +
         " scale " + Bits(node.scale()) + " turned " + Bits(node.rotation()) + " opacity " +
         Bits(node.opacity());
}

constexpr Ease kEases[] = {Ease::Linear, Ease::InSine, Ease::OutQuad, Ease::OutBack, Ease::InExpo};

// One tree and its runner, driven by a seeded script; everything observable goes into `log`.
class ScriptedScene {
 public:
  // Stores each group followed by its three leaves, so nodes_ has 12 entries with the groups at 0,
  // 4 and 8; Recycle counts on this layout. Deferring is set before the first tween is made.
  ScriptedScene(bool defer, std::uint64_t seed) : random_(seed) {
    runner_.SetDeferWrites(defer);
    auto leaf = std::make_unique<Node>("leaf");
    leaf->SetPosition({1.0f, 2.0f, 0.0f});
    pool_.AddTemplate("leaf", std::move(leaf));
    for (int i = 0; i < 3; ++i) {
      Node& group = root_.CreateChild("group" + std::to_string(i));
      nodes_.push_back(&group);
      for (int j = 0; j < 3; ++j) {
        Node& leafNode = group.AddChild(pool_.Acquire("leaf"));
        leafNode.SetName("leaf" + std::to_string(i) + std::to_string(j));
        nodes_.push_back(&leafNode);
      }
    }
  }

  std::vector<std::string> Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      PlayFrame();
      clock_.Step();
    }
    for (const Node* node : nodes_) log_.push_back(Describe(*node));
    return log_;
  }

 private:
  // Range has to exclude its upper bound for integers: nodes_ has 12 entries, so the last index is
  // 11. The draw from kEases relies on the same rule.
  Node& AnyNode() { return *nodes_[static_cast<std::size_t>(random_.Range(0, 12))]; }
  Vec3 AnyPoint() { return {random_.Range(-5.0f, 5.0f), random_.Range(-5.0f, 5.0f), 0.0f}; }
  // Gives 0 to 0.4 s plus 0, 1 or 2 times 0.0167 s, slightly more than a 1/60 s frame, so that
  // many tweens end inside a frame. A duration of 0 can come up too.
  double AnySeconds() { return random_.Range(0, 5) * 0.1 + random_.Range(0, 3) * 0.0167; }

  TweenHandle StartTween(Node& node) {
    const NodeRef ref = node.Ref();
    switch (random_.Range(0, 7)) {
      case 0:
        return runner_.Move(ref, AnyPoint(), AnySeconds());
      case 1:
        return runner_.Move(ref, AnyPoint(), AnySeconds(), Space::World);
      case 2:
        return runner_.MovePath(ref, {AnyPoint(), AnyPoint()}, AnySeconds(),
                                random_.Range(0, 2) == 0 ? PathType::Linear : PathType::CatmullRom);
      case 3:
        return runner_.Scale(ref, random_.Range(0.0f, 2.0f), AnySeconds());
      case 4:
        return runner_.Rotate(ref, random_.Range(-90.0f, 90.0f), AnySeconds());
      case 5:
        return runner_.Fade(ref, random_.Range(0.0f, 1.0f), AnySeconds());
      default:
        return runner_.MovePath(ref, {AnyPoint()}, AnySeconds(), PathType::Linear, Space::World);
    }
  }

  void SetOptions(const TweenHandle& tween, const std::string& name) {
    tween.SetEase(kEases[random_.Range(0, 5)]);
    if (random_.Range(0, 3) == 0) tween.SetDelay(AnySeconds());
    if (random_.Range(0, 4) == 0) {
      const int loops = random_.Range(0, 3) == 0 ? -1 : random_.Range(2, 4);
      tween.SetLoops(loops, random_.Range(0, 2) == 0 ? LoopType::Yoyo : LoopType::Restart);
    }
    if (random_.Range(0, 4) == 0) tween.SetRelative();
    tween.OnComplete([this, name] { Note(name + " done"); });
  }

  // Tweens and sequences share one counter, which keeps the names in the log distinct. Steps are
  // numbered downwards: of three, the first one added is step3.
  void StartSequence() {
    const std::string name = "seq" + std::to_string(started_++);
    SequenceHandle sequence = runner_.CreateSequence();
    for (int step = random_.Range(1, 4); step > 0; --step) {
      TweenHandle child = StartTween(AnyNode());
      SetOptions(child, name + " step" + std::to_string(step));
      // Must come after SetOptions, whose loop count it replaces; Append throws on an endless
      // child.
      child.SetLoops(1);  // a step of a sequence cannot loop forever
      if (random_.Range(0, 2) == 0) {
        sequence.Append(child);
      } else {
        sequence.Join(child);
      }
      sequence.AppendCallback([this, name] { Note(name + " callback"); });
    }
    if (random_.Range(0, 3) == 0) sequence.SetLoops(2, LoopType::Yoyo);
    sequence.OnComplete([this, name] { Note(name + " done"); });
    handles_.push_back(sequence);
  }

  // A leaf goes back to the pool (its refs end, its tweens stop) and comes out again, or is
  // destroyed and replaced by another.
  void Recycle(bool destroy) {
    // Skips the groups: group 2 with leaf 1 gives 2 * 4 + 1 + 1 = 10, while 0, 4 and 8 cannot come
    // out.
    const std::size_t index = static_cast<std::size_t>(random_.Range(0, 3)) * 4 + 1 +
                              static_cast<std::size_t>(random_.Range(0, 3));
    Node& leaf = *nodes_[index];
    Node& group = *leaf.parent();
    const std::string name = leaf.name();
    if (destroy) {
      leaf.Destroy();
    } else {
      pool_.Release("leaf", leaf.Detach());
    }
    Node& back = group.AddChild(pool_.Acquire("leaf"));
    back.SetName(name);
    // Without this update AnyNode() could return a node that has been destroyed.
    nodes_[index] = &back;
  }

  // The script depends on random_ and the size of handles_, not on values read from the tree. Two
  // scenes with the same seed therefore make the same calls in the same order; a draw made in one
  // mode alone would break the comparison.
  void PlayFrame() {
    if (random_.Range(0, 3) == 0) {
      const std::string name = "tween" + std::to_string(started_++);
      TweenHandle tween = StartTween(AnyNode());
      SetOptions(tween, name);
      handles_.push_back(tween);
    }
    if (random_.Range(0, 20) == 0) StartSequence();
    if (random_.Range(0, 8) == 0 && !handles_.empty()) {
      handles_[static_cast<std::size_t>(random_.Range(0, static_cast<int>(handles_.size())))].Kill(
          random_.Range(0, 2) == 0);
    }
    if (random_.Range(0, 30) == 0) runner_.KillTweensOf(AnyNode(), random_.Range(0, 2) == 0);
    if (random_.Range(0, 3) == 0) Note(Describe(AnyNode()));
    if (random_.Range(0, 15) == 0) AnyNode().SetPosition(AnyPoint());
    if (random_.Range(0, 25) == 0) Recycle(random_.Range(0, 2) == 0);
  }

  void Note(const std::string& what) {
    log_.push_back("frame " + std::to_string(clock_.frame()) + ": " + what);
  }

  Random random_;
  NodePool pool_;
  Node root_{"root"};
  std::vector<Node*> nodes_;
  // Declared after pool_ and root_, so it is destroyed before them, while the tree its tweens
  // refer to still exists.
  TweenRunner runner_;
  testing_support::FrameClock clock_{runner_};
  std::vector<TweenHandle> handles_;
  std::vector<std::string> log_;
  int started_ = 0;
};

TEST(DeferredWrites, ARandomScriptReadsTheSameWhetherTweensRenderEveryStepOrOweIt) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<std::string> rendered = ScriptedScene(false, seed).Play(900);
    const std::vector<std::string> deferred = ScriptedScene(true, seed).Play(900);
    ASSERT_EQ(rendered.size(), deferred.size());
    for (std::size_t i = 0; i < rendered.size(); ++i) ASSERT_EQ(rendered[i], deferred[i]) << i;
  }
}

// A tween of one node's opacity that counts its renders.
class CountedFade final : public Tween {
 public:
  CountedFade(Node& node, Ticks duration) : Tween(duration, Ease::Linear) { SetLink(node.Ref()); }
  int renders = 0;

 private:
  // Works from loopTime alone, not from the previous render, so skipped steps lose nothing: at 50
  // of 100 ticks the opacity is 1 - 0.5 whether or not ticks 10 to 40 were rendered.
  void Render(Ticks loopTime) override {
    ++renders;
    LinkedNode()->SetOpacity(1.0f - static_cast<float>(EasedFraction(loopTime)));
  }
  bool CanDeferWrites() const override { return true; }
};

TEST(DeferredWrites, AStepIsRenderedOnlyWhenTheNodeIsReadOrTheTweenEnds) {
  Node node;
  CountedFade fade(node, 100);
  fade.DeferWrites();
  for (Ticks t = 10; t <= 50; t += 10) fade.Goto(t);
  EXPECT_EQ(fade.renders, 0);
  // The getter triggers the one render that is owed, for tick 50. The four earlier steps are
  // superseded, hence one render and not five.
  EXPECT_FLOAT_EQ(node.opacity(), 0.5f);
  EXPECT_EQ(fade.renders, 1);
  EXPECT_FLOAT_EQ(node.opacity(), 0.5f);  // nothing owed any more
  EXPECT_EQ(fade.renders, 1);

  fade.Goto(70);
  node.SetScale({2.0f, 2.0f, 2.0f});  // a write settles what is owed too
  EXPECT_EQ(fade.renders, 2);
  fade.Goto(100);  // the end renders at once
  EXPECT_EQ(fade.renders, 3);
  EXPECT_TRUE(fade.IsComplete());
  EXPECT_FLOAT_EQ(node.opacity(), 0.0f);
}

TEST(DeferredWrites, AKilledOrDestroyedTweenLeavesItsNodeAtItsLastStep) {
  Node node;
  {
    CountedFade fade(node, 100);
    fade.DeferWrites();
    // Killing without completing settles this step, giving 1 - 0.25 = 0.75. The Goto(75) after the
    // kill must have no effect, or the opacity would read 0.25.
    fade.Goto(25);
    fade.Kill(false);
    EXPECT_EQ(fade.renders, 1);
    fade.Goto(75);
  }
  EXPECT_FLOAT_EQ(node.opacity(), 0.75f);

  {
    // Nothing reads the node inside this block, so the runner's destruction has to settle the
    // step. The fade starts from the 0.75 left above and is half way to 0.25 after 0.5 s, at 0.5;
    // the frame of Advance(0) only brings the tween in.
    TweenRunner runner;
    runner.SetDeferWrites(true);
    runner.Fade(node.Ref(), 0.25f, 1.0).SetEase(Ease::Linear);
    runner.Advance(0);
    runner.Advance(SecondsToTicks(0.5));
  }
  EXPECT_FLOAT_EQ(node.opacity(), 0.5f);

  CountedFade fade(node, 100);
  fade.DeferWrites();
  fade.Goto(50);
  { const std::unique_ptr<Node> copy = node.Clone(); }
  EXPECT_EQ(fade.renders, 1);  // copying reads the node
}

}  // namespace
}  // namespace sf
