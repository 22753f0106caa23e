// The removal pass and what a removal causes: top blockers taking the hit, one hit per removal
// event, multi-stage pieces, pieces that stay, the down layer, goal pieces, the linked "SJ"
// families and the "MFG1" jam jar.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/down_generation.h"
#include "game/board/top_generation.h"
#include "game/level/run_state.h"
#include "game/match/drop_manager.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/remove_manager.h"
#include "game/play/game_manager.h"
#include "tests/game/match/piece_level.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using testing::LevelSource;
using testing::PieceAt;
using testing::PieceLevel;
using testing::StepSeconds;

// Spawn keys that the boards below do not use, so refills never line up with them.
const std::vector<std::string> kOtherColours = {"E", "F"};

// Only exact matches count, and an item that is not in the list gives 0. The cast turns the signed
// count into the int that the expectations compare with.
int Count(const std::vector<std::string>& list, const std::string& item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// A cell without a top blocker reads as "N", the same sign the level rows use for it, so an
// expectation can be written the way the layout is. The null test has to come first, since GetTop
// returns null for such a cell.
std::string TopKey(BoardFixture& board, int row, int col) {
  const TopObj* top = board.scene().topGeneration().GetTop(row, col);
  return top == nullptr ? "N" : top->top.Key;
}

// Works as TopKey does, but for the layer under the pieces: "N" means that nothing lies there,
// either from the start or because the last stage broke.
std::string DownKey(BoardFixture& board, int row, int col) {
  const DownObj* down = board.scene().downGeneration().GetDown(row, col);
  return down == nullptr ? "N" : down->down.Key;
}

// Registers one removal event for `pieces` and marks them for the removal pass.
void MarkEvent(BoardFixture& board, const std::vector<Obj*>& pieces) {
  // Registering gives the pieces their shared tag. A second call is a second event with a new tag,
  // which is how the tests choose between one hit and two.
  board.scene().removeManager().SetDownAffect_2(pieces);
  // AddRemobeDes takes no list of pieces, so the state set here is what tells the pass which ones
  // to remove.
  for (Obj* piece : pieces) piece->data.SetObjState(ObjState::ReMoveIng);
}

TEST(RemovalPass, TheTopBlockerTakesTheHitAndItsPieceStays) {
  // Layouts list the top row first while row 0 is the bottom row. The matching "A A A" is
  // therefore row 0, and the "L2" in the second string covers (0, 2).
  BoardFixture board(PieceLevel({"B C B", "A A A"}, {"N N N", "N N L2"}, kOtherColours));
  // Taken before the match so that the pointer comparison below can prove that this very piece
  // stayed, not one like it.
  Obj& covered = PieceAt(board, 0, 2);
  ASSERT_TRUE(board.scene().removeManager().CheckObj(&PieceAt(board, 0, 0)));
  // The pass's first sweep ran inside the test.
  EXPECT_EQ(board.At({0, 0}), nullptr);
  EXPECT_EQ(board.At({0, 1}), nullptr);
  EXPECT_EQ(board.At({0, 2}), &covered);
  // The match had marked the piece for removal. The blocker absorbs that hit, going from L2 to L1,
  // and the piece must return to None or a later sweep would take it as still marked.
  EXPECT_EQ(covered.data.objState(), ObjState::None);
  EXPECT_EQ(TopKey(board, 0, 2), "L1");
}

// The removal's glow is a picture only: a scene nobody sees (the simulator's) leaves it out and
// plays on alike.
TEST(RemovalPass, ShowsItsGlowOnlyWhereSomeoneSees) {
  // Index 0 holds the settled board of the run that is seen, index 1 that of the run that is not.
  // They are compared once both runs are over.
  std::vector<std::string> settled[2];
  for (const bool seen : {true, false}) {
    SCOPED_TRACE(seen ? "seen" : "not seen");
    BoardFixture board(PieceLevel({"B C B", "A A A"}, {}, kOtherColours));
    board.scene().SetSeen(seen);
    ASSERT_TRUE(board.scene().removeManager().CheckObj(&PieceAt(board, 0, 0)));
    int glows = 0;
    // The comparison adds 1 for a matching child and 0 otherwise. The three removed pieces give
    // one glow apiece. They are counted before Settle, while the effects of this first sweep are
    // still the only ones.
    for (const auto& child : board.scene().root().children()) glows += child->name() == "fx_glow";
    EXPECT_EQ(glows, seen ? 3 : 0);
    // Gravity, refills and whatever follows run to their end here, so the rows compared below
    // cover all the play after the match and not just the first sweep.
    ASSERT_TRUE(board.Settle());
    settled[seen ? 0 : 1] = board.ObjRows();
  }
  EXPECT_EQ(settled[0], settled[1]);
}

// The crate BX3 at (0, 1) lies between (0, 0) and (0, 2), and the toffee B3 at (1, 1) between (1,
// 0) and (1, 2). Either one is reached from both sides. With a single tag the second side is
// ignored and BX3 ends as BX2. With a left and a right event both sides count and it ends as BX1.
TEST(RemovalPass, OneHitPerRemovalEvent) {
  // Two removed pieces flank a crate (a piece hit by its neighbours' removal, three stages) and
  // a toffee-covered piece (a top blocker hit by its neighbours' removal, four stages).
  struct HitCase {
    const char* name;
    // True puts all four pieces under one tag. False makes the left column one event and the right
    // column another.
    bool oneEvent;
    std::string crate;
    std::string toffee;
  };
  const HitCase cases[] = {
      {"both removals in one event", true, "BX2", "B2"},
      {"two events", false, "BX1", "B1"},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture board(PieceLevel({"A C A", "A BX3 A"}, {"N B3 N", "N N N"}, kOtherColours));
    Obj& lowLeft = PieceAt(board, 0, 0);
    Obj& lowRight = PieceAt(board, 0, 2);
    Obj& highLeft = PieceAt(board, 1, 0);
    Obj& highRight = PieceAt(board, 1, 2);
    if (c.oneEvent) {
      MarkEvent(board, {&lowLeft, &lowRight, &highLeft, &highRight});
    } else {
      MarkEvent(board, {&lowLeft, &highLeft});
      MarkEvent(board, {&lowRight, &highRight});
    }
    // One pass handles both events, so in the second case the two hits land in the same sweep.
    // What separates them is the tag, not the time.
    board.scene().removeManager().AddRemobeDes();
    EXPECT_EQ(PieceAt(board, 0, 1).data.key, c.crate);
    // A neighbour's hit wears the crate down but does not mark it for removal, so it is still an
    // ordinary resting piece.
    EXPECT_EQ(PieceAt(board, 0, 1).data.objState(), ObjState::None);
    EXPECT_EQ(TopKey(board, 1, 1), c.toffee);
  }
}

// The crate has "0" noted from the first move's event. Event numbers start again at "0" with the
// next move, so unless the noted tags are dropped too, the new event would look like a repeat and
// the crate would stay at BX2.
TEST(RemovalPass, TagsAreForgottenAtTheNextMove) {
  BoardFixture board(PieceLevel({"A BX3 A"}, {}, kOtherColours));
  MarkEvent(board, {&PieceAt(board, 0, 0)});
  board.scene().removeManager().AddRemobeDes();
  ASSERT_EQ(PieceAt(board, 0, 1).data.key, "BX2");

  // The next move restarts the event numbers: the same tag hits again.
  board.scene().removeManager().Clear();
  board.scene().objGeneration().Clear();
  MarkEvent(board, {&PieceAt(board, 0, 2)});
  // Makes sure that the tag really repeats. With a fresh tag such as "1" the crate would be hit
  // anyway and the test would prove nothing.
  ASSERT_EQ(PieceAt(board, 0, 2).data.removeStr, "0");
  board.scene().removeManager().AddRemobeDes();
  board.Step(2);  // the first pass sweeps again after its two frame ends
  EXPECT_EQ(PieceAt(board, 0, 1).data.key, "BX1");
}

// In both cases the marked piece is hit directly, not through a neighbour, and it must still be
// the same object in the same cell. A stage change rewrites the key in place (MB3 to MB2) and
// creates no new piece.
TEST(RemovalPass, MultiStagePiecesAndPiecesThatStay) {
  struct StayCase {
    const char* name;
    std::string key;
    std::string after;
  };
  const StayCase cases[] = {
      {"a multi-stage piece turns into its next stage", "MB3", "MB2"},
      {"a piece whose can_Des is false stays as it is", "H", "H"},
  };
  for (const StayCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture board(PieceLevel({c.key + " A"}, {}, kOtherColours));
    Obj& piece = PieceAt(board, 0, 0);
    MarkEvent(board, {&piece});
    board.scene().removeManager().AddRemobeDes();
    EXPECT_EQ(board.At({0, 0}), &piece);
    EXPECT_EQ(piece.data.key, c.after);
    // The mark has to be taken back from a piece that stays. Left in ReMoveIng, it would be picked
    // up by the next sweep and could not start a match.
    EXPECT_EQ(piece.data.objState(), ObjState::None);
  }
}

// The cake at (0, 1) lies below the middle of the matched row 1. Its stages count upwards, S1 to
// S2, whereas the keys of crates, ice and locks count down.
TEST(RemovalPass, NeighbourOfAMatchLosesAStage) {
  BoardFixture board(PieceLevel({"A A A", "C S1 C"}, {}, kOtherColours));
  Obj& cake = PieceAt(board, 0, 1);
  // TakeSounds hands over the sounds gathered so far and empties the list, so the count below
  // covers the match alone.
  board.app().TakeSounds();
  ASSERT_TRUE(board.scene().removeManager().CheckObj(&PieceAt(board, 1, 0)));
  EXPECT_EQ(board.At({0, 1}), &cake);
  EXPECT_EQ(cake.data.key, "S2");
  EXPECT_EQ(Count(board.app().TakeSounds(), "obj_cake_bite"), 1);
}

// Follows the pass frame by frame. Its first sweep runs inside CheckObj, the first frame end asks
// for gravity, and the second sweeps again if that was requested meanwhile. A request during a
// running pass is remembered and does not start a second pass beside it.
TEST(RemovalPass, AskedAgainWhileRunningItSweepsOnceMore) {
  BoardFixture board(PieceLevel({"B C B D", "A A A D"}, {}, kOtherColours));
  RemoveManager& removal = board.scene().removeManager();
  ASSERT_TRUE(removal.CheckObj(&PieceAt(board, 0, 0)));
  // The matched pieces are already gone, but the pass counts as running until its frame ends are
  // over.
  EXPECT_TRUE(removal.RemoveDesRunning());

  // The D at (0, 3) is no part of the match and a plain piece is not hurt by its neighbours'
  // removal, so only the repeated sweep can take it.
  Obj& late = PieceAt(board, 0, 3);
  MarkEvent(board, {&late});
  removal.AddRemobeDes();
  EXPECT_EQ(board.At({0, 3}), &late) << "one pass at a time";
  board.Step();  // first end of frame: gravity is asked for
  EXPECT_GT(board.scene().dropManager().dropCount, 0);
  EXPECT_EQ(board.At({0, 3}), &late);
  board.Step();  // second end of frame: the repeat sweeps
  EXPECT_FALSE(late.activeSelf());
  // The repeat goes through its own frame ends before the pass reports that it is done.
  board.Step(2);
  EXPECT_FALSE(removal.RemoveDesRunning());
}

// The flag is set before the pass is asked for. The request is then refused outright: the marked
// piece keeps its cell and no pass is left running that could sweep later.
TEST(RemovalPass, NoPassWhileTheLevelIsSkipped) {
  BoardFixture board(PieceLevel({"B C B", "A A A"}, {}, kOtherColours));
  board.scene().flags().isSkip = true;
  Obj& piece = PieceAt(board, 0, 0);
  MarkEvent(board, {&piece});
  board.scene().removeManager().AddRemobeDes();
  EXPECT_EQ(board.At({0, 0}), &piece);
  EXPECT_FALSE(board.scene().removeManager().RemoveDesRunning());
}

// Only the middle one of the three removed pieces has ice under it, so ICE2 drops to ICE1 there
// and the cells on both sides stay empty.
TEST(RemovalDownLayer, TheRemovedPieceHitsOnlyTheLayerUnderIt) {
  LevelSource level = PieceLevel({"B C B", "A A A"}, {}, kOtherColours);
  level.down = {"N N N", "N ICE2 N"};
  level.collect = {"N N N", "N C1#0 N"};
  BoardFixture board(level);
  // With the spreading flag set, a match could also lay new pieces in the down layer. Its being
  // off is what lets the "N" checks below speak about hits alone.
  ASSERT_FALSE(board.scene().state()._affect);
  ASSERT_TRUE(board.scene().removeManager().CheckObj(&PieceAt(board, 0, 0)));
  EXPECT_EQ(DownKey(board, 0, 0), "N");
  EXPECT_EQ(DownKey(board, 0, 1), "ICE1");
  EXPECT_EQ(DownKey(board, 0, 2), "N");
  EXPECT_TRUE(board.goals().icons.empty()) << "the ice still holds the collectible";
}

// The same board with a single stage of ice. The hit that clears ICE1 also frees the collectible
// above or below no longer held, sending one icon for goal type 2 and one sound within the first
// sweep.
TEST(RemovalDownLayer, BreakingTheLastIceCollectsTheCollectible) {
  LevelSource level = PieceLevel({"B C B", "A A A"}, {}, kOtherColours);
  level.down = {"N N N", "N ICE1 N"};
  level.collect = {"N N N", "N C1#0 N"};
  BoardFixture board(level);
  board.app().TakeSounds();
  ASSERT_TRUE(board.scene().removeManager().CheckObj(&PieceAt(board, 0, 0)));
  EXPECT_EQ(DownKey(board, 0, 1), "N");
  ASSERT_EQ(board.goals().icons.size(), 1u);
  EXPECT_EQ(board.goals().icons.front().goalType, LevelsType::_2);
  EXPECT_EQ(Count(board.app().TakeSounds(), "obj_animal_out"), 1);
}

TEST(RemovalGoals, GoalPiecesThroughTheRemovalPass) {
  // Destroyed means that the object is gone for good. Pooled means that it has left the board and
  // is inactive but still exists. Stays means that it keeps its cell and is at rest again.
  enum class After { Destroyed, Pooled, Stays };
  struct GoalCase {
    const char* name;
    std::string key;
    int levelType;
    int icons;
    After after;
  };
  const GoalCase cases[] = {
      {"S4 in a level of goal type 5 is collected", "S4", 5, 1, After::Destroyed},
      {"S4 elsewhere follows its table row (can_Des 0)", "S4", 2, 0, After::Stays},
      {"a fish in a level of goal type 7 is collected", "YU1", 7, 1, After::Destroyed},
      {"a fish elsewhere leaves normally", "YU1", 3, 0, After::Pooled},
      {"chocolate in a level of goal type 8 counts and leaves normally", "MB", 8, 1, After::Pooled},
      {"chocolate elsewhere leaves normally", "MB", 2, 0, After::Pooled},
  };
  for (const GoalCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSource level = PieceLevel({c.key + " B"}, {}, kOtherColours);
    level.type = c.levelType;
    BoardFixture board(level);
    // Confirms that the number in the level reached the run state as the goal type, since the
    // cases differ in nothing else for the same key.
    ASSERT_EQ(static_cast<int>(board.scene().state().levelsType), c.levelType);
    // The reference is used after the pass, even for a piece that was destroyed. Asking exists()
    // through it relies on the Obj outliving its own destruction.
    Obj& piece = PieceAt(board, 0, 0);
    MarkEvent(board, {&piece});
    board.scene().removeManager().AddRemobeDes();
    ASSERT_EQ(static_cast<int>(board.goals().icons.size()), c.icons);
    // front() is undefined on an empty list, so the icon's type is read only where one is
    // expected.
    if (c.icons > 0) {
      EXPECT_EQ(static_cast<int>(board.goals().icons.front().goalType), c.levelType);
    }
    switch (c.after) {
      case After::Destroyed:
        EXPECT_FALSE(piece.exists());
        EXPECT_EQ(board.At({0, 0}), nullptr);
        break;
      case After::Pooled:
        EXPECT_TRUE(piece.exists());
        EXPECT_FALSE(piece.activeSelf());
        EXPECT_EQ(board.At({0, 0}), nullptr);
        break;
      case After::Stays:
        EXPECT_EQ(board.At({0, 0}), &piece);
        EXPECT_EQ(piece.data.objState(), ObjState::None);
        break;
    }
  }
}

// Here the S4 is not marked itself. It sits at (1, 1) above the middle of the matched row 0 and is
// reached by the neighbour hit, yet the goal type decides its fate just as it does for a marked
// S4.
TEST(RemovalGoals, ALastCakeStageWornByANeighbourIsCollectedInACakeLevel) {
  struct CakeCase {
    const char* name;
    int levelType;
    int icons;
    bool stays;
  };
  const CakeCase cases[] = {
      {"in a cake level the neighbour hit collects it", 5, 1, false},
      {"elsewhere it follows its table row (can_Des 0) and stays", 2, 0, true},
  };
  for (const CakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSource level = PieceLevel({"B S4 B", "A A A"}, {}, kOtherColours);
    level.type = c.levelType;
    BoardFixture board(level);
    Obj& cake = PieceAt(board, 1, 1);
    ASSERT_TRUE(board.scene().removeManager().CheckObj(&PieceAt(board, 0, 0)));
    EXPECT_EQ(static_cast<int>(board.goals().icons.size()), c.icons);
    EXPECT_EQ(board.At({1, 1}) == &cake, c.stays);
  }
}

// Calls the collecting methods directly, without a pass. The goal type decides only about the
// icon: the cherry in a level of type 2 is still destroyed and still sounds, but sends nothing.
TEST(RemovalGoals, CollectionsSoundAndSendTheirIconOnlyInTheirGoalType) {
  struct CollectCase {
    const char* name;
    std::string key;
    int levelType;
    // A pointer to a member function, so that one loop can drive the three collectors, which share
    // the same (row, column) signature.
    void (RemoveManager::*collect)(int, int);
    const char* sound;  // "" = none
    int icons;
  };
  const CollectCase cases[] = {
      {"cherry", "J", 3, &RemoveManager::DesJObj, "obj_cherry_out", 1},
      {"cherry in another goal type", "J", 2, &RemoveManager::DesJObj, "obj_cherry_out", 0},
      {"fish", "YU1", 7, &RemoveManager::DesYUObj, "obj_fish_out", 1},
      {"cake", "S4", 5, &RemoveManager::DesS4Obj, "", 1},
  };
  for (const CollectCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSource level = PieceLevel({c.key + " B"}, {}, kOtherColours);
    level.type = c.levelType;
    BoardFixture board(level);
    Obj& piece = PieceAt(board, 0, 0);
    board.app().TakeSounds();
    (board.scene().removeManager().*c.collect)(0, 0);
    EXPECT_FALSE(piece.exists());
    EXPECT_EQ(board.At({0, 0}), nullptr);
    EXPECT_EQ(static_cast<int>(board.goals().icons.size()), c.icons);
    const std::vector<std::string> sounds = board.app().TakeSounds();
    if (*c.sound != '\0') {
      EXPECT_EQ(Count(sounds, c.sound), 1);
    }
    // An empty cell collects nothing.
    (board.scene().removeManager().*c.collect)(0, 0);
    EXPECT_EQ(static_cast<int>(board.goals().icons.size()), c.icons);
  }
}

// The waffle leaves its cell and sounds at once, while its icon waits. The checks at 0.45 s and
// 0.55 s bracket the half second with room for whole frames on either side.
TEST(RemovalGoals, WaffleIconStartsHalfASecondLater) {
  LevelSource level = PieceLevel({"B C", "H B"}, {}, kOtherColours);
  level.type = 4;
  BoardFixture board(level);
  board.app().TakeSounds();
  board.scene().removeManager().DesHObj(0, 0);
  EXPECT_EQ(board.At({0, 0}), nullptr);
  EXPECT_EQ(Count(board.app().TakeSounds(), "obj_waffle_collect"), 1);
  StepSeconds(board, 0.45);
  EXPECT_TRUE(board.goals().icons.empty());
  StepSeconds(board, 0.1);
  ASSERT_EQ(board.goals().icons.size(), 1u);
  EXPECT_EQ(board.goals().icons.front().goalType, LevelsType::_4);
}

// DesMBObj only reports the goal. The piece is still in its cell afterwards because taking it away
// is the removal pass's work, so a caller must not expect an empty cell.
TEST(RemovalGoals, MBSendsItsIconOnlyInItsGoalType) {
  for (const int levelType : {8, 2}) {
    SCOPED_TRACE(levelType);
    LevelSource level = PieceLevel({"MB B"}, {}, kOtherColours);
    level.type = levelType;
    BoardFixture board(level);
    board.scene().removeManager().DesMBObj(0, 0);
    EXPECT_EQ(board.goals().icons.size(), levelType == 8 ? 1u : 0u);
    EXPECT_EQ(board.At({0, 0})->data.key, "MB") << "the piece leaves the normal way";
  }
}

// The removed column touches the box at (0, 1) and (1, 1). Both hits are passed on to the anchor,
// where the second finds tag "0" already noted, so there is one hit and one sound.
TEST(RemovalBox, EveryHitOnABoxGoesToItsAnchorOncePerEvent) {
  // A box of four "CM" cells anchored at (1, 0), beside a column of three that is removed.
  LevelSource level = PieceLevel({"B C A", "? ? A", "? ? A"}, {}, kOtherColours);
  // These two assignments replace the rows written with "?" above. Index 1 is board row 1 and
  // index 2 is row 0. The number after "CM" tells the box's cells apart, and 1 is the anchor at
  // (1, 0).
  level.obj[1] = "CM#1#@#@ CM#2#@#@ A#0#@#@";
  level.obj[2] = "CM#3#@#@ CM#4#@#@ A#0#@#@";
  BoardFixture board(level);
  Obj& anchor = PieceAt(board, 1, 0);
  board.app().TakeSounds();
  ASSERT_TRUE(board.scene().removeManager().CheckObj(&PieceAt(board, 0, 2)));
  EXPECT_EQ(Count(board.app().TakeSounds(), "obj_box_hit"), 1);
  const auto& tags = board.scene().objGeneration().removeStr_List;
  // at() throws for a key that is not there, so the test stops here first if the anchor was not
  // tagged.
  ASSERT_TRUE(tags.contains(&anchor));
  EXPECT_EQ(tags.at(&anchor), std::vector<std::string>{"0"});
  for (const Cell cell : {Cell{0, 0}, Cell{0, 1}, Cell{1, 0}, Cell{1, 1}}) {
    EXPECT_EQ(PieceAt(board, cell.row, cell.column).data.key, "CM");
  }
}

// The match in row 0 touches the lock SJ5 at (0, 0). From there the chain runs SJ1, SJ2, SJ4, SJ3,
// one link after the other. SJ6 at (1, 1) touches both the match and the chain but belongs to
// another family and must survive.
TEST(RemovalLinked, BreakingSJ5TakesItsFamilyOneEvery20Milliseconds) {
  BoardFixture board(
      PieceLevel({"B SJ3 C B", "SJ2 SJ4 B C", "SJ1 SJ6 C B", "SJ5 A A A"}, {}, kOtherColours));
  // The family in the order it is found: outward from the lock, below, above, left, right.
  std::vector<Obj*> family;
  for (const Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}, Cell{2, 1}, Cell{3, 1}}) {
    family.push_back(&PieceAt(board, cell.row, cell.column));
  }
  Obj& otherFamily = PieceAt(board, 1, 1);

  ASSERT_TRUE(board.scene().removeManager().CheckObj(&PieceAt(board, 0, 1)));
  EXPECT_FALSE(family[0]->activeSelf()) << "the lock breaks at once";
  for (std::size_t i = 1; i < family.size(); ++i) {
    EXPECT_TRUE(family[i]->activeSelf());
    // The keys are emptied as soon as the lock breaks, long before the pieces go. Links still
    // waiting for their turn therefore cannot be matched or hit a second time.
    EXPECT_EQ(family[i]->data.key, "") << "nothing matches or hits a breaking chain";
  }
  for (std::size_t i = 1; i < family.size(); ++i) {
    SCOPED_TRACE(i);
    board.Step();
    // One frame is about 0.017 s, short of the wait. A link thus takes two frames, and the four
    // after the lock take eight.
    EXPECT_TRUE(family[i]->activeSelf());
    board.Step();  // 0.033 s: the 0.02 s wait has passed
    EXPECT_FALSE(family[i]->activeSelf());
  }
  EXPECT_TRUE(otherFamily.activeSelf());
  EXPECT_EQ(otherFamily.data.key, "SJ6");
}

// The jar at (2, 2) stands above the middle of the matched row 1 and is set off by that
// neighbour's removal. It claims the rest of row 2 and of column 2, except (1, 2), which the match
// has already taken.
TEST(RemovalJamJar, ClearsItsRowAndColumnAndSpreadsJam) {
  BoardFixture board(
      PieceLevel({"B C B C B", "C B MFG1 B C", "D A A A D", "B C B C B"}, {}, kOtherColours));
  // The level has no down layer of its own, so the flag must come from the jar among the pieces.
  // Spreading depends on it.
  ASSERT_TRUE(board.scene().state()._affect);
  // The order matters: the first entry is the one that goes at once, while the others are still
  // waiting.
  std::vector<Obj*> claimed;
  for (const Cell cell : {Cell{2, 1}, Cell{2, 3}, Cell{2, 0}, Cell{2, 4}, Cell{3, 2}, Cell{0, 2}}) {
    claimed.push_back(&PieceAt(board, cell.row, cell.column));
  }
  RemoveManager& removal = board.scene().removeManager();

  ASSERT_TRUE(removal.CheckObj(&PieceAt(board, 1, 1)));
  EXPECT_EQ(removal.ComboCount(), 2) << "the match and the jar";
  // The match of three scores 50. The jar's event adds 200, the amount ScoreAndComboSoundPerEvent
  // expects for six cells, and six is what the jar claims here.
  EXPECT_EQ(board.scene().state().dataManager.score, 50 + 200);
  EXPECT_FALSE(claimed[0]->activeSelf()) << "the first is removed at once";
  for (std::size_t i = 1; i < claimed.size(); ++i) {
    EXPECT_EQ(claimed[i]->data.objState(), ObjState::WaitRemove);
  }
  // This "D" is the jam of the down layer, not the colour D in row 1. It lies under the jar before
  // the waiting pieces have gone.
  EXPECT_EQ(DownKey(board, 2, 2), "D");

  StepSeconds(board, 0.5);
  for (const Obj* piece : claimed) EXPECT_FALSE(piece->activeSelf());
  // Row 2 has five cells and column 2 has four. They share (2, 2), which leaves eight, among them
  // (1, 2), where the match and not the jar removed the piece.
  for (const Cell cell : {Cell{2, 0}, Cell{2, 1}, Cell{2, 2}, Cell{2, 3}, Cell{2, 4}, Cell{0, 2},
                          Cell{1, 2}, Cell{3, 2}}) {
    EXPECT_EQ(DownKey(board, cell.row, cell.column), "D") << cell.row << "," << cell.column;
  }
}

}  // namespace
}  // namespace sweetfall
