// The piggy bank: its map icon from level 35, the panel's full and not-full looks at the open
// threshold, and the purchase, which empties the bank.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/frame_loop.h"
#include "game/meta/buy_jing_zhu_panel.h"
#include "game/meta/level_scene_ui.h"
#include "game/meta/map_scene.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

// Sets the saved coin count in the profile and checks it in the map icon, in the panel and through
// a purchase. Icons needs a started map, while Bank reads the panel through the UI manager and
// needs it to have been opened. The look of the panel is tested without a map.
class PiggyBankTest : public MetaTest {
 protected:
  PiggyBankTest() { ShipLevels(40); }
  void OpenMap() {
    map_.emplace(app());
    map_->Start();
  }
  MapShopIcons& Icons() { return map_->screen().shopIcons(); }
  const NamedAnim& Bank() { return app().ui().GetUI<BuyJingZhuPanel>()->bankAnim(); }
  std::optional<MapScene> map_;
};

TEST_F(PiggyBankTest, TheMapIconShowsTheSavingsFromLevelThirtyFive) {
  user().DB_PassLevel(34);
  user().DB_JingZhuCoinCount(200);
  OpenMap();
  EXPECT_FALSE(Icons().piggyIcon().active());
  // The scene is dropped so that the icon is decided afresh for level 35, the first that shows it.
  map_.reset();

  user().DB_PassLevel(35);
  OpenMap();
  EXPECT_TRUE(Icons().piggyIcon().active());
  EXPECT_EQ(Icons().piggyText(), "200/6000");
  Tap(*map_, "UI/PiggyIcon");
  EXPECT_TRUE(Shown(BuyJingZhuPanel::kName));
}

TEST_F(PiggyBankTest, FromFourThousandFiveHundredTheBankLooksFullAndSaysSo) {
  struct Case {
    int bank;
    const char* text;
    bool unlockHint;
    const char* appear;
    const char* stand;
  };
  // The two values lie on either side of the limit. The bank counts as full from 4500, although
  // its text goes on counting towards 6000.
  const Case cases[] = {
      {4499, "Save at least 4500 coins\nto open your piggy bank.", true, "jinzhu_appear",
       "jinzhu_stand"},
      {4500, "Piggy Bank is full.\nOpen it to collect your earnings!", false, "jinzhu_appear_full",
       "jinzhu_stand_full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    user().DB_JingZhuCoinCount(c.bank);
    app().ui().OpenUI<BuyJingZhuPanel>();
    EXPECT_EQ(PanelText(BuyJingZhuPanel::kName, "Rect/BankText"), std::to_string(c.bank) + "/6000");
    EXPECT_EQ(PanelText(BuyJingZhuPanel::kName, "Rect/InfoText"), c.text);
    EXPECT_EQ(app().ui().GetUI<BuyJingZhuPanel>()->unlockBt->active(), c.unlockHint);
    // The appearance plays first with the standing animation queued behind it; which pair is used
    // depends on the same limit.
    EXPECT_EQ(Bank().current(), c.appear);
    EXPECT_EQ(Bank().queued(), c.stand);
    // Half a second is 30 frames; one more gets past the change to the queued animation.
    StepRunFrames(31);  // the appearance takes half a second
    EXPECT_EQ(Bank().current(), c.stand);
    EXPECT_TRUE(Bank().loop());
    app().ui().CloseUI(BuyJingZhuPanel::kName);
  }
}

TEST_F(PiggyBankTest, BuyingTheBankPaysThePackAndEmptiesIt) {
  user().DB_PassLevel(36);
  user().DB_JingZhuCoinCount(5000);
  OpenMap();
  Tap(*map_, "UI/PiggyIcon");
  TapPanel(BuyJingZhuPanel::kName, "Rect/BuyBt");  // no host side: it goes through at once
  // The purchase pays the fixed 6000 of the pack and not the 5000 saved, on top of the starting
  // 1000.
  EXPECT_EQ(user().DB_Coin(), 1000 + 6000);
  EXPECT_EQ(user().DB_JingZhuCoinCount(), 0);
  // The icon on the open map follows the purchase without the map being started again.
  EXPECT_EQ(Icons().piggyText(), "0/6000");
  StepRunFrames(30);
  EXPECT_FALSE(Shown(BuyJingZhuPanel::kName));
}

}  // namespace
}  // namespace sweetfall::testing
