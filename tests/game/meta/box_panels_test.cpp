// The reward boxes: the weighted draw, opening a full box (its reveal, the grant, the counter
// reset, the claim and the advert's second opening), the progress views and the key event's
// countdown.

#include "game/meta/box_panels.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "game/data/data_star_box.h"
#include "game/meta/level_scene_ui.h"
#include "game/meta/map_scene.h"
#include "game/meta/play_panel.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

// Position 1 has the weights 3, 1 and 0, so Coins should win 3 of 4 draws. Positions 2 and 3 have
// one row each, which makes their result certain and lets the test check them on every draw.
constexpr std::string_view kTable =
    "Test box\n"
    "Key|Pos|Name|Reward|Number|Weight\n"
    "A|1|Coins|0|100|3\n"
    "B|1|Hammer|1|1|1\n"
    "N|1|Never|2|1|0\n"
    "C|2|Lives|7|1|1\n"
    "D|3|Bomb|6|2|1";

// The seed is fixed, so the counts are the same on every run. For 4000 draws at 0.75 the standard
// deviation is about 0.007, which leaves the tolerance of 0.03 more than four times as wide.
TEST(BoxRewardsTest, EachPositionDrawsOneRowByWeightTheSameForTheSameSeed) {
  sf::Log log;
  const DataStarBox table(kTable, "test", log);
  std::map<std::string, int> firsts;
  sf::Random random(5);
  for (int i = 0; i < 4000; ++i) {
    const std::array<BoxReward, 3> drawn = DrawBoxRewards(table, random);
    ++firsts[drawn[0].name];
    EXPECT_EQ(drawn[1].name, "Lives");
    EXPECT_EQ(drawn[2].reward, 6);
    EXPECT_EQ(drawn[2].number, 2);
  }
  EXPECT_EQ(firsts.count("Never"), 0u) << "a weight of 0 never wins";
  EXPECT_NEAR(firsts["Coins"] / 4000.0, 0.75, 0.03);

  // The two generators stay in step only if every draw takes the same amount of randomness from
  // both, hence twenty rounds instead of one.
  sf::Random first(9), second(9);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(DrawBoxRewards(table, first)[0].name, DrawBoxRewards(table, second)[0].name);
  }
}

TEST(BoxRewardsTest, APositionWithoutRowsIsADataError) {
  sf::Log log;
  // The table is built outside EXPECT_THROW: loading accepts the missing positions 2 and 3, and
  // the error comes from the draw.
  const DataStarBox table("Test box\nKey|Pos|Name|Reward|Number|Weight\nA|1|Coins|0|1|1", "test",
                          log);
  sf::Random random(1);
  EXPECT_THROW(DrawBoxRewards(table, random), sf::DataError);
}

// Hours are neither padded nor turned into days: 259200 / 3600 gives 72, and 61 seconds give 0
// hours, 01 minute and 01 second. From zero downwards the text is empty.
TEST(KeyBoxTimeTest, TheTimeLeftShowsWholeHoursThenMinutesAndSeconds) {
  EXPECT_EQ(KeyBoxPanel::TimeLeftText(259200), "72:00:00");
  EXPECT_EQ(KeyBoxPanel::TimeLeftText(5400), "1:30:00");
  EXPECT_EQ(KeyBoxPanel::TimeLeftText(61), "0:01:01");
  EXPECT_EQ(KeyBoxPanel::TimeLeftText(0), "");
  EXPECT_EQ(KeyBoxPanel::TimeLeftText(-5), "");
}

class BoxPanelsTest : public MetaTest {
 protected:
  // The levels must be in place before the map starts, so the scene is an optional filled here.
  BoxPanelsTest() {
    ShipLevels(40);
    map_.emplace(app());
    map_->Start();
  }
  // A node that does not exist counts as inactive, so a false result does not prove that the path
  // is right. The panel itself must exist.
  bool Active(std::string_view panel, std::string_view path) {
    const sf::Node* node = app().ui().GetUI(panel)->node().Find(path);
    return node != nullptr && node->activeInHierarchy();
  }
  // Each revealed reward is one child of the Rewards node, so the child count tells how far the
  // reveal has come.
  int Revealed(std::string_view panel) {
    return static_cast<int>(app().ui().GetUI(panel)->node().Find("Rect/Rewards")->childCount());
  }
  void Frames(int count) { map_->frames().StepFrames(count); }

  std::optional<MapScene> map_;
};

TEST_F(BoxPanelsTest, AFullStarBoxOpensForThreeRewardsThenTheAdvertOpensItOnceMore) {
  user().DB_QmbStarBoxCount(22);
  Tap(*map_, "UI/StarBox");
  ASSERT_TRUE(Shown(StarBoxPanel::kName));
  EXPECT_TRUE(Active(StarBoxPanel::kName, "Rect/Open/OpenBt"));
  EXPECT_FALSE(Active(StarBoxPanel::kName, "Rect/Progress"));
  // The draw is random and may contain no coins, so the purse can only be checked for not having
  // shrunk.
  const int coins = user().DB_Coin();
  auto& panel = *app().ui().GetUI<StarBoxPanel>();

  TapPanel(StarBoxPanel::kName, "Rect/Open/OpenBt");
  EXPECT_EQ(user().DB_QmbStarBoxCount(), 0) << "stars above 20 are dropped";
  EXPECT_TRUE(panel.isOpenRewardIng);
  panel.Close();
  EXPECT_TRUE(Shown(StarBoxPanel::kName)) << "no closing during the reveal";
  // The checks fall at 60, 150 and 245 frames after the tap: one reward, all three, and the end of
  // the reveal.
  Frames(60);
  EXPECT_EQ(Revealed(StarBoxPanel::kName), 1);
  Frames(90);
  EXPECT_EQ(Revealed(StarBoxPanel::kName), 3);
  EXPECT_GE(user().DB_Coin(), coins) << "granted as the third reveal starts";
  Frames(95);
  EXPECT_FALSE(panel.isOpenRewardIng);
  EXPECT_EQ(panel.openCount, 1);
  ASSERT_TRUE(Active(StarBoxPanel::kName, "Rect/ClaimBt")) << "an advert can be shown";

  TapPanel(StarBoxPanel::kName, "Rect/ClaimBt");
  EXPECT_EQ(Revealed(StarBoxPanel::kName), 0);
  EXPECT_TRUE(Active(StarBoxPanel::kName, "Rect/FreeAdsBt"));
  EXPECT_TRUE(Active(StarBoxPanel::kName, "Rect/CloseBt"));

  TapPanel(StarBoxPanel::kName, "Rect/FreeAdsBt");
  EXPECT_EQ(app().bridge().lastid(), "StarBox");
  // The test plays the end of the advert itself; this callback is what starts the second opening.
  app().bridge().VideoAdCallBack();
  // 300 frames cover a whole reveal, which was over by 245 in the first opening, and the closing
  // after it.
  Frames(300);
  // The second opening asks for no stars: the counter was already 0 and stays there.
  EXPECT_EQ(user().DB_QmbStarBoxCount(), 0);
  EXPECT_FALSE(Shown(StarBoxPanel::kName)) << "the second reveal closes the panel";
  EXPECT_EQ(map_->screen().starBox().countText(), "0/20");
}

TEST_F(BoxPanelsTest, TheStarBoxShowsWhatIsMissingAndCloses) {
  user().DB_QmbStarBoxCount(7);
  Tap(*map_, "UI/StarBox");
  EXPECT_TRUE(Active(StarBoxPanel::kName, "Rect/Progress"));
  // A full box takes 20 stars, so 7 leave 13 missing.
  EXPECT_EQ(PanelText(StarBoxPanel::kName, "Rect/Progress/ProgressText"),
            "Collect 13 stars to open!");
  TapPanel(StarBoxPanel::kName, "Rect/CloseBt");
  StepRunFrames(30);
  EXPECT_FALSE(Shown(StarBoxPanel::kName));
}

TEST_F(BoxPanelsTest, TheLevelBoxTargetRisesByTenUpToTwoHundred) {
  struct Case {
    int passLevel, target, after;
  };
  // The first case reaches its target of 10 and moves it to 20. The second is already at the cap,
  // where opening leaves the target at 200.
  for (const Case c : {Case{10, 10, 20}, Case{200, 200, 200}}) {
    SCOPED_TRACE(c.passLevel);
    user().DB_PassLevel(c.passLevel);
    user().DB_QmbLevelBoxPassNumber(c.target);
    map_->screen().RefreshBox();
    app().ui().OpenUI<LevelBoxPanel>();
    ASSERT_TRUE(Active(LevelBoxPanel::kName, "Rect/Open/OpenBt"));
    TapPanel(LevelBoxPanel::kName, "Rect/Open/OpenBt");
    // The target changes with the tap, before the reveal has run.
    EXPECT_EQ(user().DB_QmbLevelBoxPassNumber(), c.after);
    // The claim button is tapped only after the reveal has had time to finish.
    Frames(260);
    TapPanel(LevelBoxPanel::kName, "Rect/ClaimBt");
    TapPanel(LevelBoxPanel::kName, "Rect/CloseBt");
    StepRunFrames(30);
    EXPECT_FALSE(Shown(LevelBoxPanel::kName));
  }
  user().DB_PassLevel(15);
  user().DB_QmbLevelBoxPassNumber(20);
  map_->screen().RefreshBox();
  app().ui().OpenUI<LevelBoxPanel>();
  EXPECT_EQ(PanelText(LevelBoxPanel::kName, "Rect/Progress/ProgressText"),
            "Reach Level 20 to open!");
}

TEST_F(BoxPanelsTest, TheKeyBoxCountsTheEventDownAndAnOpeningEndsIt) {
  user().DB_PassLevel(30);
  const std::int64_t now = user().clock().GetCurrentSecond();
  // The stored time is the end of the event, not its start: 259200 seconds ahead is 72 hours.
  user().DB_QmbKeyBoxLastTime(now + 259200);
  user().DB_QmbKeyBoxCount(4);
  app().ui().OpenUI<KeyBoxPanel>();
  EXPECT_EQ(PanelText(KeyBoxPanel::kName, "Rect/TimeText"), "72:00:00");
  EXPECT_EQ(PanelText(KeyBoxPanel::kName, "Rect/Progress/ProgressText"), "4/10");
  run_.clock().AdvanceSeconds(5400);
  // Moving the clock does not redraw the text; the panel needs frames to notice. 72:00:00 less
  // 5400 seconds is 70:30:00.
  Frames(61);
  EXPECT_EQ(PanelText(KeyBoxPanel::kName, "Rect/TimeText"), "70:30:00");
  app().ui().CloseUI(KeyBoxPanel::kName);
  StepRunFrames(30);

  user().DB_QmbKeyBoxCount(10);
  app().ui().OpenUI<KeyBoxPanel>();
  TapPanel(KeyBoxPanel::kName, "Rect/Open/OpenBt");
  EXPECT_EQ(user().DB_QmbKeyBoxCount(), 0);
  // Opening clears the end time along with the keys, so the event is over although 70 and a half
  // hours were left.
  EXPECT_EQ(user().DB_QmbKeyBoxLastTime(), 0);
  EXPECT_FALSE(user().QmbIsInKeyBoxActiveIng());
}

}  // namespace
}  // namespace sweetfall::testing

namespace sweetfall::testing {
namespace {

// The current scene type is what makes closing lead on to the level start. The title shows the
// DB_PassLevel value as it stands, 8, without adding one.
TEST_F(MetaTest, TheStarBoxClosedInALevelOpensTheLevelStartForTheNextLevel) {
  ShipLevels(12);
  user().DB_PassLevel(8);
  app().transition().currentSceneType = SceneType::norvikgamein;
  app().ui().OpenUI<StarBoxPanel>();
  TapPanel(StarBoxPanel::kName, "Rect/CloseBt");
  EXPECT_TRUE(Shown(PlayPanel::kName));
  EXPECT_EQ(PanelText(PlayPanel::kName, "Rect/Title/LevelText"), "Level 8");
}

}  // namespace
}  // namespace sweetfall::testing
