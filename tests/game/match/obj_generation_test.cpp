// Piece generation: the initial fill, the keys that count while it runs, the refill from the
// top, the random conversion into specials and the pool.

#include "game/match/obj_generation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/data_error.h"
#include "game/board/grid_generation.h"
#include "game/level/level_manager.h"
#include "game/match/obj.h"
#include "game/match/pool_manager.h"
#include "tests/game/match/piece_level.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using testing::PieceAt;
using testing::PieceLevel;
using testing::StepSeconds;

// Building a BoardFixture runs the initial fill, so the fill tests mostly inspect the finished
// grid, while the others call the refill, conversion and pool methods directly on a small board.
// Level rows are written from the top, but row 0 of the grid is the bottom one. PieceLevel's
// second argument lays covers over the pieces and its third lists the spawn keys; short key lists
// leave a draw one permitted result, which makes random code testable. Pieces go through ClearObj
// before AddObjStack puts them in the pool.
int CountLog(BoardFixture& board, const std::string& line) {
  int count = 0;
  for (const auto& entry : board.app().logLines().entries()) count += entry.line == line;
  return count;
}

TEST(ObjGenerationFill, LevelCellFields) {
  testing::LevelSource level = PieceLevel({"? ? ? ?"});
  // Part 0 fixes the key, and part 2 the special, where 2 is V_SKILL. When part 0 is "@", part 3
  // decides: "@" draws a random key, "G" leaves the cell empty and "B" makes a B piece.
  level.obj = {"@#0#@#@ A#0#2#@ @#0#@#G @#0#@#B"};
  BoardFixture board(level);
  const Obj& random = PieceAt(board, 0, 0);
  EXPECT_TRUE(random.data.key == "A" || random.data.key == "B" || random.data.key == "C");
  EXPECT_EQ(PieceAt(board, 0, 1).data.key, "A");
  EXPECT_EQ(PieceAt(board, 0, 1).data.skillType, SkillType::V_SKILL);
  EXPECT_EQ(board.At({0, 2}), nullptr);
  EXPECT_EQ(PieceAt(board, 0, 3).data.key, "B");
  EXPECT_TRUE(board.scene().objGeneration().isInitEnd);
}

TEST(ObjGenerationFill, RandomBoardsHaveNoReadyMadeLinesOrSquares) {
  // One seed could avoid lines by luck, so several boards are filled.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    std::vector<std::string> rows(8, "? ? ? ? ? ? ? ?");
    BoardFixture board(PieceLevel(rows, {}, {"A", "B", "C"}), seed);
    const auto key = [&](int r, int c) { return PieceAt(board, r, c).data.key; };
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        // Each cell looks only to the right and up, so a line or square is tested once, from its
        // lowest left cell. The bounds keep the look inside the board: column 5 is the last start
        // of a row of three, as 5 + 2 = 7.
        if (c + 2 < 8) {
          EXPECT_FALSE(key(r, c) == key(r, c + 1) && key(r, c) == key(r, c + 2));
        }
        if (r + 2 < 8) {
          EXPECT_FALSE(key(r, c) == key(r + 1, c) && key(r, c) == key(r + 2, c));
        }
        if (r + 1 < 8 && c + 1 < 8) {
          EXPECT_FALSE(key(r, c) == key(r, c + 1) && key(r, c) == key(r + 1, c) &&
                       key(r, c) == key(r + 1, c + 1));
        }
      }
    }
  }
}

TEST(ObjGenerationFill, CellsDecidedLaterCountWithTheirLevelKey) {
  // Rows 1 and 2 are made after row 0, but their fixed key "A" already counts for it; the
  // caramel variant "A_B" counts as "A" too.
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    // The random cell is row 0, under two A pieces. Drawing A would line up three, which leaves B
    // as the only key that passes.
    BoardFixture column(PieceLevel({"A", "A", "?"}, {}, {"A", "B"}), seed);
    EXPECT_EQ(PieceAt(column, 0, 0).data.key, "B") << seed;

    // Comparing the full key "A_B" with a drawn "A" would miss this line.
    BoardFixture row(PieceLevel({"A_B A_B ?"}, {}, {"A", "B"}), seed);
    EXPECT_EQ(PieceAt(row, 0, 2).data.key, "B") << seed;
  }
}

TEST(ObjGenerationFill, GetMapKey) {
  BoardFixture board(PieceLevel({"A_B ? B"}));
  ObjGeneration& generation = board.scene().objGeneration();
  EXPECT_EQ(generation.GetMapKey(-1, 0), "ERROR");
  EXPECT_EQ(generation.GetMapKey(0, 3), "ERROR");
  // GetMapKey drops the variant suffix and gives "A" for "A_B", whereas GetDropTmpKey returns the
  // key whole. Both answer "ERROR" off the board instead of throwing.
  EXPECT_EQ(generation.GetMapKey(0, 0), "A");
  EXPECT_EQ(generation.GetMapKey(0, 2), "B");
  EXPECT_EQ(generation.GetDropTmpKey(0, 0), "A_B");
  EXPECT_EQ(generation.GetDropTmpKey(1, 0), "ERROR");
}

TEST(ObjGenerationFill, AKeyThatAlwaysLinesUpIsALevelDataError) {
  // With "A" the only spawn key, a random cell next to "A A" can never be drawn.
  BoardFixture board(PieceLevel({"A A B"}, {}, {"A"}));
  // The cell starts as a fixed B and turns random only now, because the fill run by the fixture's
  // constructor would otherwise throw before the test could catch it.
  board.scene().levelManager().obj.at(0, 2) = "@#0#@#@";
  try {
    board.scene().objGeneration().Init();
    FAIL() << "the fill should fail";
  } catch (const sf::DataError& error) {
    EXPECT_EQ(error.source(), "qmbLevel_1.data");
  }
  // Each refused draw logs this line once, so the count shows that the fill gives up after
  // kCreateTries draws and does not loop forever.
  EXPECT_EQ(CountLog(board, "create Obj Error 100+"), ObjGeneration::kCreateTries);
}

TEST(ObjGenerationFill, AnEmptySpawnTableIsALevelDataError) {
  // The level reader refuses such a file; a model without spawn keys all the same can be
  // neither filled nor refilled.
  BoardFixture board(PieceLevel({"A B"}));
  board.scene().levelManager().gemSpawnChance.clear();
  // The initial fill and the refill are separate ways to a draw, so each has to refuse the empty
  // table itself.
  EXPECT_THROW(board.scene().objGeneration().Init(), sf::DataError);
  EXPECT_THROW(board.scene().objGeneration().BuildObj({{0, {0}}}), sf::DataError);
}

TEST(ObjGenerationRefill, AvoidsASettledPairWhenAnotherKeyPasses) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    BoardFixture board(PieceLevel({"A A ."}, {}, {"A", "B"}), seed);
    // The map goes from a column to the rows to fill, so this is row 0 of column 2, beside the two
    // A pieces.
    board.scene().objGeneration().BuildObj({{2, {0}}});
    EXPECT_EQ(PieceAt(board, 0, 2).data.key, "B") << seed;
  }
  // With no other key to draw, the refill accepts the line of three, where the initial fill treats
  // the same case as an error.
  BoardFixture only(PieceLevel({"A A ."}, {}, {"A"}));
  only.scene().objGeneration().BuildObj({{2, {0}}});
  EXPECT_EQ(PieceAt(only, 0, 2).data.key, "A");
}

TEST(ObjGenerationRefill, NewPiecesEnterAboveTheColumnOneCellApart) {
  BoardFixture board(PieceLevel({".", ".", "A"}));
  // Takes the sounds made so far, so that the first one read at the end belongs to the refill.
  board.app().TakeSounds();
  ObjGeneration& generation = board.scene().objGeneration();
  // Rows are listed lowest first, and that order sets the spawn heights: row 1 starts 0.76 above
  // the top row, row 2 at 1.52. The reverse order would make the pieces cross.
  generation.BuildObj({{0, {1, 2}}});
  const Obj& lower = PieceAt(board, 1, 0);
  const Obj& upper = PieceAt(board, 2, 0);
  // Both are still at their spawn points: one cell above the top row, and one above that.
  const float cell = 0.76f;
  const float topRowY = board.scene().gridGeneration().GetPositionByRowCol(2, 0).y;
  EXPECT_NEAR(lower.gameObject()->position().y, topRowY + cell, 1e-4);
  EXPECT_NEAR(upper.gameObject()->position().y, topRowY + 2 * cell, 1e-4);
  EXPECT_FALSE(lower.data.enterGame);
  EXPECT_FALSE(lower.data.buildNotDrop);
  // The dictionary keeps the last piece made for the column, which is the highest one.
  EXPECT_EQ(generation.buildColLastGameDic[0], &upper);
  EXPECT_EQ(board.app().TakeSounds().front(), "candy_fall1");
}

TEST(ObjGenerationRefill, PendingKeyWaitsForMoreThanTenPooledPieces) {
  BoardFixture board(PieceLevel({"A B C A", "B C A B", "C A B C"}, {}, {"A", "B", "C"}));
  ObjGeneration& generation = board.scene().objGeneration();
  PoolManager& pool = generation.poolManager();
  const auto toPool = [&](int row, int col) {
    Obj* piece = generation.objArray().at(row, col);
    generation.ClearObj(*piece);
    pool.AddObjStack(piece);
  };
  // Four, four and two pieces make 10, the largest count at which a pending key still has to wait.
  for (int col = 0; col < 4; ++col) toPool(2, col);
  for (int col = 0; col < 4; ++col) toPool(1, col);
  toPool(0, 0);
  toPool(0, 1);
  ASSERT_EQ(pool.pooledCount(), 10u);
  pool.AddObjKey("H");
  EXPECT_TRUE(pool.PDCon("H"));

  generation.ObjInstantiate_Top(0, 0);
  // H is not among the spawn keys, so an H on the board could only be the pending one.
  EXPECT_NE(PieceAt(board, 0, 0).data.key, "H");
  EXPECT_TRUE(pool.PDCon("H"));

  toPool(0, 2);
  // The count goes from 10 to 11 only because the spawn before took nothing from the pool.
  ASSERT_EQ(pool.pooledCount(), 11u);
  // Above ten the pending key is used up and a pooled piece carries it, which brings the count
  // back to 10.
  Obj* reused = generation.ObjInstantiate_Top(2, 0);
  EXPECT_EQ(reused->data.key, "H");
  EXPECT_FALSE(pool.PDCon("H"));
  EXPECT_TRUE(reused->activeSelf());
  EXPECT_EQ(pool.pooledCount(), 10u);
}

TEST(PoolManager, AddObjStackAndEndClear) {
  BoardFixture board(PieceLevel({"A B C"}));
  ObjGeneration& generation = board.scene().objGeneration();
  PoolManager& pool = generation.poolManager();

  // A null piece is logged and not stored.
  pool.AddObjStack(nullptr);
  EXPECT_TRUE(board.app().logLines().Contains("Add Not Game"));

  Obj* a = generation.objArray().at(0, 0);
  generation.ClearObj(*a);
  pool.AddObjStack(a);
  // Adding the same piece twice must not pool it twice, or two later spawns could be handed one
  // object.
  pool.AddObjStack(a);
  EXPECT_EQ(pool.pooledCount(), 1u);
  EXPECT_FALSE(a->activeSelf());

  // (0, 1) is destroyed; (0, 2) is a stray: the grid holds another piece at its cell.
  Obj* b = generation.objArray().at(0, 1);
  generation.ClearObj(*b);
  b->DestroyObject();
  Obj* stray = generation.objArray().at(0, 2);
  // Creating a piece on an occupied cell replaces the grid entry only; the old piece stays active
  // but belongs to no cell.
  generation.ObjInstantiate(0, 2, "A", CreateSkillType::NONE);
  // Read after the replacement was made, so the drop of 2 is exactly the destroyed piece and the
  // stray.
  const std::size_t before = pool.objs().size();
  pool.EndClear();
  EXPECT_EQ(pool.objs().size(), before - 2);
  EXPECT_FALSE(stray->exists());
  // The pooled piece outlives the sweep, as does the one the grid holds.
  EXPECT_TRUE(a->exists());
  EXPECT_TRUE(generation.objArray().at(0, 2)->activeSelf());
}

TEST(ObjGenerationRangeChangeSkill, OnlyPlainCandiesAtRestAndUncovered) {
  // Covered (A1 over the first A), a special, a board object, and one plain candy.
  BoardFixture board(PieceLevel({"A A:1 H B"}, {"A1 N N N"}));
  ObjGeneration& generation = board.scene().objGeneration();
  // The pick is random, but three of the four pieces are ruled out, which forces column 3.
  Obj* chosen = generation.RangeChangeSkill(SkillType::L_SKILL);
  ASSERT_EQ(chosen, board.At({0, 3}));
  EXPECT_EQ(chosen->data.skillType, SkillType::L_SKILL);
  // The B is now a special itself, so no candidate is left and the result is null.
  EXPECT_EQ(generation.WinRangeChangeSkill(SkillType::H_SKILL), nullptr);
}

}  // namespace
}  // namespace sweetfall
