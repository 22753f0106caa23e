// The level controller: the opening, touches and moves, the still-board watch, the combo praise,
// the hint and the level-start reshuffle.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "game/level/run_state.h"
#include "game/match/hint_search.h"
#include "game/match/obj.h"
#include "game/match/remove_manager.h"
#include "game/play/combo_praise.h"
#include "game/play/game_manager.h"
#include "game/scene/game_scene.h"
#include "tests/game/play/level_play.h"
#include "tests/game/play/play_levels.h"

namespace sweetfall::testing {
namespace {

// Each test drives its own LevelPlay frame by frame, so no state passes from one to the next.
// StartAttempt begins the opening, and Open has to succeed before a drag can cost a move. After
// that a drag or StartWait puts the board into its waiting state, and SettleMove or counted Step
// calls bring it out again. Sixty steps make one second, so the timing checks name the exact frame
// in which a flag flips. Results are read from the play flags, the remaining moves, the recorded
// flow calls, the sounds and the log.
int MovesLeft(LevelPlay& play) { return play.scene().state().dataManager.moveStep(); }

// Taking the sounds empties the record, so a second call sees only clips played since the first.
// Ask for one clip per stretch of play.
bool Heard(LevelPlay& play, const std::string& clip) {
  const std::vector<std::string> sounds = play.app().TakeSounds();
  return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

TEST(ControllerTest, OpensThePlayTwoPointFourSecondsAfterTheSceneStart) {
  LevelPlay play(SwapLevel());
  play.StartAttempt();
  EXPECT_TRUE(play.flags().gamePaused);
  EXPECT_EQ(MovesLeft(play), 20);

  play.Step(18);  // 0.3 s: the opening animation shows
  const sf::Node* opening = play.scene().root().FindChild("vqwin02");
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(opening->sprite()->key, "vqwin02/animation");

  // Together with the 18 frames above this stops at frame 143, one short of 2.4 s (144 frames), so
  // the pause is checked on both sides of its last frame.
  play.Step(143 - 18);
  EXPECT_TRUE(play.flags().gamePaused);
  play.Step(1);  // 2.4 s
  EXPECT_FALSE(play.flags().gamePaused);

  play.Step(60);  // 1 s later the animation goes
  EXPECT_EQ(play.scene().root().FindChild("vqwin02"), nullptr);

  ASSERT_TRUE(play.Open());
  EXPECT_EQ(play.boosters().sendProps, 1);
  EXPECT_FALSE(play.flags().wait);
  EXPECT_EQ(play.flow().Count("EnterGame"), 1);
}

TEST(ControllerTest, OnlyAcceptedDragsCostAMove) {
  struct Case {
    const char* name;
    Cell from, to;
    bool counted;
  };
  // Screen pixels grow downward: dragging up on screen must reach the row above.
  const Case cases[] = {
      {"right, lines up", {1, 2}, {1, 3}, true},
      {"up, lines up", {1, 2}, {2, 2}, true},
      {"down, refused", {1, 2}, {0, 2}, false},
      {"right, refused", {0, 0}, {0, 1}, false},
  };
  // An accepted drag changes the board and leaves the wait flag up, so each case starts from a
  // fresh level with 20 moves.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelPlay play(SwapLevel());
    play.StartAttempt();
    ASSERT_TRUE(play.Open());
    play.Drag(c.from, c.to);
    EXPECT_EQ(MovesLeft(play), c.counted ? 19 : 20);
    EXPECT_EQ(play.scene().state().dataManager.alreadyMoveStep, c.counted ? 1 : 0);
    // No frames are stepped here to settle the board, so an accepted drag still shows the wait
    // flag, while a refused one never raised it.
    EXPECT_EQ(play.flags().wait, c.counted);
  }
}

TEST(ControllerTest, ADragOfFortyPixelsPicksNoNeighbour) {
  LevelPlay play(SwapLevel());
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
  // The limit itself is excluded: 40 pixels leave all 20 moves, and 41 pixels take one. The
  // refused drag costs nothing, so the same board serves for both.
  play.Drag({1, 2}, {1, 3}, 40.0f);
  EXPECT_EQ(MovesLeft(play), 20);
  play.Drag({1, 2}, {1, 3}, 41.0f);
  EXPECT_EQ(MovesLeft(play), 19);
}

TEST(ControllerTest, TakesNoMoveWhileTheLevelIsNotPlayable) {
  LevelPlay play(SwapLevel());
  play.StartAttempt();
  // One second is well inside the 2.4 s opening, so the drag below meets a paused level.
  play.Step(60);  // the opening runs
  const Obj* before = play.At({1, 2});
  play.Drag({1, 2}, {1, 3});
  EXPECT_EQ(MovesLeft(play), 20);
  // Comparing the piece pointer shows that the cell was left alone, which the move count by itself
  // would not prove.
  EXPECT_EQ(play.At({1, 2}), before);
}

TEST(ControllerTest, TheMoveEndsAfterSixStillChecksSinceTheLastActivity) {
  LevelPlay play(SwapLevel());
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
  GameManager& game = play.controller();

  // A still board: checks at 0.1 s, 0.2 s, ... 0.6 s, then one frame.
  game.StartWait(false);
  // Six checks of six frames each make 36 frames. The flag is still up then and drops in the frame
  // after.
  play.Step(36);
  EXPECT_TRUE(play.flags().wait);
  play.Step(1);
  EXPECT_FALSE(play.flags().wait);

  // A booster effect keeps the board busy for 0.5 s: the move ends 0.6 s after it stopped.
  play.flags().propsSkillIng = true;
  game.StartWait(false);
  // These 30 busy frames must not count towards the six still checks. If they did, the wait would
  // end 7 frames after the effect stops instead of 37.
  play.Step(30);
  play.flags().propsSkillIng = false;
  play.Step(36);
  EXPECT_TRUE(play.flags().wait);
  play.Step(1);
  EXPECT_FALSE(play.flags().wait);
}

TEST(ControllerTest, ComboPraiseWordsByComboCount) {
  struct Case {
    int combo;
    const char* sound;  // "" for no praise
    const char* animation;
  };
  // The cases sit on both sides of each step: praise starts at 3 and the word changes at 5, 7 and
  // 10.
  const Case cases[] = {{0, "", ""},
                        {2, "", ""},
                        {3, "good", "Good"},
                        {4, "good", "Good"},
                        {5, "great", "Great"},
                        {6, "great", "Great"},
                        {7, "perfect", "Perfect"},
                        {9, "perfect", "Perfect"},
                        {10, "unbelievable", "Unbelievable"},
                        {12, "unbelievable", "Unbelievable"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combo);
    const std::optional<ComboPraiseWord> word = ComboPraise(c.combo);
    if (std::string(c.sound).empty()) {
      EXPECT_FALSE(word.has_value());
    } else {
      // An assertion that stops the test is needed here, because reading through an empty optional
      // is undefined.
      ASSERT_TRUE(word.has_value());
      EXPECT_EQ(word->sound, c.sound);
      EXPECT_EQ(word->animation, c.animation);
    }
  }
}

TEST(ControllerTest, TheEndOfAMovePlaysThePraiseOfItsCombo) {
  LevelPlay play(SwapLevel());
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
  // Drops the clips recorded so far, so that the praise found below must come from the end of this
  // move.
  play.app().TakeSounds();
  // The combo is set by hand instead of building a cascade; 7 is the lowest count that earns
  // "perfect". StartWait then stands in for the move whose end plays it.
  play.scene().removeManager().comboCount = 7;
  play.controller().StartWait(false);
  ASSERT_TRUE(play.SettleMove());
  EXPECT_TRUE(Heard(play, "perfect"));
  const sf::Node* praise = play.scene().root().Find("GameUI/Praise");
  ASSERT_NE(praise, nullptr);
  EXPECT_TRUE(praise->active());
  EXPECT_EQ(praise->sprite()->key, "praise/Perfect");
}

TEST(ControllerTest, TheHintFramesTheHintedMoveAfterTheHintDelayAndAMoveClearsThem) {
  LevelPlay play(SwapLevel());
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
  GameManager& game = play.controller();
  play.Step(2 * 60);
  // These checks stop the test on failure because both pieces and the frame are dereferenced
  // below.
  ASSERT_NE(game.warnObj1, nullptr);
  ASSERT_NE(game.warnObj2, nullptr);
  ASSERT_TRUE(game.warnKuang1);
  EXPECT_TRUE(game.warnKuang1->active());
  EXPECT_EQ(game.warnKuang1->position(), game.warnObj1->worldPosition());
  EXPECT_EQ(game.warnKuang2->position(), game.warnObj2->worldPosition());

  play.Drag({1, 2}, {1, 3});
  EXPECT_FALSE(game.warnKuang1->active());
  EXPECT_FALSE(game.warnKuang2->active());
}

TEST(ControllerTest, ADeadOpeningBoardIsReshuffledAndStillGetsTheLevelStartGifts) {
  // Every row and column holds each colour once: no swap lines anything up.
  LevelSource level = PieceLevel({"A B C", "B C A", "C A B"});
  LevelPlay play(level);
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
  // The log line shows that the dead board was noticed. The single sendProps below shows that the
  // reshuffle neither skipped the gifts nor gave them twice.
  EXPECT_TRUE(play.app().logLines().Contains("死局~~~"));
  EXPECT_EQ(play.boosters().sendProps, 1);
  EXPECT_FALSE(play.flags().wait);
}

TEST(ControllerTest, RunningOutOfMovesOpensTheOfferAfterTheCascadeAndDeclinedItLoses) {
  LevelPlay play(SwapLevel(1));
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
  play.Drag({1, 2}, {1, 3});
  // The pause comes as soon as the only move is spent, while the cascade it set off has yet to
  // settle.
  EXPECT_EQ(MovesLeft(play), 0);
  EXPECT_TRUE(play.flags().gamePaused);
  EXPECT_TRUE(play.app().logLines().Contains(GameManager::kPausedLine));

  ASSERT_TRUE(play.SettleMove());
  EXPECT_EQ(play.flow().Count("LoseBuyStep"), 0);
  // The offer is due 24 frames after the move ends, so 23 frames must still show none.
  play.Step(23);
  EXPECT_EQ(play.flow().Count("LoseBuyStep"), 0);
  play.Step(1);  // 0.4 s after the end of the move
  EXPECT_EQ(play.flow().Count("LoseBuyStep"), 1);
  // The offer is declined at once in this setup, so the panel and the loss are recorded in the
  // same frame as the offer.
  EXPECT_EQ(play.flow().Count("LosePanel"), 1);
  EXPECT_EQ(play.flow().Count("GameLose"), 1);
  EXPECT_TRUE(play.run().isLose);
  EXPECT_EQ(play.run().isLoseCount, 1);

  // No free move once the moves are used up, though the board still has one.
  const std::optional<MoveHint> move = FindMoveHint(play.scene());
  ASSERT_TRUE(move.has_value());
  // The cell is copied before the drag, so the last check looks at the starting place even if the
  // piece were to move.
  const Cell from = move->obj1->data.cell();
  play.Drag(from, move->obj2->data.cell());
  EXPECT_EQ(play.scene().state().dataManager.alreadyMoveStep, 1);
  EXPECT_EQ(play.At(from), move->obj1);
}

}  // namespace
}  // namespace sweetfall::testing
