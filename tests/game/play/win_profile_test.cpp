// What a won level adds to the offers of the profile: a crown while the streak runs, 200 coins in
// the piggy bank once it runs (never above its capacity), and the day's hot sale.

#include <gtest/gtest.h>

#include "game/play/game_ui.h"
#include "game/profile/user_data.h"
#include "game/scene/game_scene.h"
#include "tests/game/play/level_play.h"
#include "tests/game/play/play_levels.h"

namespace sweetfall::testing {
namespace {

struct Won {
  int crowns;
  int bank;
  bool hot1;
  bool hot2;
};

// Wins level `level`, the newest unlocked one, from a profile holding `crowns` and `bank`, on
// game day `day`, and plays the win out to its panel.
Won WinNewestLevel(int level, int crowns, int bank, int day = 2) {
  LevelPlay play(SwapLevel(), 1, level);
  UserData& user = play.app().app().user();
  user.DB_PassLevel(level);
  user.DB_SelectLevel(level);
  user.DB_QmbCrownNumber(crowns);
  user.DB_JingZhuCoinCount(bank);
  user.DB_GameDayCount(day);
  play.StartAttempt();
  EXPECT_TRUE(play.Open());
  play.scene().state().dataManager.SetMoveStep(0);
  play.ui().TargetEnd();
  EXPECT_TRUE(play.StepUntil([&] { return play.ui().winUi; }));
  EXPECT_EQ(user.DB_PassLevel(), level + 1);
  return {user.DB_QmbCrownNumber(), user.DB_JingZhuCoinCount(), user.DB_Hot1_OpenState(),
          user.DB_Hot2_OpenState()};
}

TEST(WinProfileTest, ACrownIsWonFromLevelFiftyOn) {
  // The streak runs while the newest unlocked level is 50 or above when the win is written, so
  // winning level 49 (which unlocks 50) earns no crown yet.
  EXPECT_EQ(WinNewestLevel(49, 0, 0).crowns, 0);
  EXPECT_EQ(WinNewestLevel(50, 0, 0).crowns, 1);
  EXPECT_EQ(WinNewestLevel(60, 4, 0).crowns, 5);
}

TEST(WinProfileTest, ThePiggyBankTakesTwoHundredAWinOnceLevelThirtyFiveIsUnlockedUpToSixThousand) {
  // The deposit is made after the win has unlocked the next level: winning level 34 unlocks 35
  // and already saves.
  EXPECT_EQ(WinNewestLevel(33, 0, 0).bank, 0);
  EXPECT_EQ(WinNewestLevel(34, 0, 0).bank, 200);
  EXPECT_EQ(WinNewestLevel(40, 0, 4400).bank, 4600);
  EXPECT_EQ(WinNewestLevel(40, 0, 5900).bank, 6000);
  EXPECT_EQ(WinNewestLevel(40, 0, 6000).bank, 6000);
}

TEST(WinProfileTest, AWinAboveLevelElevenStartsTheDaysHotSaleByTheDayCount) {
  const Won even = WinNewestLevel(12, 0, 0, 2);
  EXPECT_TRUE(even.hot1);
  EXPECT_FALSE(even.hot2);
  const Won odd = WinNewestLevel(12, 0, 0, 3);
  EXPECT_FALSE(odd.hot1);
  EXPECT_TRUE(odd.hot2);
  const Won early = WinNewestLevel(10, 0, 0, 3);  // unlocks 11: not above 11 yet
  EXPECT_FALSE(early.hot1 || early.hot2);
}

}  // namespace
}  // namespace sweetfall::testing
