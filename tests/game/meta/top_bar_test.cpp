// The run's top bar as a window: shown under the panels on the map, hidden in a level, brought
// up over the shops and handed back when they close, and the life display switching between the
// count and the infinite lives as time passes.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/frame_loop.h"
#include "game/meta/buy_gold_panel.h"
#include "game/meta/buy_love_panel.h"
#include "game/meta/exit_game_panel.h"
#include "game/meta/map_scene.h"
#include "game/play/game_manager.h"
#include "game/scene/game_scene.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

class TopBarTest : public MetaTest {
 protected:
  TopBarTest() { ShipLevels(3); }

  void StartMap() {
    app().transition().currentSceneType = SceneType::vqmap;
    map_.emplace(app());
    map_->Start();
    map_->frames().StepFrames(2);
  }
  void StartLevel() {
    map_.reset();
    app().transition().currentSceneType = SceneType::norvikgamein;
    app().state().SetLevel(1);
    level_ = std::make_unique<GameScene>(app(), 1);
    level_->gameManager().Start();
    level_->frames().StepFrames(2);
  }
  // Closes a panel the way its close button does and lets the animation end.
  void Close(std::string_view panel) {
    app().ui().GetUI(panel)->Close();
    StepRunFrames(30);
  }
  // Every node of the bar is drawn (and touched) at the bar's order.
  bool BarDrawnAt(int order) {
    const sf::Node* button = Bar().node().Find("Ui/AddCoin");
    return Bar().sortingOrder() == order && Bar().node().sortingOrder() == order &&
           button != nullptr && button->sortingOrder() == order;
  }

  std::optional<MapScene> map_;
  std::unique_ptr<GameScene> level_;
};

TEST_F(TopBarTest, TheMapShowsTheBarUnderThePanelsAndTheBackKeyPassesItBy) {
  StartMap();
  EXPECT_TRUE(BarShown());
  EXPECT_TRUE(BarDrawnAt(TopUIPanel::kBelowOrder));
  EXPECT_EQ(app().ui().GetUICount(), 0) << "the bar is no pop-up panel";
  app().ui().OnBackKey();
  EXPECT_TRUE(Shown(ExitGamePanel::kName)) << "with no panel shown the back key asks to quit";
  EXPECT_TRUE(BarShown());
}

TEST_F(TopBarTest, TheCoinPacksBringTheBarUpOverThemselvesAndHandItBackOnTheMap) {
  StartMap();
  TapPanel(TopUIPanel::kName, "Ui/AddCoin");
  ASSERT_TRUE(Shown(BuyGoldPanel::kName));
  EXPECT_TRUE(BarDrawnAt(TopUIPanel::kAboveOrder));
  Close(BuyGoldPanel::kName);
  EXPECT_TRUE(BarShown());
  EXPECT_TRUE(BarDrawnAt(TopUIPanel::kBelowOrder));
}

TEST_F(TopBarTest, ALevelHidesTheBarAndItsShopsShowItOnlyWhileTheyAreOpen) {
  StartMap();
  StartLevel();
  EXPECT_FALSE(BarShown());

  app().ui().OpenUI<BuyGoldPanel>();  // coins short for the extra moves
  EXPECT_TRUE(BarShown());
  EXPECT_TRUE(BarDrawnAt(TopUIPanel::kAboveOrder));
  Close(BuyGoldPanel::kName);
  EXPECT_FALSE(BarShown());

  // The lives panel sends the player on to the coin packs; the bar stays while the lives panel
  // is still open and goes with it.
  app().ui().OpenUI<BuyLovePanelUI>();
  app().ui().OpenUI<BuyGoldPanel>();
  Close(BuyGoldPanel::kName);
  EXPECT_TRUE(BarShown());
  Bar().HideTop();
  EXPECT_TRUE(BarShown()) << "a shop is still open";
  Close(BuyLovePanelUI::kName);
  EXPECT_FALSE(BarShown());
}

TEST_F(TopBarTest, ABarOpenedFirstInALevelIsHiddenThereAndShownOnTheMap) {
  StartLevel();
  ASSERT_NE(TopUIPanel::instance(app().ui()), nullptr);
  EXPECT_FALSE(BarShown());
  level_.reset();
  StartMap();
  EXPECT_TRUE(BarShown());
  EXPECT_EQ(BarCoins(), "1000");
}

TEST_F(TopBarTest, TheLifeDisplaySwitchesToTheInfiniteLivesAndBackAsTheyRunOut) {
  StartMap();
  SetLives(3);
  user().AddLoveInfinite(3600);
  map_->frames().Step();
  EXPECT_EQ(BarTime(), "01:00:00");
  EXPECT_FALSE(Bar().LoveObj->active());

  run_.clock().AdvanceSeconds(3600);
  map_->frames().StepFrames(61);
  EXPECT_TRUE(Bar().LoveObj->active());
  EXPECT_FALSE(Bar().LoveInfiniteObj->active());
  EXPECT_EQ(BarLives(), "5") << "regeneration went on under the infinite lives";
  EXPECT_EQ(BarTime(), "Full");
}

}  // namespace
}  // namespace sweetfall::testing
