// The two hot-sale offers on the map: their icons counting the shared hour down once per second
// and ending both offers when it has run out, and their panels with price, time and purchase.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/frame_loop.h"
#include "game/meta/buy_hot_sale_panel.h"
#include "game/meta/level_scene_ui.h"
#include "game/meta/map_scene.h"
#include "game/meta/play_panel.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

// Starts an offer in the user's data, opens the map and moves the clock to see the icons and
// panels follow the time left. Both offers share one stored start time, so the hour ends for both
// at once. The clock and the map's frames are separate: a test moves the clock and then steps
// frames so that the texts are refreshed. An offer has to be started before OpenMap() for its icon
// to be there from the start.
class HotSaleTest : public MetaTest {
 protected:
  HotSaleTest() { ShipLevels(20); }

  void OpenMap() {
    map_.emplace(app());
    map_->Start();
  }
  HotIcon& Icon(int type) { return map_->screen().shopIcons().hotIcon(type); }
  // One second of the clock and of the map's frames.
  void Second() {
    // The clock goes first, so the icon's look during the following 60 frames reads the later
    // time. The other way round, the text would lag a second behind.
    run_.clock().AdvanceSeconds(1);
    map_->frames().StepFrames(60);
  }

  // Empty until OpenMap(), so Icon() and Second() must not be called before it. As a member of the
  // derived fixture it is destroyed before the base fixture's own members.
  std::optional<MapScene> map_;
};

TEST_F(HotSaleTest, TheIconCountsTheHourDownAndTheOffersEndWhenItHasRunOut) {
  user().StartHot1();  // at second S
  OpenMap();
  EXPECT_TRUE(Icon(1).node().active());
  EXPECT_FALSE(Icon(2).node().active());
  EXPECT_EQ(Icon(1).timeText(), "1:00:00");
  Second();
  EXPECT_EQ(Icon(1).timeText(), "0:59:59");

  // One second has passed already, so 3598 more make 3599. The clock leaps while the map runs for
  // just one second, which shows that the text comes from the time left and not from counting
  // ticks.
  run_.clock().AdvanceSeconds(3600 - 2);  // S + 3599
  map_->frames().StepFrames(60);
  EXPECT_EQ(Icon(1).timeText(), "0:00:01");
  EXPECT_TRUE(user().DB_Hot1_OpenState());
  Second();  // S + 3600
  EXPECT_FALSE(Icon(1).node().active());
  EXPECT_EQ(Icon(1).timeText(), "");
  EXPECT_FALSE(user().DB_Hot1_OpenState());
  EXPECT_FALSE(user().DB_Hot2_OpenState());
  // The shared start time goes back to 0 along with both open flags, although only the first offer
  // had been started.
  EXPECT_EQ(user().DB_HotPackLastTime(), 0);
}

TEST_F(HotSaleTest, TheSecondOfferShowsItsOwnIconAndPanel) {
  user().StartHot2();
  // Moved before the map exists: 3600 - 1800 leaves 0:30:00, and the icon must show it without a
  // single frame being stepped.
  run_.clock().AdvanceSeconds(1800);  // started half an hour ago
  OpenMap();
  EXPECT_FALSE(Icon(1).node().active());
  ASSERT_TRUE(Icon(2).node().active());
  EXPECT_EQ(Icon(2).timeText(), "0:30:00");
  Tap(*map_, "UI/HotIcon2");
  ASSERT_TRUE(Shown(BuyHotSale2Panel::kName));
  EXPECT_EQ(PanelText(BuyHotSale2Panel::kName, "Rect/TimeText"), "0:30:00");
  EXPECT_FALSE(Shown(BuyHotSale1Panel::kName));
}

TEST_F(HotSaleTest, ThePanelShowsThePackAndItsPriceAndBuysIt) {
  // The price shown is read from the preferences under the product's id, so it has to be there
  // before the panel opens.
  run_.prefs().SetString("price_sweetfall.hotsale.one", "$1.99");
  user().StartHot1();
  OpenMap();
  Tap(*map_, "UI/HotIcon1");
  ASSERT_TRUE(Shown(BuyHotSale1Panel::kName));
  EXPECT_EQ(PanelText(BuyHotSale1Panel::kName, "Rect/BuyBt/Text"), "$1.99");
  EXPECT_EQ(PanelText(BuyHotSale1Panel::kName, "Rect/TimeText"), "1:00:00");
  EXPECT_EQ(PanelText(BuyHotSale1Panel::kName, "Rect/Rewards/Reward_0/Count"), "2000");
  Second();
  EXPECT_EQ(PanelText(BuyHotSale1Panel::kName, "Rect/TimeText"), "0:59:59");

  TapPanel(BuyHotSale1Panel::kName, "Rect/BuyBt");  // no host side: it goes through at once
  EXPECT_EQ(user().DB_Coin(), 1000 + 2000);
  EXPECT_EQ(user().DB_PropsSkill(PropsSkillType::PropsSkill_0), 3);

  // With the second above, 3601 s have passed since the start, so the panel's own time text has to
  // be empty too.
  run_.clock().AdvanceSeconds(3600);
  map_->frames().StepFrames(60);
  EXPECT_EQ(PanelText(BuyHotSale1Panel::kName, "Rect/TimeText"), "") << "run out";
}

TEST_F(HotSaleTest, ClosedInTheGameSceneThePanelSendsThePlayerOnAsTheStoreSettingSays) {
  struct Case {
    bool inmap;
    int level;
    bool toMap;
  };
  // The player goes to the map only with the setting on and from level 3 up. Level 5 with it off
  // and level 2 with it on both open the level-start panel instead.
  const Case cases[] = {{false, 5, false}, {true, 2, false}, {true, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.inmap ? " inmap" : ""));
    app().pay().settings().inmap = c.inmap;
    user().DB_SelectLevel(c.level);
    // Closing depends on the current scene, and the row that goes to the map changes it, so each
    // row sets it anew.
    app().transition().currentSceneType = SceneType::norvikgamein;
    app().ui().OpenUI<BuyHotSale1Panel>();
    TapPanel(BuyHotSale1Panel::kName, "Rect/CloseBt");
    StepRunFrames(30);
    EXPECT_FALSE(Shown(BuyHotSale1Panel::kName));
    EXPECT_EQ(Shown(PlayPanel::kName), !c.toMap);
    EXPECT_EQ(app().transition().currentSceneType == SceneType::vqmap, c.toMap);
    // Closed by hand so that a level-start panel left by one row cannot satisfy the check of the
    // next.
    app().ui().CloseUI(PlayPanel::kName);
    StepRunFrames(200);  // any transition ends
  }
}

TEST_F(HotSaleTest, ClosedOnTheMapThePanelOnlyCloses) {
  // No scene is set here: the fixture's starting scene counts as the map, so closing leads nowhere
  // else.
  app().ui().OpenUI<BuyHotSale1Panel>();
  TapPanel(BuyHotSale1Panel::kName, "Rect/CloseBt");
  StepRunFrames(30);
  EXPECT_FALSE(Shown(BuyHotSale1Panel::kName));
  EXPECT_FALSE(Shown(PlayPanel::kName));
}

}  // namespace
}  // namespace sweetfall::testing
