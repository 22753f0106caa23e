// The free-reward panel: one slot at a time for an advert, the minute's wait after each reward,
// the slot index wrapping after the third, a stored time that cannot be read, and the map's
// button.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "game/meta/free_reward_panel.h"
#include "game/meta/level_scene_ui.h"
#include "game/meta/map_scene.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

// Plays the panel as a user would: tap a slot, report its advert as watched, then move the clock
// and step frames until the panel accepts taps again. The stored slot index says which reward is
// next, and the stored time of the last reward holds back all three slots together. A test opens
// the panel through Panel() before its first tap, as the tap and text helpers find it by name.
class FreeRewardTest : public MetaTest {
 protected:
  FreeRewardPanel& Panel() { return app().ui().OpenUI<FreeRewardPanel>(); }
  bool SlotButton(int i) { return Panel().slots.at(static_cast<std::size_t>(i)).button->active(); }
  std::string SlotText(int i) {
    return PanelText(FreeRewardPanel::kName, "Rect/Slot_" + std::to_string(i) + "/TimeText");
  }
  // Taps slot i and watches the advert it asks for.
  void TakeSlot(int i) {
    TapPanel(FreeRewardPanel::kName, "Rect/Slot_" + std::to_string(i) + "/Bt");
    // The advert's id ends in the slot number, so slot 2 must ask for "FreeReward2". The callback
    // below carries no slot, which makes this the check that the right one asked.
    EXPECT_EQ(app().bridge().lastid(), "FreeReward" + std::to_string(i));
    app().bridge().VideoAdCallBack();
  }
  void Seconds(int seconds) {
    // The clock moves before the frames, so the look that falls within them reads the new time.
    // Seven frames at 60 a second last about 0.117 s, just over one interval.
    run_.clock().AdvanceSeconds(seconds);
    StepRunFrames(7);  // the countdown looks every 0.1 s
  }
};

TEST_F(FreeRewardTest, ARewardMovesToTheNextSlotAndTheSlotsWaitAMinute) {
  Panel();
  ASSERT_TRUE(Panel().clickable());
  EXPECT_TRUE(Panel().freeMark->active());
  EXPECT_TRUE(SlotButton(0));
  EXPECT_FALSE(SlotButton(1));
  EXPECT_FALSE(SlotButton(2));

  // Empties the list of sounds, so that the check after TakeSlot sees just the tap's click and the
  // reward's own sound.
  run_.TakeSounds();
  TakeSlot(0);
  EXPECT_EQ(run_.TakeSounds(), (std::vector<std::string>{"button", "gummyflarebutton"}));
  EXPECT_EQ(user().DB_Coin(), 1000 + 60);
  EXPECT_EQ(user().DB_QmbFreeRewardIndex(), 1);
  EXPECT_FALSE(Panel().clickable());
  EXPECT_FALSE(Panel().freeMark->active());
  // The whole seconds left, plus one: a full minute on the second shows "61s".
  EXPECT_EQ(SlotText(2), "61s");
  // The next slot's button is active at once, even during the wait. It is clickable() that tells
  // whether a tap may lead to an advert.
  EXPECT_TRUE(SlotButton(1));

  run_.TakeSounds();
  TapPanel(FreeRewardPanel::kName, "Rect/Slot_1/Bt");
  EXPECT_EQ(run_.TakeSounds(), std::vector<std::string>{"button"}) << "waiting: only the click";
  // The refused tap asked for no advert, so this callback has nothing to pay out: coins stay at
  // 1060 and slot 1's prop stays at 0.
  app().bridge().VideoAdCallBack();
  EXPECT_EQ(user().DB_Coin(), 1060);
  EXPECT_EQ(user().DB_PropsSkill(PropsSkillType::PropsSkill_0), 0);

  // With the extra one in the text, 60 s after the reward 0 s are left and "1s" shows. At 61 s the
  // text is "0s" but the panel is still closed, and at 62 s it opens.
  Seconds(60);
  EXPECT_EQ(SlotText(0), "1s");
  Seconds(1);
  EXPECT_EQ(SlotText(0), "0s");
  EXPECT_FALSE(Panel().clickable());
  Seconds(1);
  EXPECT_TRUE(Panel().clickable());
  EXPECT_TRUE(Panel().freeMark->active());
  TakeSlot(1);
  EXPECT_EQ(user().DB_PropsSkill(PropsSkillType::PropsSkill_0), 1);
}

TEST_F(FreeRewardTest, AfterTheThirdRewardTheFirstSlotComesBack) {
  Panel();
  for (int slot = 0; slot < FreeRewardPanel::kSlots; ++slot) {
    TakeSlot(slot);
    // Two minutes is well past the 62 s that a wait lasts, so each slot is open when its turn
    // comes.
    Seconds(120);
  }
  EXPECT_EQ(user().DB_QmbFreeRewardIndex(), 0);
  EXPECT_EQ(user().DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_1), 1);
  // The first slot pays 60 coins, and the other 30 come from the two slots after it.
  EXPECT_EQ(user().DB_Coin(), 1000 + 60 + 30);
  EXPECT_TRUE(SlotButton(0));
}

TEST_F(FreeRewardTest, AStoredTimeThatCannotBeReadIsLoggedAndLeavesThePanelClickable) {
  // Stored before the panel is opened, so that the first read of the time already meets the bad
  // text.
  user().DB_QmbFreeRewardTime("next Tuesday");
  Panel();
  EXPECT_TRUE(Panel().clickable());
  EXPECT_TRUE(run_.logLines().Contains(
      "UserData.DB_FreeRewardTimeis not a date-time of the form yyyy-MM-dd HH:mm:ss      "
      "next Tuesday"));
  TakeSlot(0);
  EXPECT_EQ(user().DB_Coin(), 1060);
  EXPECT_FALSE(Panel().clickable()) << "a time it wrote itself is read again";
}

TEST_F(FreeRewardTest, TheMapShowsItsButtonAboveLevelFourteen) {
  ShipLevels(20);
  // 14 and 15 are the two sides of the limit. Each pass stores its level first and then builds a
  // new map, whose Start() must pick it up.
  for (const int level : {14, 15}) {
    SCOPED_TRACE(level);
    user().DB_PassLevel(level);
    std::optional<MapScene> map(std::in_place, app());
    map->Start();
    EXPECT_EQ(map->screen().shopIcons().freeButton().active(), level > 14);
    if (level > 14) {
      Tap(*map, "UI/FreeBt");
      EXPECT_TRUE(Shown(FreeRewardPanel::kName));
    }
  }
}

}  // namespace
}  // namespace sweetfall::testing
