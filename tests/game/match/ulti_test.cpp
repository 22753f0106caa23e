// The piece finders of the specials on real boards (holes, empty cells, blockers), the colour
// finder, the removal filter and the combination class of two swapped pieces.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/obj.h"
#include "game/match/ulti.h"
#include "tests/game/match/piece_level.h"
#include "tests/support/board_fixture.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using testing::LevelSource;
using testing::PieceAt;
using testing::PieceLevel;

template <class Pieces>
std::string Describe(const Pieces& pieces) {
  std::string text;
  for (const Obj* piece : pieces) {
    text += fmt::format("({},{})", piece->data.row(), piece->data.col());
  }
  return text;
}

TEST(UltiFinders, LinesRunOverHolesEmptyCellsAndBlockers) {
  // A hole at (1, 2), an empty cell at (1, 4), a glass dome over (0, 4).
  LevelSource level =
      PieceLevel({"B C . A . A C", "A B C A C B A"}, {"N N N N N N N", "N N N N A1 N N"});
  level.floor = {"F F N F F F F", "F F F F F F F"};
  BoardFixture board(level);

  // Row 1 seen from (1, 3): the hole and the empty cell are passed over; the scan goes on to
  // both edges.
  EXPECT_EQ(Describe(Ulti::GetObjLittleH_Skill(board.scene(), PieceAt(board, 1, 3))),
            "(1,1)(1,5)(1,0)(1,6)");
  // Column 4 seen from the covered piece at (0, 4): nothing below, the cell above is empty.
  EXPECT_EQ(Describe(Ulti::GetObjLittleV_Skill(board.scene(), PieceAt(board, 0, 4))), "");
  // A piece under a top blocker is listed.
  EXPECT_EQ(Describe(Ulti::GetObjLittleH_Skill(board.scene(), PieceAt(board, 0, 5))),
            "(0,4)(0,6)(0,3)(0,2)(0,1)(0,0)");
  // The position lines list every cell, pieces or not.
  EXPECT_EQ(Ulti::GetObjLittleH_Skill_Pos(board.scene(), PieceAt(board, 1, 3)).size(), 6u);
  EXPECT_EQ(Describe(Ulti::GetObjLittleH_PropsSkill(board.scene(), PieceAt(board, 1, 3))),
            "(1,0)(1,1)(1,3)(1,5)(1,6)");
  EXPECT_EQ(Describe(Ulti::GetObjLittleV_PropsSkill(board.scene(), PieceAt(board, 0, 0))),
            "(1,0)(0,0)");
}

TEST(UltiFinders, NeighboursBelowAboveLeftRight) {
  BoardFixture board(PieceLevel({"A A B", "A A A", "C A A"}));
  Obj& centre = PieceAt(board, 1, 1);
  EXPECT_EQ(Describe(Ulti::GetObjGround(board.scene(), centre)), "(0,1)(2,1)(1,0)(1,2)");
  EXPECT_EQ(Describe(Ulti::GetObjGround(board.scene(), PieceAt(board, 2, 1))), "(1,1)(2,0)");
  EXPECT_EQ(Describe(Ulti::GetObjGround_NoType(board.scene(), PieceAt(board, 2, 1))),
            "(1,1)(2,0)(2,2)");
  EXPECT_TRUE(Ulti::CheckObjNull_Skill(board.scene(), 0, 0));
  EXPECT_FALSE(Ulti::CheckObjNull_Skill(board.scene(), 3, 0));
  EXPECT_FALSE(Ulti::CheckCandyNull(board.scene(), -1, 0));
}

TEST(UltiColourFinder, FirstEligibleCandyChoosesTheColour) {
  // Row 0 (bottom): a leaving A, a colour bomb, a board object and a claimed B.
  LevelSource level = PieceLevel({"A B C B", "A CB H B"});
  level.top = {"A1 N B N", "N N N N"};
  BoardFixture board(level);
  PieceAt(board, 0, 0).data.SetObjState(ObjState::ReMoveIng);
  PieceAt(board, 0, 3).data.SetObjState(ObjState::WaitRemove);

  // Row 0 offers no candy that may choose. In row 1, (1, 0) lies under a glass dome
  // (b_SelectByC 0) and is passed over, so B at (1, 1) chooses; (1, 2) lies under a sugar net
  // (b_SelectByC 1) and counts like an open cell.
  EXPECT_EQ(Describe(Ulti::GetObj_C_Skill(board.scene(), -1)), "(1,1)(1,3)");
  // With a colour given, states are not tested, but colour bombs never come.
  EXPECT_EQ(Describe(Ulti::GetObj_C_Skill(board.scene(), 1)), "(0,3)(1,1)(1,3)");
  EXPECT_EQ(Describe(Ulti::GetObj_C_Skill(board.scene(), 2)), "(1,2)");
  EXPECT_EQ(Describe(Ulti::GetObj_C_Skill(board.scene(), 6)), "");
}

TEST(UltiColourFinder, NothingEligibleGivesNothing) {
  BoardFixture board(PieceLevel({"CB H", "A B"}));
  PieceAt(board, 0, 0).data.SetObjState(ObjState::WaitRemove);
  PieceAt(board, 0, 1).data.SetObjState(ObjState::ReMoveIng);
  EXPECT_EQ(Describe(Ulti::GetObj_C_Skill(board.scene(), -1)), "");
}

TEST(UltiRemoveState, KeepsEachPieceOnceAndClaimsIt) {
  BoardFixture board(PieceLevel({"A B C", "B C A", "C A B"}));
  GameScene& scene = board.scene();
  Obj& centre = PieceAt(board, 1, 1);

  const std::vector<Obj*> rows = Ulti::RemoveState(scene, Ulti::GetObjBigH_Skill(scene, centre));
  const std::vector<Obj*> columns = Ulti::RemoveState(scene, Ulti::GetObjBigV_Skill(scene, centre));
  EXPECT_EQ(rows.size(), 9u);
  EXPECT_TRUE(columns.empty()) << "the 3 x 3 block went with the rows";
  for (const Obj* piece : rows) EXPECT_EQ(piece->data.objState(), ObjState::WaitRemove);

  // The 5 x 5 square lists corners twice; the filter keeps the first.
  BoardFixture wide(PieceLevel({"A B C A B", "B C A B C", "C A B C A", "A B C A B", "B C A B C"}));
  const std::vector<Obj*> tian = Ulti::GetObjBigGround_Tian(wide.scene(), PieceAt(wide, 2, 2));
  EXPECT_EQ(tian.size(), 32u);
  EXPECT_EQ(Ulti::RemoveState(wide.scene(), tian).size(), 24u);
}

TEST(UltiRemoveState, SkipsClaimedAndImmunePieces) {
  // H (waffle) and SJ1 (chain) have b_RemoveBySkill 0.
  BoardFixture board(PieceLevel({"H SJ1 A B C A"}));
  GameScene& scene = board.scene();
  PieceAt(board, 0, 2).data.SetObjState(ObjState::WaitRemove);
  PieceAt(board, 0, 3).data.SetObjState(ObjState::ReMoveIng);
  PieceAt(board, 0, 4).data.SetObjState(ObjState::WaitSkillTwoRemove);
  const std::vector<Obj*> kept =
      Ulti::RemoveState(scene, Ulti::GetObjLittleH_PropsSkill(scene, PieceAt(board, 0, 0)));
  EXPECT_EQ(Describe(kept), "(0,5)");
  EXPECT_EQ(PieceAt(board, 0, 0).data.objState(), ObjState::None);
  EXPECT_EQ(PieceAt(board, 0, 1).data.objState(), ObjState::None);
  EXPECT_EQ(PieceAt(board, 0, 3).data.objState(), ObjState::ReMoveIng);
}

TEST(UltiPairs, SkillStrNamesInAscendingOrder) {
  EXPECT_EQ(Ulti::GetSkillStr(SkillType::None, SkillType::None), "None_None");
  EXPECT_EQ(Ulti::GetSkillStr(SkillType::C_SKILL, SkillType::None), "None_C_SKILL");
  EXPECT_EQ(Ulti::GetSkillStr(SkillType::H_SKILL, SkillType::X_SKILL), "X_SKILL_H_SKILL");
  EXPECT_EQ(Ulti::GetSkillStr(SkillType::V_SKILL, SkillType::H_SKILL), "H_SKILL_V_SKILL");
}

TEST(UltiPairs, CombinationClassOfEveryPair) {
  using S = SkillType;
  const S all[] = {S::None, S::X_SKILL, S::H_SKILL, S::V_SKILL, S::L_SKILL, S::T_SKILL, S::C_SKILL};
  // Rows and columns in the order of `all`.
  const int expected[7][7] = {
      //  N  X  H  V  L  T  C
      {0, 0, 0, 0, 0, 0, 1},  // None
      {0, 6, 5, 5, 6, 6, 3},  // X
      {0, 5, 4, 4, 5, 5, 3},  // H
      {0, 5, 4, 4, 5, 5, 3},  // V
      {0, 6, 5, 5, 6, 6, 3},  // L
      {0, 6, 5, 5, 6, 6, 3},  // T
      {1, 3, 3, 3, 3, 3, 2},  // C
  };
  for (int i = 0; i < 7; ++i) {
    for (int j = 0; j < 7; ++j) {
      EXPECT_EQ(Ulti::PD_IsCSkill(all[i], all[j]), expected[i][j])
          << Ulti::GetSkillStr(all[i], all[j]);
    }
  }
}

TEST(UltiPairs, ClassOfTwoPiecesReadsTheirSpecials) {
  BoardFixture board(PieceLevel({"A:1 CB B:4"}));
  EXPECT_EQ(Ulti::PD_IsCSkill(PieceAt(board, 0, 0), PieceAt(board, 0, 1)), 3);
  EXPECT_EQ(Ulti::PD_IsCSkill(PieceAt(board, 0, 2), PieceAt(board, 0, 0)), 5);
}

TEST(UltiListPlus, FirstListReversedThenThePieceThenTheSecond) {
  BoardFixture board(PieceLevel({"A B C D E"}));
  std::vector<Obj*> pieces;
  for (int col = 0; col < 5; ++col) pieces.push_back(&PieceAt(board, 0, col));
  EXPECT_EQ(Describe(Ulti::ListPlus({pieces[0], pieces[1]}, {pieces[3], pieces[4]}, pieces[2])),
            "(0,1)(0,0)(0,2)(0,3)(0,4)");
  EXPECT_EQ(Describe(Ulti::ListPlus({pieces[0]}, {pieces[1]}, nullptr)), "(0,0)(0,1)");
}

}  // namespace
}  // namespace sweetfall
