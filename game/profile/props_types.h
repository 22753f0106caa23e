#pragma once
// Booster kinds. Their integer values are stored in the profile's indexed keys
// ("PropsSkill" + value), so they must not change.

#include <string_view>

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

// The boosters' names as the player reads them (panel titles).
constexpr std::string_view BoosterName(PropsSkillType t) {
  switch (t) {
    case PropsSkillType::PropsSkill_0:
      return "Hammer";
    case PropsSkillType::PropsSkill_1:
      return "Brush";
    case PropsSkillType::PropsSkill_2:
      return "Glove";
  }
  return {};
}
constexpr std::string_view BoosterName(PlayPropsSkillType t) {
  switch (t) {
    case PlayPropsSkillType::PlayPropsSkill_0:
      return "Bomb";
    case PlayPropsSkillType::PlayPropsSkill_1:
      return "Line Candy";
    case PlayPropsSkillType::PlayPropsSkill_2:
      return "Colour Bomb";
  }
  return {};
}

}  // namespace sweetfall
