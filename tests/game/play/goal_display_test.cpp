// The goal display: the goal count and the win it makes, the star bar, the advert colour bomb
// and the refill supply of goal pieces.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/data_error.h"
#include "game/level/level_manager.h"
#include "game/level/run_state.h"
#include "game/match/obj_generation.h"
#include "game/match/pool_manager.h"
#include "game/play/fly_generation.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"
#include "tests/game/play/level_play.h"
#include "tests/game/play/play_levels.h"

namespace sweetfall::testing {
namespace {

// These tests change the goal, score or move count of an opened level by hand, then trigger the
// one step under test and read what the display did with it. Goal returns a reference to the live
// target, so writing its value changes the running level without playing any moves. Landed icons
// lower that value and can end the level, the score feeds the star bar, and two goal types put
// further pieces into the pool's key queue. Some effects show at once, while others need frames to
// be stepped first.
LevelObject& Goal(LevelPlay& play) { return play.ui().currentTarget(); }

TEST(GoalDisplayTest, TwoIconsLandingInOneFrameOnTheLastGoalWinOnce) {
  LevelPlay play(SwapLevel());
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
  Goal(play).value = 1;
  play.flights().NewFlyObj(LevelsType::_2, {0.0f, 0.0f, 0.0f}, "");
  play.flights().NewFlyObj(LevelsType::_2, {0.0f, 0.0f, 0.0f}, "");
  // Each start reserves one of the ten goal pieces, so two icons leave 8. Setting the value to 1
  // above does not touch this separate count.
  EXPECT_EQ(play.ui().currentCountLs, 8);
  ASSERT_TRUE(play.StepUntil([&] { return play.flights().flyingCount() == 0; }));
  // Both icons start together from the same point and so land together. The value goes 1, 0, -1
  // without being held at zero, and the second landing must not win again.
  EXPECT_EQ(Goal(play).value, -1);
  EXPECT_TRUE(play.ui().isWin);
  EXPECT_EQ(play.flow().Count("GameWin"), 1);
  EXPECT_EQ(play.run().gameEndState, GameEndState::Win);
}

TEST(GoalDisplayTest, TheStarBarPlaysEveryMasteryScoreReachedInOrder) {
  LevelPlay play(SwapLevel());  // mastery scores 1000, 2000, 3000
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
  play.app().TakeSounds();
  // Each call empties the sound record, so every check sees only the stars played since the
  // previous one. The rfind test at position 0 keeps clips that begin with the prefix.
  const auto starSounds = [&play] {
    std::vector<std::string> stars;
    for (const std::string& clip : play.app().TakeSounds()) {
      if (clip.rfind("ui_star_", 0) == 0) stars.push_back(clip);
    }
    return stars;
  };
  DataManager& data = play.scene().state().dataManager;

  // One jump to 2500 passes both 1000 and 2000, so two stars play in order. The next 100 points
  // make 2600 and pass nothing.
  play.ui().AddScore(2500);
  EXPECT_EQ(starSounds(), (std::vector<std::string>{"ui_star_1", "ui_star_2"}));
  EXPECT_EQ(data.star, 2);
  play.ui().AddScore(100);
  EXPECT_TRUE(starSounds().empty());
  // Points the board adds straight to the score reach the bar within the frame.
  data.score += 400;
  play.Step();
  EXPECT_EQ(starSounds(), (std::vector<std::string>{"ui_star_3"}));
  EXPECT_EQ(data.star, 3);
}

TEST(GoalDisplayTest, ALevelWhoseThirdMasteryScoreIsZeroIsADataError) {
  LevelPlay play(SwapLevel());
  LevelSource::Json json = SwapLevel().ToJson();
  json["score3"] = 0;
  // The altered level is written before the attempt starts, and only StartAttempt stands inside
  // the throw check, so the error has to surface there.
  play.app().data().WriteLevel(1, json.dump());
  EXPECT_THROW(play.StartAttempt(), sf::DataError);
}

TEST(GoalDisplayTest, TheAdvertColourBombIsOfferedWhenAMoveLeavesExactlyTenMoves) {
  struct Case {
    int movesBefore;
    int goalsLeft;
    bool offered;
  };
  // ObjWait uses up one move: 11 becomes 10 and gets the offer, while 12 becomes 11 and 10 becomes
  // 9. The last case also reaches ten moves, but with a single goal left there is no offer.
  const Case cases[] = {{11, 10, true}, {12, 10, false}, {10, 10, false}, {11, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.movesBefore);
    SCOPED_TRACE(c.goalsLeft);
    LevelPlay play(SwapLevel());
    play.StartAttempt();
    ASSERT_TRUE(play.Open());
    play.scene().state().dataManager.SetMoveStep(c.movesBefore);
    Goal(play).value = c.goalsLeft;
    play.controller().ObjWait();
    EXPECT_EQ(play.ui().adFreeCSkillShown(), c.offered);
  }
}

TEST(GoalDisplayTest, TheWatchedAdvertTurnsACandyIntoAColourBomb) {
  LevelPlay play(SwapLevel());
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
  play.ui().ClickAdFreeC_Skill();
  EXPECT_EQ(play.flow().Count("RewardVideo(AdFreeC_Skill)"), 1);
  // The reward is called directly, in place of a finished advert; the click above is only checked
  // for requesting the video.
  play.ui().AdFreeC_SkillReward();
  int bombs = 0;
  const ObjGeneration& generation = play.scene().objGeneration();
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      bombs += generation.GetObj(row, col)->data.skillType == SkillType::C_SKILL ? 1 : 0;
    }
  }
  EXPECT_EQ(bombs, 1);
}

TEST(GoalDisplayTest, GoalTypeFourQueuesAnotherHWhileTheBoardHoldsTooFew) {
  struct Case {
    int valueBeforeLanding;
    int queued;
  };
  // The board holds one "H"; after a landing the goal needs value - 1 more.
  for (const Case c : {Case{3, 1}, Case{2, 0}}) {
    SCOPED_TRACE(c.valueBeforeLanding);
    LevelSource level = PieceLevel({"H A B C", "B C A B", "A A B A", "B C C A"});
    level.type = 4;
    LevelPlay play(level);
    play.StartAttempt();
    ASSERT_TRUE(play.Open());
    Goal(play).value = c.valueBeforeLanding;
    play.ui().RefreshTargetNumber_FlyEnd();
    play.Step(6);
    const auto& keys = play.scene().objGeneration().poolManager().objPoolKeyStr();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "H"), c.queued);
  }
}

TEST(GoalDisplayTest, GoalTypeSevenQueuesFishUntilTheMissingOnesWillCome) {
  LevelSource level = SwapLevel();
  level.type = 7;
  level.targets = LevelSource::Json::array({LevelSource::Json{{"goal", 5}}});
  LevelPlay play(level);
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
  PoolManager& pool = play.scene().objGeneration().poolManager();
  // Remembers the queue length so that only keys added by YUBuild are examined.
  const std::size_t before = pool.objPoolKeyStr().size();

  play.ui().YUBuild();
  EXPECT_TRUE(play.app().logLines().Contains("YU还差 生成 5"));
  std::vector<std::string> keys(pool.objPoolKeyStr().begin() + static_cast<long>(before),
                                pool.objPoolKeyStr().end());
  ASSERT_FALSE(keys.empty());
  // Plain string order decides which keys count towards the goal: "YU4" and whatever sorts after
  // it. Other queued keys may lie in between.
  const auto counts = [](const std::string& key) { return key >= "YU4"; };
  EXPECT_EQ(std::count_if(keys.begin(), keys.end(), counts), 5);
  // The last key must be a counting one, which shows that queueing stops as soon as the fifth is
  // in.
  EXPECT_TRUE(counts(keys.back()));

  // Fish already queued: nothing more.
  play.ui().YUBuild();
  EXPECT_EQ(pool.objPoolKeyStr().size(), before + keys.size());
}

}  // namespace
}  // namespace sweetfall::testing
