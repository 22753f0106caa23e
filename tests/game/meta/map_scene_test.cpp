// The map placeholder: which level buttons it shows and how, what a tap on them does, starting a
// level with and without lives, and the payout after a won level.

#include "game/meta/map_scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "game/meta/map_top_bar.h"
#include "game/meta/play_panel.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

// The base fixture supplies the app, the user data and the taps; this one adds the map under test,
// which a test can start more than once against the same user data.
class MapSceneTest : public MetaTest {
 protected:
  MapScene& StartMap() {
    // `emplace` destroys any earlier map before building the new one, so a reference from a
    // previous StartMap call must not be used afterwards.
    map_.emplace(app());
    map_->Start();
    return *map_;
  }

  // Level n's button as one letter: o(pen), c(urrent), l(ocked), or - when there is none; open
  // and current buttons also show their number and stars ("o2" is open with two full stars).
  std::string Looks(int level) {
    const sf::Node* button = map_->root().Find("Levels/Level_" + std::to_string(level));
    if (button == nullptr) return "-";
    const std::string& sprite = button->sprite()->key;
    if (sprite == "level_button_locked") {
      // A locked button must have neither child. The long text matches no expected look, so a
      // leftover number or star row fails the comparison and names the reason.
      return button->FindChild("Text") == nullptr && button->FindChild("Stars") == nullptr
                 ? "l"
                 : "l with number or stars";
    }
    std::string looks = sprite == "level_button_open" ? "o" : "c";
    if (button->Find("Text")->label()->text != std::to_string(level)) looks += " wrong number";
    int full = 0;
    for (int i = 0; i < 3; ++i) {
      // Each comparison adds 0 or 1, so `full` counts the full stars whatever their position.
      full += button->Find("Stars/Star_" + std::to_string(i))->sprite()->key == "star_full";
    }
    return looks + std::to_string(full);
  }

  std::optional<MapScene> map_;
};

TEST_F(MapSceneTest, LevelButtonsShowProgressUpToFiveLevelsAheadAndTheLevelsShipped) {
  struct Case {
    int passLevel;
    std::vector<std::string> looks;  // levels 1 to 12
  };
  // With 5 passed, level 5 is current, 6 to 10 are locked and 11 has no button. With 10 passed the
  // window would reach 15, but only 12 levels are shipped, so it ends there.
  const Case cases[] = {
      {1, {"c3", "l", "l", "l", "l", "l", "-", "-", "-", "-", "-", "-"}},
      {5, {"o3", "o1", "o0", "o0", "c0", "l", "l", "l", "l", "l", "-", "-"}},
      {10, {"o3", "o1", "o0", "o0", "o0", "o0", "o0", "o0", "o0", "c0", "l", "l"}},
  };
  ShipLevels(12);
  // Stars are stored once and hold for all three cases. In the first case level 2 is still locked,
  // so its one star must stay hidden.
  user().DB_LevelStar(1, true, 3);
  user().DB_LevelStar(2, true, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE("DB_PassLevel " + std::to_string(c.passLevel));
    user().DB_PassLevel(c.passLevel);
    StartMap();
    std::vector<std::string> looks;
    for (int level = 1; level <= 12; ++level) looks.push_back(Looks(level));
    EXPECT_EQ(looks, c.looks);
    EXPECT_EQ(map_->root().FindChild("Title")->label()->text,
              "Level " + std::to_string(c.passLevel));
  }
}

TEST_F(MapSceneTest, ALockedLevelOnlyClicksAnOpenOneOpensTheLevelStart) {
  ShipLevels(12);
  user().DB_PassLevel(5);
  // Gives the selection a known value, so the check after the locked tap can tell that it was left
  // alone.
  user().DB_SelectLevel(5);
  MapScene& map = StartMap();
  // Empties the sound list, so the next read holds nothing but the tap's own sound.
  run_.TakeSounds();

  Tap(map, "Levels/Level_8");
  EXPECT_EQ(run_.TakeSounds(), std::vector<std::string>{"button"});
  EXPECT_FALSE(Shown(PlayPanel::kName));
  EXPECT_EQ(user().DB_SelectLevel(), 5);

  Tap(map, "Levels/Level_2");
  EXPECT_EQ(run_.TakeSounds(), std::vector<std::string>{"button"});
  EXPECT_TRUE(Shown(PlayPanel::kName));
  EXPECT_EQ(user().DB_SelectLevel(), 2);
  EXPECT_EQ(PanelText(PlayPanel::kName, "Rect/Title/LevelText"), "Level 2");
}

TEST_F(MapSceneTest, PlayWithoutLivesOpensTheLivesPanelAndItsAdvertFillsThem) {
  ShipLevels(12);
  user().DB_PassLevel(3);
  SetLives(0);
  // Read before the refused start, to show afterwards that the refusal leaves the refill time
  // unchanged.
  const int fullTime = user().QmbFullLoveTime();
  MapScene& map = StartMap();

  Tap(map, "PlayBt");
  ASSERT_TRUE(Shown(PlayPanel::kName));
  EXPECT_EQ(PanelText(PlayPanel::kName, "Rect/Title/LevelText"), "Level 3");
  TapPanel(PlayPanel::kName, "Rect/PlayBt");

  EXPECT_TRUE(Shown("BuyLovePanelUI"));
  EXPECT_EQ(user().QmbLoveCount(), 0);
  EXPECT_EQ(user().QmbFullLoveTime(), fullTime);
  // No overlay and an unchanged scene type together show that no transition to the level began.
  EXPECT_EQ(app().transition().canvasObject(), nullptr);
  EXPECT_EQ(app().transition().currentSceneType, SceneType::vqmap);
  EXPECT_EQ(PanelText("BuyLovePanelUI", "Rect/StatusText"), "No lives left");
  EXPECT_EQ(PanelText("BuyLovePanelUI", "Rect/TimeText"), "Next life in 30:00");

  TapPanel("BuyLovePanelUI", "Rect/WatchBt");
  app().bridge().VideoAdCallBack();  // the host reports the advert watched
  EXPECT_EQ(user().GetUserLoveCount(), 5);
  // The lives are already stored at this point; the frames let the panel and the top bar catch up
  // with them.
  map.frames().StepFrames(60);
  EXPECT_EQ(PanelText("BuyLovePanelUI", "Rect/StatusText"), "Lives: 5");
  EXPECT_EQ(map.topBar().loveText(), "5");
  EXPECT_EQ(map.topBar().timeText(), "Full");
}

TEST_F(MapSceneTest, PlayWithLivesSpendsOneOnceAndLeavesForTheLevel) {
  ShipLevels(12);
  user().DB_PassLevel(3);
  SetLives(5);
  MapScene& map = StartMap();

  // Level 2 is tapped although 3 is the furthest reached, so the level check below proves that the
  // tapped one is started.
  Tap(map, "Levels/Level_2");
  TapPanel(PlayPanel::kName, "Rect/PlayBt");
  // Five lives must drop to 4, not 3: the second tap may not spend another.
  TapPanel(PlayPanel::kName, "Rect/PlayBt");  // a second tap while the panel closes

  EXPECT_EQ(user().GetUserLoveCount(), 4);
  EXPECT_EQ(app().transition().currentSceneType, SceneType::norvikgamein);
  EXPECT_NE(app().transition().canvasObject(), nullptr);
  EXPECT_EQ(app().state().level(), 2);
  EXPECT_FALSE(app().state().dataManager.adPlay);
  map.frames().Step();
  EXPECT_EQ(map.topBar().loveText(), "4");
  EXPECT_EQ(map.topBar().timeText(), "30:00");
  map.frames().StepFrames(30);
  EXPECT_FALSE(Shown(PlayPanel::kName));
  EXPECT_EQ(user().GetUserLoveCount(), 4);
}

TEST_F(MapSceneTest, AfterAWinTheMapPaysWhatIsLeftOnceThenOpensTheLevelStart) {
  ShipLevels(12);
  user().DB_PassLevel(6);
  user().DB_SelectLevel(6);
  PlayRunState& play = app().state().play;
  // Stands in for a level just won, with its rewards still waiting to be paid.
  play.gameEndState = GameEndState::Win;
  play.gameEndData = {.coin = 30, .star = 2, .key = 1, .jingzhuCoin = 0};
  // The map is entered through a transition; the payout waits for its overlay to go.
  app().transition().LoadLevel(SceneType::vqmap);
  MapScene& map = StartMap();
  // The map has started but the overlay is still up, so the balance has not moved yet.
  EXPECT_EQ(user().DB_Coin(), 1000);

  // Stops the test if the overlay is still there after 120 frames, since the frame counts below
  // start from its removal.
  ASSERT_TRUE(
      map.frames().StepUntil([this] { return app().transition().canvasObject() == nullptr; }, 120));
  // Six frames are enough for the payout to be stored but too few for the coin label to finish:
  // the balance is 1000 + 30 = 1030 while the label still shows less.
  map.frames().StepFrames(6);
  EXPECT_EQ(user().DB_Coin(), 1030);
  EXPECT_EQ(user().DB_QmbStarBoxCount(), 2);
  EXPECT_EQ(user().DB_QmbKeyBoxCount(), 0) << "no key event runs";
  // The cleared state and amounts are what keep the second visit below from paying again.
  EXPECT_EQ(play.gameEndState, GameEndState::No);
  EXPECT_EQ(play.gameEndData, (GameEndData{.coin = 0, .star = 0, .key = 0, .jingzhuCoin = 0}));
  EXPECT_LT(std::stoi(map.topBar().coinText()), 1030) << "the coins count up";
  EXPECT_FALSE(Shown(PlayPanel::kName));

  map.frames().StepFrames(60);
  EXPECT_EQ(map.topBar().coinText(), "1030");
  EXPECT_TRUE(Shown(PlayPanel::kName));
  EXPECT_EQ(PanelText(PlayPanel::kName, "Rect/Title/LevelText"), "Level 6");

  // A second visit pays nothing.
  app().ui().CloseUI(PlayPanel::kName);
  // The old map is destroyed before the next one starts, while the user data and run state live on
  // in the app. The 120 frames exceed the 66 the first payout and its panel were given.
  map_.reset();
  StartMap().frames().StepFrames(120);
  EXPECT_EQ(user().DB_Coin(), 1030);
  EXPECT_EQ(user().DB_QmbStarBoxCount(), 2);
  EXPECT_FALSE(Shown(PlayPanel::kName));
}

}  // namespace
}  // namespace sweetfall::testing
