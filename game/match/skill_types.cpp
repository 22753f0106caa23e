/*
 * Maps special kinds to their names and a level cell's special id to the special its piece
 * carries, both through plain switches without state.
 */
#include "game/match/skill_types.h"

namespace sweetfall {

std::string_view SkillTypeName(SkillType skill) {
  switch (skill) {
    case SkillType::None:
      return "None";
    case SkillType::X_SKILL:
      return "X_SKILL";
    case SkillType::H_SKILL:
      return "H_SKILL";
    case SkillType::V_SKILL:
      return "V_SKILL";
    case SkillType::L_SKILL:
      return "L_SKILL";
    case SkillType::T_SKILL:
      return "T_SKILL";
    case SkillType::C_SKILL:
      return "C_SKILL";
  }
  // Reached only by a value that is no enumerator, such as a cast integer. The switch has no
  // default, so a compiler can warn when a new enumerator lacks a case.
  return "None";
}

SkillType SkillTypeForCreate(CreateSkillType create) {
  switch (create) {
    case CreateSkillType::H_SKILL:
      return SkillType::H_SKILL;
    case CreateSkillType::V_SKILL:
      return SkillType::V_SKILL;
    case CreateSkillType::L_SKILL:
      return SkillType::L_SKILL;
    case CreateSkillType::T_SKILL:
      return SkillType::X_SKILL;
    case CreateSkillType::NONE:
    case CreateSkillType::C_SKILL:
      return SkillType::None;
  }
  return SkillType::None;
}

}  // namespace sweetfall
