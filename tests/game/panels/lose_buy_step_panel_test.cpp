// The extra-moves offer: five moves for a growing price in coins or for an advert, the coin
// shop when the coins are short, and declining, which the fifth time on a level wins it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/play/game_manager.h"
#include "game/play/panels/lose_buy_step_panel.h"
#include "game/profile/user_data.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"
#include "tests/game/panels/panel_play.h"

namespace sweetfall::testing {
namespace {

// Plays a level until its moves run out, then answers the extra-moves offer with coins, an advert,
// the close button or the back key. StartAttempt followed by RunOutOfMoves leaves the offer open.
// A tap changes coins and counters at once, but the panel is hidden only after its closing time
// has been stepped. The price starts again with each attempt, while the count of declined offers
// is kept by the run across attempts on the level.
constexpr const char* kOffer = "LoseBuyStepPanel";
// The closing animation and the frame that hides the panel.
constexpr double kClosingSeconds = 0.25;

// Counts the pieces with H_SKILL by walking the whole grid; cells without a piece are null and are
// skipped. Callers compare two counts, since the board may hold such pieces already.
int LineCandies(PanelPlay& run) {
  const ObjGeneration& pieces = run.play().scene().objGeneration();
  int count = 0;
  for (int row = 0; row < pieces.objArray().rows(); ++row) {
    for (int col = 0; col < pieces.objArray().columns(); ++col) {
      const Obj* piece = pieces.GetObj(row, col);
      if (piece != nullptr && piece->data.skillType == SkillType::H_SKILL) ++count;
    }
  }
  return count;
}

TEST(LoseBuyStepPanelTest, SixHundredCoinsBuyFiveMovesAndFiveHundredNinetyNineOpenTheShop) {
  struct Case {
    int coins;
    bool bought;
  };
  // One coin short of the price and exactly the price, so an off-by-one in the comparison fails
  // one of the two cases.
  for (const Case c : {Case{599, false}, Case{600, true}}) {
    SCOPED_TRACE(c.coins);
    PanelPlay run;
    run.StartAttempt();
    run.RunOutOfMoves();
    EXPECT_EQ(run.Text(kOffer, "Rect/Bt1/BuyBt/Text"), "600");
    // Both button groups carry the price, but only the one with the advert button is visible here.
    EXPECT_EQ(run.Text(kOffer, "Rect/Bt2/BuyBt/Text"), "600");
    // Adverts are always ready without a host: the group with the advert button shows.
    EXPECT_TRUE(run.Visible(kOffer, "Rect/Bt1/AdBt"));
    EXPECT_FALSE(run.Visible(kOffer, "Rect/Bt2"));
    run.user().DB_Coin(c.coins);
    // Taken before the tap, so the later check sees only what the purchase adds: one line candy
    // along with the moves.
    const int lines = LineCandies(run);

    run.Tap(kOffer, "Rect/Bt1/BuyBt");
    run.StepSeconds(kClosingSeconds);
    const PlayFlags& flags = run.play().scene().flags();
    if (c.bought) {
      EXPECT_EQ(run.user().DB_Coin(), 0);
      EXPECT_EQ(run.data().moveStep(), LoseBuyStepPanel::kExtraMoves);
      EXPECT_FALSE(flags.gamePaused);
      EXPECT_FALSE(run.Shown(kOffer));
      EXPECT_EQ(LineCandies(run), lines + 1);
      EXPECT_TRUE(run.opened().empty());
    } else {
      // The shop opens over the offer, which stays up with the game paused and nothing charged.
      EXPECT_EQ(run.user().DB_Coin(), 599);
      EXPECT_EQ(run.data().moveStep(), 0);
      EXPECT_TRUE(flags.gamePaused);
      EXPECT_TRUE(run.Shown(kOffer));
      EXPECT_EQ(LineCandies(run), lines);
      EXPECT_EQ(run.opened(), (std::vector<std::string>{"BuyGoldPanel()"}));
    }
  }
}

TEST(LoseBuyStepPanelTest, EachOfferOfAnAttemptCostsAHundredMoreAndANewAttemptStartsAgain) {
  PanelPlay run;
  // Enough for both purchases: 5000 - 600 = 4400, then 4400 - 700 = 3700.
  run.user().DB_Coin(5000);
  run.StartAttempt();
  run.RunOutOfMoves();
  EXPECT_EQ(run.Text(kOffer, "Rect/Bt1/BuyBt/Text"), "600");
  run.Tap(kOffer, "Rect/Bt1/BuyBt");
  run.StepSeconds(kClosingSeconds);
  EXPECT_EQ(run.user().DB_Coin(), 4400);

  // The bought moves run out too: the controller opens the next offer.
  run.data().SetMoveStep(0);
  // Asks for the offer directly within the same attempt, so the price goes on to 700 and is not
  // reset.
  run.play().controller().OpenLoseBuyStepPanel();
  ASSERT_TRUE(run.Shown(kOffer));
  EXPECT_EQ(run.Text(kOffer, "Rect/Bt1/BuyBt/Text"), "700");
  run.Tap(kOffer, "Rect/Bt1/BuyBt");
  EXPECT_EQ(run.user().DB_Coin(), 3700);
  run.StepSeconds(kClosingSeconds);

  run.StartAttempt();
  run.RunOutOfMoves();
  // The price belongs to the attempt: after two purchases a new one begins at 600 again, not at
  // 800.
  EXPECT_EQ(run.Text(kOffer, "Rect/Bt1/BuyBt/Text"), "600");
}

TEST(LoseBuyStepPanelTest, AWatchedAdvertGivesTheMovesOnlyWhileTheOfferIsOpen) {
  struct Case {
    const char* name;
    bool declined;         // the player declines while the advert plays
    double secondsBefore;  // from declining to the advert's end
  };
  const std::vector<Case> cases = {
      {"watched", false, 0.0},
      {"declined, the advert ends while the offer closes", true, 0.0},
      {"declined, the advert ends after the offer closed", true, kClosingSeconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelPlay run;
    run.StartAttempt();
    run.RunOutOfMoves();
    const int coins = run.user().DB_Coin();
    run.Tap(kOffer, "Rect/Bt1/AdBt");
    // Starting the advert gives nothing yet; the moves depend on the callback below.
    EXPECT_EQ(run.data().moveStep(), 0);
    if (c.declined) run.Tap(kOffer, "Rect/CloseBt");
    // With 0.0 the callback arrives while the declined offer is still closing, with 0.25 after it
    // is hidden. Neither may give moves.
    run.StepSeconds(c.secondsBefore);
    run.app().bridge().VideoAdCallBack();
    run.StepSeconds(kClosingSeconds);
    EXPECT_EQ(run.data().moveStep(), c.declined ? 0 : LoseBuyStepPanel::kExtraMoves);
    // Declining leaves the game paused under the lose panel, while a watched advert lets play go
    // on.
    EXPECT_EQ(run.play().flags().gamePaused, c.declined);
    EXPECT_EQ(run.user().DB_Coin(), coins);
    EXPECT_FALSE(run.Shown(kOffer));
    EXPECT_EQ(run.Shown("LosePanel"), c.declined);
  }
}

TEST(LoseBuyStepPanelTest, TheFifthDeclinedOfferOnALevelIsTurnedIntoAWin) {
  // One run serves all five attempts, because the count of declined offers must carry over from
  // one to the next.
  PanelPlay run;
  for (int attempt = 1; attempt <= 5; ++attempt) {
    SCOPED_TRACE(attempt);
    run.StartAttempt();
    run.RunOutOfMoves();
    run.Tap(kOffer, "Rect/CloseBt");
    // The count for level 1 goes 1, 2, 3, 4 and then 0, as the fifth decline clears it and wins
    // the level.
    EXPECT_EQ(run.play().run().level_Lose5Count[1], attempt % 5);
    if (attempt < 5) {
      ASSERT_TRUE(run.StepUntil([&] { return run.Shown("LosePanel"); }));
      run.Tap("LosePanel", "Rect/ReStartBt");
      run.StepSeconds(kClosingSeconds);
      EXPECT_EQ(run.opened().back(), "PlayPanel(1)");
      EXPECT_EQ(run.app().state().play.gameEndState, GameEndState::No);
    }
  }
  // The win is already set by the fifth tap; the win panel follows only after more frames.
  EXPECT_EQ(run.app().state().play.gameEndState, GameEndState::Win);
  EXPECT_TRUE(run.StepUntil([&] { return run.Shown("qmbWinPanel"); }));
  EXPECT_FALSE(run.Shown("LosePanel"));
}

TEST(LoseBuyStepPanelTest, DecliningEndsTheCrownStreak) {
  PanelPlay run;
  // Both values start above zero, so the zeros at the end can only come from declining.
  run.user().DB_QmbCrownNumber(3);
  run.user().DB_QmbLastCrownNumber(3);
  run.StartAttempt();
  run.RunOutOfMoves();
  run.Tap(kOffer, "Rect/CloseBt");
  ASSERT_TRUE(run.StepUntil([&] { return run.Shown("LosePanel"); }));
  EXPECT_EQ(run.user().DB_QmbCrownNumber(), 0);
  EXPECT_EQ(run.user().DB_QmbLastCrownNumber(), 0);
}

TEST(LoseBuyStepPanelTest, TheBackKeyDeclinesTheOfferOnce) {
  PanelPlay run;
  run.StartAttempt();
  run.RunOutOfMoves();
  run.app().ui().OnBackKey();
  // The second press must not count as another decline, so the counter below is 1 and not 2.
  run.app().ui().OnBackKey();  // while the offer is closing
  run.StepSeconds(kClosingSeconds);
  EXPECT_TRUE(run.Shown("LosePanel"));
  EXPECT_FALSE(run.Shown(kOffer));
  EXPECT_EQ(run.play().run().level_Lose5Count[1], 1);
}

}  // namespace
}  // namespace sweetfall::testing
