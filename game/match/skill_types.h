#pragma once
// The enumerations every part of the match engine shares: what a piece is doing, the special it
// carries, the combined effects of two specials, and the colours of the specials' art.

#include <string_view>

#include "game/level/create_skill_type.h"

namespace sweetfall {

// What a piece is doing. Only a piece at rest (None) counts for lines, groups and swaps.
enum class ObjState {
  None = 0,                // at rest
  MoveIng = 1,             // moving in a swap, a swap-back or a booster move
  Drop = 2,                // falling along its drop path
  ReMoveIng = 3,           // marked for removal; the next removal pass takes it
  WaitRemove = 4,          // claimed by an effect or flying into a new special
  WaitSkillTwoRemove = 5,  // an area special waiting on the board for its second blast
};

// The special a piece carries; a larger value wins when one match could make several.
enum class SkillType {
  None = 0,
  X_SKILL = 1,  // made by a 2 x 2 square
  H_SKILL = 2,  // four in a row: clears its row
  V_SKILL = 3,  // four in a column: clears its column
  L_SKILL = 4,  // two lines meeting at an end of both
  T_SKILL = 5,  // two lines meeting in the middle of one of them
  C_SKILL = 6,  // five in a line, or any piece of type 6: the colour bomb
};

// SkillType plus the effects two specials make together.
enum class AllSkillType {
  None = 0,
  X_SKILL = 1,
  H_SKILL = 2,
  V_SKILL = 3,
  L_SKILL = 4,
  T_SKILL = 5,
  C_SKILL = 6,
  HH_Skill = 7,
  VV_Skill = 8,
  TT_Skill = 9,
};

// Colours of the specials' pictures; no rule of the match engine reads them.
enum class SkillColor {
  _Red = 0,
  _Yellow = 1,
  _Blue = 2,
  _Green = 3,
  _Pink = 4,
  _Orange = 5,
  _Colour = 1000,
};

// Piece types with a meaning of their own: 0 to 5 are the candy colours.
inline constexpr int kLastCandyType = 5;
inline constexpr int kColourBombType = 6;

// The enumeration name ("None", "X_SKILL", ... "C_SKILL"), as pair names are built from it.
std::string_view SkillTypeName(SkillType skill);

// The special a piece is born with for a level cell's special id: the row and column lines
// and L as named, T_SKILL as the cross X_SKILL; NONE and C_SKILL give none (a colour bomb is a
// piece whose key has type 6).
SkillType SkillTypeForCreate(CreateSkillType create);

}  // namespace sweetfall
