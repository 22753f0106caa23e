// The in-level boosters: the buttons' unlock and free levels, arming, the purchase panel, and
// the hammer, the brush and the glove on the board.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/board/top_generation.h"
#include "game/level/run_state.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/play/boosters.h"
#include "game/play/game_manager.h"
#include "tests/game/match/piece_level.h"
#include "tests/game/play/boosters_board.h"
#include "tests/game/skills/skill_board.h"

namespace sweetfall {
namespace {

using testing::BoosterProfile;
using testing::BoostersBoard;
using testing::Pattern;
using testing::PieceAt;
using testing::PieceLevel;
using testing::StepSeconds;

// These numbers are also the positions in BoosterProfile::counts, so {2, 0, 0} means two hammers
// and nothing else.
constexpr PropsSkillType kHammer = PropsSkillType::PropsSkill_0;
constexpr PropsSkillType kBrush = PropsSkillType::PropsSkill_1;
constexpr PropsSkillType kGlove = PropsSkillType::PropsSkill_2;

// Refills in five colours: random, but never one colour filling a whole cleared column.
const std::vector<std::string>& kRefill = testing::kCandyColours;

// A part that does not exist counts as not shown, and so does one whose button or other ancestor
// is hidden.
bool Shown(const PropsSkill& button, const char* part) {
  const sf::Node* node = button.node().FindChild(part);
  return node != nullptr && node->activeInHierarchy();
}

std::string LevelText(const PropsSkill& button) {
  const sf::Node* text = button.node().Find("Lock/LevelText");
  return text != nullptr && text->label() != nullptr ? text->label()->text : "";
}

bool Heard(const std::vector<std::string>& sounds, const std::string& key) {
  return std::find(sounds.begin(), sounds.end(), key) != sounds.end();
}

// Uses the armed booster on the board: one tap for the hammer and the brush, the glove's two
// pieces for the glove.
void UseOn(BoostersBoard& board, PropsSkillType type, Cell cell, Cell gloveTarget) {
  board.Tap(cell);
  if (type == kGlove) board.Tap(gloveTarget);
}

// --- Buttons ---

TEST(BoosterButtons, UnlockLevelShowsTheFreeMarkAndEveryUseIsFree) {
  struct Case {
    PropsSkillType type;
    int unlockLevel;
    int held;  // boosters of each kind in the profile
  };
  // Each booster is tried at its own unlock level with none held and with two held: free use must
  // neither need a held booster nor take one.
  const Case cases[] = {{kHammer, 8, 0}, {kBrush, 13, 0}, {kGlove, 18, 0},
                        {kHammer, 8, 2}, {kBrush, 13, 2}, {kGlove, 18, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "unlock level " << c.unlockLevel << ", " << c.held);
    BoosterProfile profile;
    profile.passLevel = c.unlockLevel;
    profile.selectLevel = c.unlockLevel;
    profile.counts = {c.held, c.held, c.held};
    BoostersBoard board(PieceLevel(Pattern(5, 5), {}, kRefill), profile);
    PropsSkill& button = board.button(c.type);
    EXPECT_FALSE(button.locked());
    EXPECT_TRUE(button.isUn);
    EXPECT_TRUE(Shown(button, "Free"));
    EXPECT_FALSE(Shown(button, "CountText"));
    EXPECT_FALSE(Shown(button, "Add"));
    EXPECT_EQ(button.playingAnim(), PropsSkill::kAnim);

    // The second round shows that the free use is not spent by the first.
    for (int use = 0; use < 2; ++use) {
      SCOPED_TRACE(use);
      button.Click();
      ASSERT_TRUE(board.boosters().propsSkillReadyIng);
      UseOn(board, c.type, {2, 2}, {4, 4});
      EXPECT_FALSE(board.boosters().propsSkillReadyIng);
      // Clicks are ignored while a move resolves, so the next round can arm the booster only after
      // this one has ended.
      ASSERT_TRUE(board.FinishMove());
    }
    EXPECT_EQ(board.Count(c.type), c.held);
    // Free uses still cost moves, 20 - 2 = 18, and still count for the cat task; only the stock is
    // spared.
    EXPECT_EQ(board.scene().state().dataManager.moveStep(), 18);
    EXPECT_EQ(board.CatBoosterUses(), 2);
    EXPECT_TRUE(board.flow().panels.empty());
  }
}

TEST(BoosterButtons, LockedBeforeTheUnlockLevelUnlessTheProfileHoldsSome) {
  BoosterProfile profile;
  // Level 7 lies below the first unlock level, 8, so what is open here is open because the profile
  // holds it.
  profile.passLevel = 7;
  profile.selectLevel = 7;
  profile.counts = {2, 0, 0};
  BoostersBoard board(PieceLevel(Pattern(3, 3), {}, kRefill), profile);
  UserData& user = board.scene().user();

  // A hammer granted early unlocks the hammer for good.
  PropsSkill& hammer = board.button(kHammer);
  EXPECT_FALSE(hammer.locked());
  // Unlocked by holding some is not the same as standing at the unlock level: the hammer shows its
  // count and is not free.
  EXPECT_FALSE(hammer.isUn);
  EXPECT_TRUE(Shown(hammer, "CountText"));
  EXPECT_TRUE(user.DB_PropsSkill_OpenState(kHammer));
  // Adds -2 to the two hammers held. The button stays open because the open state was stored when
  // it was first read, and it now offers to buy more.
  user.DB_PropsSkill(kHammer, true, -2);
  hammer.RefreshCount();
  EXPECT_FALSE(hammer.locked());
  EXPECT_TRUE(Shown(hammer, "Add"));

  for (const auto& [type, text] : {std::pair{kBrush, "Lv.13"}, std::pair{kGlove, "Lv.18"}}) {
    PropsSkill& button = board.button(type);
    EXPECT_TRUE(button.locked());
    EXPECT_TRUE(Shown(button, "Lock"));
    EXPECT_EQ(LevelText(button), text);
    EXPECT_FALSE(Shown(button, "CountText"));
    EXPECT_FALSE(user.DB_PropsSkill_OpenState(type));
    // A locked button neither arms nor asks for a purchase; the empty panel list at the end
    // confirms the second half.
    button.Click();
    EXPECT_FALSE(board.boosters().propsSkillReadyIng);
    // A locked button takes no animation, so the request leaves it with none playing.
    button.PlayAnim(PropsSkill::kIdleAnim);
    EXPECT_EQ(button.playingAnim(), "");
  }
  EXPECT_TRUE(board.flow().panels.empty());
}

TEST(BoosterButtons, ArmingOneDisarmsTheOtherAndTappingAgainDisarms) {
  BoostersBoard board(PieceLevel(Pattern(3, 3), {}, kRefill));
  Boosters& boosters = board.boosters();
  PropsSkill& hammer = board.button(kHammer);
  PropsSkill& brush = board.button(kBrush);

  hammer.Click();
  EXPECT_TRUE(boosters.propsSkillReadyIng);
  EXPECT_TRUE(boosters.propsSkillBG.shown());
  EXPECT_EQ(boosters.propsSkillBG.currentPropsSkillType, kHammer);
  EXPECT_TRUE(hammer.highlighted());

  // No disarming click is needed in between: arming the brush puts the hammer back to its idle
  // animation and moves lastPropsSkill over.
  brush.Click();
  EXPECT_EQ(boosters.propsSkillBG.currentPropsSkillType, kBrush);
  EXPECT_EQ(boosters.lastPropsSkill, &brush);
  EXPECT_FALSE(hammer.highlighted());
  EXPECT_EQ(hammer.playingAnim(), PropsSkill::kIdleAnim);
  EXPECT_TRUE(brush.highlighted());

  // A second click on the armed button is the way to cancel. It has to leave nothing behind: no
  // dimming, no highlight and a null lastPropsSkill.
  brush.Click();
  EXPECT_FALSE(boosters.propsSkillReadyIng);
  EXPECT_FALSE(boosters.propsSkillBG.shown());
  EXPECT_EQ(boosters.lastPropsSkill, nullptr);
  EXPECT_FALSE(brush.highlighted());
}

TEST(BoosterButtons, ClicksAreIgnoredWhileAMoveResolvesThePlayIsPausedOrWon) {
  // Each blocker gets a fresh board and is set alone, which shows that any one of the three is
  // enough.
  for (const char* blocker : {"wait", "gamePaused", "isWin"}) {
    SCOPED_TRACE(blocker);
    BoostersBoard board(PieceLevel(Pattern(3, 3), {}, kRefill));
    const std::string name = blocker;
    if (name == "wait") board.flags().wait = true;
    if (name == "gamePaused") board.flags().gamePaused = true;
    if (name == "isWin") board.ui().isWin = true;
    board.button(kHammer).Click();
    EXPECT_FALSE(board.boosters().propsSkillReadyIng);
  }
}

TEST(BoosterButtons, NoneLeftOpensThePurchasePanelAndLeavesNothingArmed) {
  BoosterProfile profile;
  // Only the brush is held, so it can be armed first and the two empty buttons clicked while it
  // is.
  profile.counts = {0, 2, 0};
  BoostersBoard board(PieceLevel(Pattern(3, 3), {}, kRefill), profile);
  EXPECT_TRUE(Shown(board.button(kHammer), "Add"));
  board.button(kBrush).Click();
  ASSERT_TRUE(board.boosters().propsSkillReadyIng);

  board.button(kHammer).Click();
  board.button(kGlove).Click();
  // The panels come in click order, with the hammer asked for as Reward01 and the glove as
  // Reward03. Asking for a booster that has run out also disarms the brush, so a later tap on the
  // board cannot use it by surprise.
  EXPECT_EQ(board.flow().panels, (std::vector{RewardType::Reward01, RewardType::Reward03}));
  EXPECT_FALSE(board.boosters().propsSkillReadyIng);
  EXPECT_FALSE(board.boosters().propsSkillBG.shown());
  EXPECT_FALSE(board.button(kBrush).highlighted());
}

TEST(BoosterButtons, IdleAnimationStopsWithFiveMovesLeftAndTheHighlightNeedsABooster) {
  BoosterProfile profile;
  profile.counts = {0, 1, 1};
  profile.moves = 5;
  BoostersBoard board(PieceLevel(Pattern(3, 3), {}, kRefill), profile);
  // The refresh starts the highlight animation on buttons that hold a booster; the hammer, with
  // none, stays still.
  board.boosters().RefreshPropsSkillAnim();
  EXPECT_EQ(board.button(kHammer).playingAnim(), "") << "none held";
  EXPECT_EQ(board.button(kBrush).playingAnim(), PropsSkill::kAnim);
  // With 5 moves left the idle animation is refused and the highlight animation keeps running.
  board.button(kBrush).PlayAnim(PropsSkill::kIdleAnim);
  EXPECT_EQ(board.button(kBrush).playingAnim(), PropsSkill::kAnim) << "5 moves left";
}

// --- On the board ---

TEST(BoosterUse, HammerOnASpecialFiresIt) {
  // A row line special in the middle of a board where nothing lines up.
  BoostersBoard board(PieceLevel(Pattern(5, 5, {{{2, 2}, "A:1"}}), {}, kRefill));
  Obj& special = PieceAt(board, 2, 2);
  // Remembers which piece stood in each cell of the row. Refills put new pieces into the same
  // cells, so a cleared cell is known by its piece being another one, not by being empty.
  std::map<Cell, const Obj*> row;
  for (int col = 0; col < 5; ++col) row[{2, col}] = board.At({2, col});
  board.app().TakeSounds();

  board.button(kHammer).Click();
  board.Tap({2, 2});
  EXPECT_TRUE(Heard(board.app().TakeSounds(), "prop_hammer"));
  EXPECT_TRUE(board.flags().propsSkillIng);
  EXPECT_TRUE(board.flags().wait) << "a booster use is a move";
  // The move and the hammer are charged at the tap, before any frame has run and long before the
  // blow lands.
  EXPECT_EQ(board.scene().state().dataManager.moveStep(), 19);
  EXPECT_EQ(board.Count(kHammer), 2);

  // At 60 frames a second this stops one frame before the blow, when the special must still be in
  // its cell.
  StepSeconds(board, 1.2 - 1.0 / 60);
  EXPECT_EQ(board.At({2, 2}), &special) << "the hammer takes 1.2 s";
  // Half a second later the whole row has been replaced, the special included, so the hammer fired
  // the line instead of removing a single piece.
  StepSeconds(board, 0.5);
  for (const auto& [cell, piece] : row) {
    EXPECT_NE(board.At(cell), piece) << "row cell " << cell.column;
  }
  ASSERT_TRUE(board.Settle());
  EXPECT_FALSE(board.flags().propsSkillIng);
}

TEST(BoosterUse, HammerOnACoveredPieceTakesOneLayerOfTheBlocker) {
  BoostersBoard board(PieceLevel(Pattern(3, 3), {"N N N", "N L2 N", "N N N"}, kRefill));
  Obj& covered = PieceAt(board, 1, 1);
  board.button(kHammer).Click();
  board.Tap({1, 1});
  // Waits for the booster effect to finish, then checks that the blocker alone took the hit: L2
  // has become L1, and the piece beneath is the same one in its normal state.
  ASSERT_TRUE(board.FinishBooster());
  EXPECT_EQ(board.At({1, 1}), &covered);
  EXPECT_EQ(covered.data.objState(), ObjState::None);
  const TopObj* top = board.scene().topGeneration().GetTop(1, 1);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->top.Key, "L1");
}

TEST(BoosterUse, PiecesImmuneToSpecialsTakeNoBooster) {
  // "H" pieces (b_RemoveBySkill "0") take no booster; "S1" (b_Change "0") is no glove target.
  for (const PropsSkillType type : {kHammer, kBrush, kGlove}) {
    SCOPED_TRACE(static_cast<int>(type));
    BoostersBoard board(PieceLevel(Pattern(3, 3, {{{1, 1}, "H"}, {{2, 2}, "S1"}}), {}, kRefill));
    board.button(type).Click();
    board.Tap({1, 1});
    if (type == kGlove) {
      // The glove does not even pick up the "H" piece. The next two taps try the other end: (0, 0)
      // can be picked, but "S1" is refused as the second piece.
      EXPECT_EQ(board.controller().selectObj, nullptr);
      board.Tap({0, 0});
      board.Tap({2, 2});
    }
    // A refused tap costs nothing: the booster stays armed, no move begins and the three held are
    // still there.
    EXPECT_TRUE(board.boosters().propsSkillReadyIng);
    EXPECT_FALSE(board.flags().wait);
    EXPECT_EQ(board.Count(type), 3);
  }
}

TEST(BoosterUse, BrushClearsTheRowThenFiresThePieceThenClearsTheColumn) {
  // An area special in the middle: when the brush reaches it, it fires and blasts the diagonal
  // cells of its ring, which the brush's lines do not reach.
  BoostersBoard board(PieceLevel(Pattern(5, 5, {{{2, 2}, "A:4"}}), {}, kRefill));
  Obj& special = PieceAt(board, 2, 2);
  // The order in which the brush should clear: the row by rising column, then the column from row
  // 4 to row 0. The centre is left out of both lists because the special there is followed by its
  // firing instead.
  const std::vector<Cell> rowOrder = {{2, 0}, {2, 1}, {2, 3}, {2, 4}};
  const std::vector<Cell> columnOrder = {{4, 2}, {3, 2}, {1, 2}, {0, 2}};
  std::map<Cell, const Obj*> watched;
  for (const Cell cell : rowOrder) watched[cell] = board.At(cell);
  for (const Cell cell : columnOrder) watched[cell] = board.At(cell);
  const Cell diagonal{1, 1};
  watched[diagonal] = board.At(diagonal);
  board.app().TakeSounds();

  board.button(kBrush).Click();
  board.Tap({2, 2});
  EXPECT_EQ(special.data.objState(), ObjState::WaitRemove) << "claimed at once";
  // Holds the first frame at which a cell no longer has its original piece. Later changes, such as
  // refills falling through, must not overwrite it.
  std::map<Cell, int> left;
  int fired = -1;
  // 90 frames leave ample room, since the last piece is due at frame 36.
  for (int frame = 1; frame <= 90; ++frame) {
    board.Step();
    for (const auto& [cell, piece] : watched) {
      if (!left.contains(cell) && board.At(cell) != piece) left[cell] = frame;
    }
    if (fired < 0 && special.data.waitSkillTwoRemove) fired = frame;
  }

  // 0.1 s, then 0.05 s, then 0.04 s before each piece: one piece every third frame.
  std::vector<int> order;
  // A cell that never changed reads as 0 here, which matches no expected frame, so a missed piece
  // fails the comparison.
  for (const Cell cell : rowOrder) order.push_back(left[cell]);
  order.push_back(fired);
  for (const Cell cell : columnOrder) order.push_back(left[cell]);
  std::vector<int> expected;
  // At 60 frames a second 0.1 s is 6 frames, 0.05 s is 3, and 0.04 s is 2.4, which takes 3 whole
  // frames. The first piece goes at 6 + 3 + 3 = 12, the row ends at 21, the special fires at 24
  // and the column runs from 27 to 36.
  for (int i = 0; i < 9; ++i) expected.push_back(12 + 3 * i);
  EXPECT_EQ(order, expected);
  // The diagonal cell lies on neither line, so its clearing can only come from the special. It has
  // to happen after frame 24 and before the last column piece, which shows that the brush does not
  // wait for the blast to end.
  EXPECT_GT(left[diagonal], fired) << "the special's ring";
  EXPECT_LT(left[diagonal], left[columnOrder.back()]);

  const std::vector<std::string> sounds = board.app().TakeSounds();
  EXPECT_TRUE(Heard(sounds, "skill_combo"));
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "prop_brush"), 2);
  EXPECT_EQ(board.Count(kBrush), 2);
}

TEST(BoosterUse, GloveExchangesTwoDistantPiecesWithoutAMatchOrACombination) {
  struct Case {
    const char* name;
    std::map<Cell, std::string> tokens;
  };
  // (2, 2) made an "A" leaves one move on the board (the "A" at (1, 3) up), so the board is not
  // reshuffled when the move ends.
  const Case cases[] = {
      {"two plain candies", {{{2, 2}, "A"}}},
      {"two line specials", {{{2, 2}, "A"}, {{0, 0}, "A:1"}, {{4, 4}, "C:2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoostersBoard board(PieceLevel(Pattern(5, 5, c.tokens), {}, kRefill));
    Obj& first = PieceAt(board, 0, 0);
    Obj& second = PieceAt(board, 4, 4);
    // Kept to show afterwards that the specials were merely moved: firing or combining them would
    // not leave the same pieces with the same skills.
    const SkillType firstSkill = first.data.skillType;
    const SkillType secondSkill = second.data.skillType;
    board.app().TakeSounds();

    board.button(kGlove).Click();
    board.Tap({0, 0});
    EXPECT_TRUE(Heard(board.app().TakeSounds(), "prop_glove"));
    // One of the two pieces has been chosen. It is held by the controller and drawn enlarged until
    // the second tap completes the pair.
    EXPECT_EQ(board.boosters().props_2Number, 1);
    EXPECT_EQ(board.controller().selectObj, &first) << "kept after the finger lifts";
    EXPECT_GT(first.img->scale().x, 1.0f);

    board.Tap({4, 4});
    EXPECT_TRUE(Heard(board.app().TakeSounds(), "prop_glove_2"));
    // The glove and the move are charged with the second tap, which also disarms the booster and
    // brings the first piece back to its normal size.
    EXPECT_EQ(board.Count(kGlove), 2);
    EXPECT_EQ(board.scene().state().dataManager.moveStep(), 19);
    EXPECT_EQ(board.scene().state().dataManager.alreadyMoveStep, 1);
    EXPECT_FALSE(board.boosters().propsSkillReadyIng);
    EXPECT_EQ(first.img->scale().x, 1.0f);

    // The move does not end before the pieces have been exchanged and tested.
    StepSeconds(board, 1.0);
    // The pieces have changed places after a second, yet `wait` still blocks further play.
    EXPECT_TRUE(board.flags().wait);
    EXPECT_EQ(board.At({0, 0}), &second);
    EXPECT_EQ(board.At({4, 4}), &first);

    ASSERT_TRUE(board.FinishBooster());
    // An ordinary swap without a match would go back; with the glove the two pieces have to stay
    // where they were put.
    EXPECT_EQ(board.At({0, 0}), &second);
    EXPECT_EQ(board.At({4, 4}), &first);
    EXPECT_EQ(first.data.skillType, firstSkill);
    EXPECT_EQ(second.data.skillType, secondSkill);
    EXPECT_EQ(board.CatBoosterUses(), 1);
    EXPECT_TRUE(board.FinishMove());
  }
}

TEST(BoosterUse, SwitchingFromTheGloveLetsGoOfItsPiece) {
  BoostersBoard board(PieceLevel(Pattern(3, 3), {}, kRefill));
  Obj& picked = PieceAt(board, 0, 0);
  board.button(kGlove).Click();
  board.Tap({0, 0});
  ASSERT_EQ(board.controller().selectObj, &picked);

  // Changing boosters halfway through an exchange must clear the whole choice: the selected piece,
  // the count of chosen pieces and the enlarged drawing. Otherwise the half-finished exchange
  // would carry over into the next use.
  board.button(kHammer).Click();
  EXPECT_EQ(board.controller().selectObj, nullptr);
  EXPECT_EQ(board.boosters().props_2Number, 0);
  EXPECT_EQ(picked.img->scale().x, 1.0f);
  EXPECT_FALSE(board.boosters().GloveArmed());
}

TEST(BoosterUse, UsingTheLastMoveEndsTheMoves) {
  BoosterProfile profile;
  profile.moves = 1;
  BoostersBoard board(PieceLevel(Pattern(3, 3), {}, kRefill), profile);
  board.button(kHammer).Click();
  board.Tap({1, 1});
  // The count goes from 1 to 0 at the tap, and the game is paused at once. No frame is stepped
  // here, so the pause does not wait for the hammer to land.
  EXPECT_EQ(board.scene().state().dataManager.moveStep(), 0);
  EXPECT_TRUE(board.flags().gamePaused);
  EXPECT_TRUE(board.app().logLines().Contains(GameManager::kPausedLine));
}

}  // namespace
}  // namespace sweetfall
