#pragma once
// The special a level file places on a piece's cell (part 2 of the obj cell text). The level
// reader accepts only these numbers; any other becomes NONE.

namespace sweetfall {

enum class CreateSkillType {
  NONE = -1,
  H_SKILL = 1,  // row line
  V_SKILL = 2,  // column line
  L_SKILL = 3,  // area
  T_SKILL = 4,  // created as the cross special X_SKILL
  C_SKILL = 7,  // gives no special: a colour bomb is placed as a piece of type 6
};

}  // namespace sweetfall
