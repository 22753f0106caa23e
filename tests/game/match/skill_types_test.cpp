// The piece state guard and the special a level cell's id gives.

#include "game/match/skill_types.h"

#include <gtest/gtest.h>

#include "game/match/obj.h"

namespace sweetfall {
namespace {

// One transition per row: `from` is set on a fresh piece, then `to`, and `result` is the state
// that must remain. A refused change therefore shows as `result` equal to `from`.
struct GuardCase {
  ObjState from;
  ObjState to;
  ObjState result;
};

TEST(ObjStateGuard, NoneCannotReleaseAClaimedPiece) {
  // Only a change to None is refused, and only from the two waiting states: WaitRemove to None
  // stays WaitRemove, while WaitRemove to Drop goes through. MoveIng, Drop and ReMoveIng can all
  // return to None.
  const GuardCase cases[] = {
      {ObjState::WaitRemove, ObjState::None, ObjState::WaitRemove},
      {ObjState::WaitSkillTwoRemove, ObjState::None, ObjState::WaitSkillTwoRemove},
      {ObjState::WaitRemove, ObjState::ReMoveIng, ObjState::ReMoveIng},
      {ObjState::WaitSkillTwoRemove, ObjState::ReMoveIng, ObjState::ReMoveIng},
      {ObjState::WaitRemove, ObjState::Drop, ObjState::Drop},
      {ObjState::MoveIng, ObjState::None, ObjState::None},
      {ObjState::Drop, ObjState::None, ObjState::None},
      {ObjState::ReMoveIng, ObjState::None, ObjState::None},
      {ObjState::None, ObjState::WaitRemove, ObjState::WaitRemove},
  };
  for (const GuardCase& c : cases) {
    // A new Data for each row starts at None, so the guard cannot refuse `from` and no state leaks
    // in from the row before.
    Obj::Data data;
    data.SetObjState(c.from);
    data.SetObjState(c.to);
    EXPECT_EQ(data.objState(), c.result)
        << "from " << static_cast<int>(c.from) << " to " << static_cast<int>(c.to);
  }
}

TEST(ObjData, StartsAsAFreshUnplacedPiece) {
  const Obj::Data data;
  EXPECT_EQ(data.objState(), ObjState::None);
  EXPECT_TRUE(data.buildNotDrop);
  EXPECT_TRUE(data.enterGame);
  EXPECT_LT(data.portalPos.x, 0.0f);
  EXPECT_EQ(data.defOrderLayer, -10);
  EXPECT_EQ(data.guideOrderLayer, -10);
}

TEST(SkillTypeForCreate, CellSpecialIdsGiveTheirSpecial) {
  // Two rows are not name for name: T_SKILL gives X_SKILL, and C_SKILL gives None just as NONE
  // does.
  const std::pair<CreateSkillType, SkillType> cases[] = {
      {CreateSkillType::NONE, SkillType::None},
      {CreateSkillType::H_SKILL, SkillType::H_SKILL},
      {CreateSkillType::V_SKILL, SkillType::V_SKILL},
      {CreateSkillType::L_SKILL, SkillType::L_SKILL},
      {CreateSkillType::T_SKILL, SkillType::X_SKILL},
      {CreateSkillType::C_SKILL, SkillType::None},
  };
  for (const auto& [create, skill] : cases) {
    EXPECT_EQ(SkillTypeForCreate(create), skill) << static_cast<int>(create);
  }
}

TEST(SkillTypeName, IsTheEnumerationName) {
  EXPECT_EQ(SkillTypeName(SkillType::None), "None");
  EXPECT_EQ(SkillTypeName(SkillType::X_SKILL), "X_SKILL");
  EXPECT_EQ(SkillTypeName(SkillType::C_SKILL), "C_SKILL");
}

}  // namespace
}  // namespace sweetfall
