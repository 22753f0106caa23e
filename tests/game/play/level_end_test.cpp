// How a level ends: the win with its move bonus (played out or skipped), the profile it writes,
// and the losses, some of which are turned into wins after repeated failure on one level.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/scene/node.h"
#include "game/board/grid_generation.h"
#include "game/level/level_check.h"
#include "game/level/run_state.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/profile/user_data.h"
#include "game/scene/game_scene.h"
#include "tests/game/play/level_play.h"
#include "tests/game/play/play_levels.h"

namespace sweetfall::testing {
namespace {

DataManager& Data(LevelPlay& play) { return play.scene().state().dataManager; }

bool WinPanelShown(LevelPlay& play) {
  for (const std::string& call : play.flow().calls) {
    if (call.rfind("WinPanel(", 0) == 0) return true;
  }
  return false;
}

// Opens an attempt and declares its goal met with `movesLeft` moves left.
void WinWith(LevelPlay& play, int movesLeft) {
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
  Data(play).SetMoveStep(movesLeft);
  play.ui().TargetEnd();
}

// The frames from the win to the first bonus special: 1.8 s, then 0.1 s per bonus move.
constexpr int kFramesToFirstBonus = 108 + 6;
constexpr int kFramesPerBonus = 6;

TEST(LevelEndTest, EveryMoveLeftBecomesALineSpecialWorthOneHundredPointsMoreThanTheLast) {
  LevelPlay play(SwapLevel());
  UserData& user = play.app().app().user();
  user.DB_ToDayCatTask({"6", "9", "1", "7", "8"});
  WinWith(play, 3);
  const int before = Data(play).score;
  play.Step(kFramesToFirstBonus + 2 * kFramesPerBonus);  // the third is made in this frame
  EXPECT_EQ(Data(play).score - before, 100 + 200 + 300);
  EXPECT_EQ(Data(play).moveStep(), 0);

  ASSERT_TRUE(play.StepUntil([&] { return WinPanelShown(play); }));
  const int star = Data(play).star;
  EXPECT_EQ(play.flow().Count("WinPanel(" + std::to_string(star) + ")"), 1);
  EXPECT_EQ(user.DB_CatTaskValue("6"), star);  // the cat's stars task
  EXPECT_EQ(user.DB_CatTaskValue("9"), 1);     // and its wins task
  EXPECT_FALSE(play.scene().gridGeneration().boardNode().active());

  EXPECT_EQ(user.DB_PassLevel(), 2);
  EXPECT_EQ(user.DB_SelectLevel(), 2);
  EXPECT_EQ(user.DB_LevelStar(1), star);
  EXPECT_EQ(user.DB_QmbKeyWinCount(), 1);
  EXPECT_EQ(play.run().gameEndState, GameEndState::Win);
  EXPECT_EQ(play.run().gameEndData.coin, GameUI::kWinCoin);
  EXPECT_EQ(play.run().gameEndData.star, star);
}

TEST(LevelEndTest, SkippingAddsWhatTheMovesLeftWouldHaveEarnedOnce) {
  LevelPlay play(SwapLevel());
  WinWith(play, 7);
  const int before = Data(play).score;
  play.Step(kFramesToFirstBonus + 2 * kFramesPerBonus);
  ASSERT_TRUE(play.ui().skipShown());
  EXPECT_EQ(Data(play).moveStep(), 4);

  play.ui().ClickSkip();
  // 100 + 200 + 300 played, 100 x (4 + 5 + 6 + 7) for the four skipped.
  EXPECT_EQ(Data(play).score - before, 600 + 2200);
  EXPECT_EQ(Data(play).moveStep(), 0);
  play.Step(59);
  EXPECT_FALSE(WinPanelShown(play));
  play.Step(1);  // 1 s after the win's last step
  EXPECT_TRUE(WinPanelShown(play));
  EXPECT_EQ(Data(play).score - before, 2800);
}

TEST(LevelEndTest, AWinWithNoMoveLeftOpensTheWinPanelWithoutABonus) {
  LevelPlay play(SwapLevel());
  WinWith(play, 0);
  const int before = Data(play).score;
  // 1.8 s, then 0.5 s to the last step, then 1 s to the panel.
  play.Step(108 + 30 + 60 - 1);
  EXPECT_FALSE(WinPanelShown(play));
  play.Step(1);
  EXPECT_TRUE(WinPanelShown(play));
  EXPECT_EQ(Data(play).score, before);
}

TEST(LevelEndTest, LeftStepBonusSumsTheStepsNotPlayed) {
  EXPECT_EQ(GameUI::LeftStepBonus(7, 7), 2800);
  EXPECT_EQ(GameUI::LeftStepBonus(4, 7), 2200);
  EXPECT_EQ(GameUI::LeftStepBonus(1, 7), 700);
  EXPECT_EQ(GameUI::LeftStepBonus(0, 7), 0);
  EXPECT_EQ(GameUI::LeftStepBonus(kMaxMoves, kMaxMoves), 49'950'000);
  // Far more moves than a level may hold stop at the largest score instead of wrapping round.
  constexpr int kLargest = std::numeric_limits<int>::max();
  EXPECT_EQ(GameUI::LeftStepBonus(7000, 7000), kLargest - kLargest % GameUI::kBonusPointsPerStep);
  EXPECT_EQ(GameUI::LeftStepBonus(kLargest, kLargest),
            kLargest - kLargest % GameUI::kBonusPointsPerStep);
}

// Plays one attempt of a one-move level to its end: the move is made and the offer declined.
void DeclineAttempt(LevelPlay& play) {
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
  play.Drag({1, 2}, {1, 3});
  ASSERT_TRUE(play.StepUntil(
      [&] { return play.flow().Count("LosePanel") > 0 || play.flow().Count("GameWin") > 0; }));
}

TEST(LevelEndTest, TheFifthDeclinedOfferOnOneLevelIsTurnedIntoAWin) {
  LevelPlay play(SwapLevel(1));
  for (int attempt = 1; attempt <= 4; ++attempt) {
    SCOPED_TRACE(attempt);
    DeclineAttempt(play);
    EXPECT_EQ(play.flow().Count("LosePanel"), 1);
    EXPECT_EQ(play.flow().Count("clog(loseclose_" + std::to_string(attempt) + ",1)"), 1);
    EXPECT_EQ(play.run().gameEndState, GameEndState::No);
  }
  DeclineAttempt(play);
  EXPECT_EQ(play.flow().Count("LosePanel"), 0);
  EXPECT_EQ(play.flow().Count("GameWin"), 1);
  EXPECT_EQ(play.run().gameEndState, GameEndState::Win);
  EXPECT_TRUE(play.StepUntil([&] { return WinPanelShown(play); }));
}

TEST(LevelEndTest, PlayingAnotherLevelStartsTheDeclinedOffersAgain) {
  LevelPlay play(SwapLevel(1));
  for (int attempt = 1; attempt <= 4; ++attempt) DeclineAttempt(play);
  play.UseLevel(2, SwapLevel(1));
  DeclineAttempt(play);
  EXPECT_EQ(play.run().level_Lose5Count, (std::map<int, int>{{2, 1}}));
  play.UseLevel(1, SwapLevel(1));
  DeclineAttempt(play);
  EXPECT_EQ(play.flow().Count("LosePanel"), 1);
  EXPECT_EQ(play.run().level_Lose5Count, (std::map<int, int>{{1, 1}}));
}

TEST(LevelEndTest, ABoardThatCannotBeReshuffledLosesAndTheSecondTimeIsGranted) {
  // Two of each colour: no move, and no colour to build one from.
  LevelPlay play(PieceLevel({"A B", "B A"}));
  play.StartAttempt();
  ASSERT_TRUE(play.StepUntil([&] { return play.flow().Count("LosePanel") > 0; }));
  EXPECT_EQ(play.flow().Count("clog(败1,1)"), 1);
  EXPECT_EQ(play.flow().Count("clog(lose_1,1)"), 1);
  EXPECT_TRUE(play.flags().wait);
  EXPECT_TRUE(play.run().isLose);

  play.StartAttempt();
  ASSERT_TRUE(play.StepUntil([&] { return play.flow().Count("GameWin") > 0; }));
  EXPECT_EQ(play.flow().Count("clog(lose_2,1)"), 1);
  EXPECT_EQ(play.flow().Count("clog(败3,1)"), 1);
  EXPECT_EQ(play.flow().Count("LosePanel"), 0);
  // The granted win plays out to its panel.
  EXPECT_TRUE(play.StepUntil([&] { return WinPanelShown(play); }, 60.0));
}

TEST(LevelEndTest, LeavingOrRestartingALevelEndsTheCrownStreak) {
  LevelPlay play(SwapLevel());
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
  UserData& user = play.scene().user();
  user.DB_QmbCrownNumber(3);
  user.DB_QmbLastCrownNumber(3);
  play.ui().Exit();
  EXPECT_EQ(user.DB_QmbCrownNumber(), 0);
  EXPECT_EQ(user.DB_QmbLastCrownNumber(), 0);
  EXPECT_EQ(play.flow().calls.back(), "LoadMapScene");

  play.ui().ReStart();
  EXPECT_EQ(play.flow().calls.back(), "PlayPanel(1)");
  EXPECT_EQ(play.run().isLoseCount, 2);
}

}  // namespace
}  // namespace sweetfall::testing
