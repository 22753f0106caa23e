/*
 * Drives a player by hand and checks its track times, its events and what it writes to the node's
 * sprite. Time passes only through Advance, and an animation set during a frame starts to move
 * with the following one. The fixture therefore begins with a step of zero length, and Steps(1 +
 * n) stands for n frames of playing time. Tests that need exact ticks call Advance directly
 * instead of stepping frames.
 */
#include "engine/anim/animation_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/data_error.h"
#include "engine/scene/node.h"

namespace sf {
namespace {

// At 60 frames a second the lengths are whole frames: "idle" takes 60, "up" 30, "st" 15 and "win"
// 48. "pose" has no length and covers the zero case.
std::shared_ptr<const AnimationData> CatData() {
  return std::make_shared<const AnimationData>(AnimationData::Parse(
      "cat",
      R"({"animations": {"idle": 1.0, "up": 0.5, "st": 0.25, "win": 0.8, "pose": 0},
          "skins": ["default", "red"]})"));
}

// Drives the player in 1/60 s frames and records its events as "complete 0 up" / "end 0 up".
class AnimationPlayerTest : public testing::Test {
 protected:
  AnimationPlayerTest() {
    player.SetOnComplete([this](int track, const std::string& name) {
      events.push_back("complete " + std::to_string(track) + " " + name);
    });
    player.SetOnEnd([this](int track, const std::string& name) {
      events.push_back("end " + std::to_string(track) + " " + name);
    });
  }

  // Finishes the current frame (the player advances by its delta) and begins the next.
  void Step() {
    // TimeAtFrame differences keep the total exact, so after step k + 1 the player has advanced by
    // TimeAtFrame(k) in all.
    player.Advance(frame == 0 ? 0 : TimeAtFrame(frame) - TimeAtFrame(frame - 1));
    player.EndFrame();
    ++frame;
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) Step();
  }

  Node node{"figure"};
  AnimationPlayer player{node.Ref(), CatData()};
  std::vector<std::string> events;
  std::int64_t frame = 0;
};

TEST_F(AnimationPlayerTest, APlayedAnimationCompletesOnceAndHoldsItsEnd) {
  player.SetAnimation(0, "up", false);
  EXPECT_EQ(node.sprite()->key, "cat/up");
  Steps(16);  // frames 0..15: 0.25 s
  EXPECT_DOUBLE_EQ(player.NormalizedTime(0), 0.5);
  EXPECT_FLOAT_EQ(node.sprite()->phase, 0.5f);
  EXPECT_FALSE(player.IsComplete(0));
  Steps(15);  // to frame 30: 0.5 s
  EXPECT_EQ(events, (std::vector<std::string>{"complete 0 up"}));
  EXPECT_TRUE(player.IsComplete(0));
  // Another half second past the end must add no second completion; the entry stays current with
  // its time held at 1.0.
  Steps(30);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(player.CurrentAnimation(0), "up");
  EXPECT_DOUBLE_EQ(player.NormalizedTime(0), 1.0);
}

TEST_F(AnimationPlayerTest, ALoopingAnimationCompletesEveryLoopAndNeverEnds) {
  player.SetAnimation(0, "st", true);
  // Sixty frames hold four loops of 15 frames. The last completion falls exactly on the frame's
  // end, so the normalized time has wrapped to 0 and does not stand at 1.
  Steps(1 + 60);  // one second: four loops of 0.25 s
  EXPECT_EQ(events, (std::vector<std::string>(4, "complete 0 st")));
  EXPECT_DOUBLE_EQ(player.NormalizedTime(0), 0.0);
  Steps(5);
  EXPECT_NEAR(player.NormalizedTime(0), 5.0 / 15.0, 1e-4);
  EXPECT_FALSE(player.IsComplete(0));
}

TEST_F(AnimationPlayerTest, AQueuedAnimationTakesOverAtTheEndWithTheRestOfTheFrame) {
  // "up" then "st" in a loop: the follow-on starts at exactly 0.5 s, in the middle of a frame.
  player.SetAnimation(0, "up", false);
  player.AddAnimation(0, "st", true);
  EXPECT_EQ(player.QueuedCount(0), 1u);
  Steps(1 + 31);  // to frame 31: 0.5167 s
  EXPECT_EQ(player.CurrentAnimation(0), "st");
  // Time left over after the takeover is passed on, not lost: 31 frames are 0.5167 s, "up" uses
  // 0.5 s of it and "st" has already played the remaining 0.0167 s.
  EXPECT_EQ(player.TrackTime(0), TimeAtFrame(31) - SecondsToTicks(0.5));
  EXPECT_EQ(node.sprite()->key, "cat/st");
  EXPECT_EQ(events, (std::vector<std::string>{"complete 0 up", "end 0 up"}));
  EXPECT_FALSE(player.IsComplete(0));
}

struct QueueCase {
  const char* name;
  bool firstLoops;
  double delay;
  Ticks takeover;  // on the clock of the first entry ("idle", 1 s)
};

// A delay of zero or less counts from the end of the entry before, or of its first loop: 1.0 -
// 0.25 gives 0.75 s. A positive delay counts from that entry's start, so 0.4 takes over at 0.4 s
// even though "idle" loops and has not finished a loop.
TEST_F(AnimationPlayerTest, QueueDelaysCountFromTheEndOrFromTheStartOfTheEntryBefore) {
  const QueueCase cases[] = {
      {"at the end", false, 0.0, SecondsToTicks(1.0)},
      {"after the first loop", true, 0.0, SecondsToTicks(1.0)},
      {"before the end", false, -0.25, SecondsToTicks(0.75)},
      {"after the start", true, 0.4, SecondsToTicks(0.4)},
  };
  for (const QueueCase& c : cases) {
    SCOPED_TRACE(c.name);
    Node figure;
    AnimationPlayer p(figure.Ref(), CatData());
    p.SetAnimation(0, "idle", c.firstLoops);
    p.AddAnimation(0, "win", false, c.delay);
    p.Advance(0);  // the frame it was set in
    // Stops one tick short of the takeover, so the single tick that follows pins the moment
    // exactly.
    p.Advance(c.takeover - 1);
    EXPECT_EQ(p.CurrentAnimation(0), "idle");
    p.Advance(1);
    EXPECT_EQ(p.CurrentAnimation(0), "win");
    EXPECT_EQ(p.TrackTime(0), 0);
  }
}

TEST_F(AnimationPlayerTest, AQueueOfShortEntriesIsWalkedWithinOneLongFrame) {
  player.SetAnimation(0, "st", false);
  player.AddAnimation(0, "st", false);
  player.AddAnimation(0, "pose", false);
  player.AddAnimation(0, "up", false);
  player.Advance(0);
  // The 0.6 s are spent in order: 0.25 for each "st", nothing for "pose", which leaves 0.1 s for
  // "up". Each entry reports its completion and end before the next one starts.
  player.Advance(SecondsToTicks(0.6));
  EXPECT_EQ(player.CurrentAnimation(0), "up");
  EXPECT_EQ(player.TrackTime(0), SecondsToTicks(0.1));
  EXPECT_EQ(events, (std::vector<std::string>{"complete 0 st", "end 0 st", "complete 0 st",
                                              "end 0 st", "complete 0 pose", "end 0 pose"}));
}

TEST_F(AnimationPlayerTest, AddingToAnEmptyTrackPlaysAtOnceAfterItsDelay) {
  player.AddAnimation(1, "up", false, 0.1);
  EXPECT_EQ(player.CurrentAnimation(1), "up");
  // A delay on an empty track is kept as negative track time. The entry is current at once, and
  // six frames, 0.1 s, bring it to 0, where the animation begins.
  EXPECT_EQ(player.TrackTime(1), -SecondsToTicks(0.1));
  Steps(1 + 6);
  EXPECT_EQ(player.TrackTime(1), 0);
  EXPECT_DOUBLE_EQ(player.NormalizedTime(1), 0.0);
  Steps(30);
  EXPECT_TRUE(player.IsComplete(1));
}

TEST_F(AnimationPlayerTest, SetAnimationEndsTheCurrentEntryAndDropsTheQueue) {
  player.SetAnimation(0, "idle", true);
  player.AddAnimation(0, "win", false);
  Steps(3);
  player.SetAnimation(0, "up", false);
  // The queued "win" never started, so dropping it raises no event; only the current entry reports
  // an end.
  EXPECT_EQ(events, (std::vector<std::string>{"end 0 idle"}));
  EXPECT_EQ(player.QueuedCount(0), 0u);
  EXPECT_EQ(player.TrackTime(0), 0);
  player.ClearTrack(0);
  EXPECT_EQ(events.back(), "end 0 up");
  // A track with nothing on it counts as complete, so waiting for completion does not hang after a
  // clear.
  EXPECT_TRUE(player.IsComplete(0));
  EXPECT_EQ(player.CurrentAnimation(0), "");
}

// "win" is 48 frames long, so the listener runs inside the 49th step and replaces the entry that
// is just completing. The player must cope with this during its own Advance: "win" still gets its
// end event, after the completion, and "idle" stays at 0 until the next step.
TEST_F(AnimationPlayerTest, ListenersMayChangeThePlayerAndTheChangeMovesFromTheNextFrame) {
  player.SetOnComplete([this](int track, const std::string& name) {
    events.push_back("complete " + name);
    if (name == "win") player.SetAnimation(track, "idle", true);
  });
  player.SetAnimation(0, "win", false);
  Steps(1 + 48);  // 0.8 s: "win" completes in frame 48
  EXPECT_EQ(player.CurrentAnimation(0), "idle");
  EXPECT_EQ(player.TrackTime(0), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"complete win", "end 0 win"}));
  Step();
  EXPECT_EQ(player.TrackTime(0), TimeAtFrame(49) - TimeAtFrame(48));
}

TEST_F(AnimationPlayerTest, AnAnimationSetBeforeTheFramesAdvanceWaitsForTheNextOne) {
  Steps(5);
  player.SetAnimation(0, "idle", true);  // like a task running before this frame's advance
  Step();
  EXPECT_EQ(player.TrackTime(0), 0);
  Step();
  EXPECT_EQ(player.TrackTime(0), TimeAtFrame(6) - TimeAtFrame(5));
}

// The names are checked before anything is touched: "idle" keeps playing and not even an end event
// is raised. A wrong track number is a different error, std::out_of_range, with kTrackCount itself
// the first invalid one.
TEST_F(AnimationPlayerTest, UnknownNamesAreAssetErrorsThatChangeNothing) {
  player.SetAnimation(0, "idle", true);
  EXPECT_THROW(player.SetAnimation(0, "run", true), DataError);
  EXPECT_THROW(player.AddAnimation(0, "run", true), DataError);
  EXPECT_THROW(player.SetSkin("blue"), DataError);
  EXPECT_THROW(player.SetAnimation(AnimationPlayer::kTrackCount, "idle", true), std::out_of_range);
  EXPECT_THROW(player.ClearTrack(-1), std::out_of_range);
  EXPECT_EQ(player.CurrentAnimation(0), "idle");
  EXPECT_EQ(player.QueuedCount(0), 0u);
  EXPECT_EQ(player.skin(), "default");
  EXPECT_TRUE(events.empty());
}

TEST_F(AnimationPlayerTest, TheNodeShowsTheHighestTrackAndTheSkin) {
  player.SetAnimation(0, "idle", true);
  player.SetAnimation(2, "win", false);
  EXPECT_EQ(node.sprite()->key, "cat/win");
  // The default skin is written as an empty variant, also when it is set by name later; another
  // skin is written as its own name.
  EXPECT_EQ(node.sprite()->variant, "");
  player.SetSkin("red");
  EXPECT_EQ(node.sprite()->variant, "red");
  EXPECT_EQ(player.skin(), "red");
  player.ClearTrack(2);
  Step();
  EXPECT_EQ(node.sprite()->key, "cat/idle");
  player.SetSkin("default");
  EXPECT_EQ(node.sprite()->variant, "");
}

// A loop of zero length would complete endlessly within one frame, so it is treated as finished
// after one completion, with a normalized time of 1.0.
TEST_F(AnimationPlayerTest, AStillPoseCompletesOnceEvenWhenLooping) {
  player.SetAnimation(0, "pose", true);
  Steps(10);
  EXPECT_EQ(events, (std::vector<std::string>{"complete 0 pose"}));
  EXPECT_DOUBLE_EQ(player.NormalizedTime(0), 1.0);
}

TEST_F(AnimationPlayerTest, GoesOnSafelyWhenItsNodeIsGone) {
  auto owner = std::make_unique<Node>("owner");
  AnimationPlayer p(owner->Ref(), CatData());
  p.SetAnimation(0, "up", false);
  // The player holds only a reference that does not keep the node alive. Its time still runs to
  // completion, and node() turns false.
  owner.reset();
  p.Advance(0);
  p.Advance(SecondsToTicks(1.0));
  EXPECT_TRUE(p.IsComplete(0));
  EXPECT_FALSE(p.node());
}

}  // namespace
}  // namespace sf
