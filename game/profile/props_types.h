#pragma once
// Booster kinds. Their integer values are stored in the profile's indexed keys
// ("PropsSkill" + value), so they must not change.

namespace sweetfall {

// In-level boosters: the buttons below the board.
enum class PropsSkillType {
  PropsSkill_0 = 0,  // hammer: remove one piece
  PropsSkill_1 = 1,  // brush: clear the piece's row and column
  PropsSkill_2 = 2,  // glove: exchange any two pieces
};

// Pre-level boosters, chosen on the level-start panel and placed as specials at level start.
enum class PlayPropsSkillType {
  PlayPropsSkill_0 = 0,  // one L_SKILL
  PlayPropsSkill_1 = 1,  // one row or column line special
  PlayPropsSkill_2 = 2,  // one colour bomb
};

}  // namespace sweetfall
