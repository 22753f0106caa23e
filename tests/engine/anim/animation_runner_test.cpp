/*
 * Checks how the runner owns and advances players: Attach creates one for a node, Advance moves
 * those it holds, and a player leaves when it is replaced or its node is gone. The handles kept by
 * the tests outlive that removal, which lets them read the time of a player that is no longer
 * advanced.
 */
#include "engine/anim/animation_runner.h"

#include <gtest/gtest.h>

#include <memory>

namespace sf {
namespace {

std::shared_ptr<const AnimationData> BoxData() {
  return std::make_shared<const AnimationData>(
      AnimationData::Parse("box", R"({"animations": {"doudong": 0.5, "static": 1.0}})"));
}

TEST(AnimationRunner, AdvancesItsPlayersAndKeepsOnePerNode) {
  Node root;
  Node& box = root.CreateChild("box");
  AnimationRunner runner;
  const auto first = runner.Attach(box, BoxData());
  first->SetAnimation(0, "doudong", true);
  runner.Advance(0);
  runner.Advance(SecondsToTicks(0.1));
  EXPECT_EQ(first->TrackTime(0), SecondsToTicks(0.1));
  EXPECT_EQ(runner.PlayerOf(box), first);

  const auto second = runner.Attach(box, BoxData());
  EXPECT_EQ(runner.playerCount(), 1u);
  EXPECT_EQ(runner.PlayerOf(box), second);
  runner.Advance(SecondsToTicks(0.1));
  EXPECT_EQ(first->TrackTime(0), SecondsToTicks(0.1));  // replaced: no longer advanced
}

TEST(AnimationRunner, DropsPlayersWhoseNodeIsGone) {
  Node root;
  Node& box = root.CreateChild("box");
  AnimationRunner runner;
  const auto player = runner.Attach(box, BoxData());
  player->SetAnimation(0, "static", false);
  // The handle does not keep the player in the runner: the next Advance removes it.
  box.Destroy();
  runner.Advance(SecondsToTicks(0.1));
  EXPECT_EQ(runner.playerCount(), 0u);
  EXPECT_EQ(player->TrackTime(0), 0);
}

TEST(AnimationRunner, APlayerAttachedByAListenerStartsInTheNextFrame) {
  Node root;
  Node& box = root.CreateChild("box");
  Node& glow = root.CreateChild("glow");
  AnimationRunner runner;
  const auto player = runner.Attach(box, BoxData());
  std::shared_ptr<AnimationPlayer> late;
  // The listener attaches to the runner while that runner is in the middle of Advance, so its
  // collection of players must allow growth during the walk.
  player->SetOnComplete([&](int, const std::string&) {
    late = runner.Attach(glow, BoxData());
    late->SetAnimation(0, "static", true);
  });
  player->SetAnimation(0, "doudong", false);
  // Ends the frame in which "doudong" was set, so the 0.5 s that follow count in full and complete
  // it.
  runner.EndFrame();
  runner.Advance(SecondsToTicks(0.5));
  ASSERT_TRUE(late);
  EXPECT_EQ(late->TrackTime(0), 0);
  runner.Advance(SecondsToTicks(0.1));
  EXPECT_EQ(late->TrackTime(0), SecondsToTicks(0.1));
}

}  // namespace
}  // namespace sf
