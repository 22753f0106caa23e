#pragma once
// The specials a level opens with, placed once on its first still board before the player can
// move, in this order:
//   1. loss help, after an attempt without a win (highest unlocked level below 800): a row or
//      column line special; from the second such attempt on also a T_SKILL;
//   2. advert start (the level was entered through a rewarded advert): an H_SKILL;
//   3. the pre-level boosters chosen on the level-start panel, in their order: an L_SKILL, a
//      line special, a colour bomb;
//   4. win-streak gift (crown streak, when due): a V_SKILL, then an L_SKILL from a streak of 2,
//      then a colour bomb from a streak of 3.
// Each placement turns a random plain idle candy not under a top blocker into the special
// (ObjGeneration::RangeChangeSkill). With no such candy nothing is placed, and the gift is
// consumed all the same. A line special is a row one when a uniform draw in [0, 2) is below 1.

#include "game/match/skill_types.h"

namespace sf {
class Random;
}

namespace sweetfall {

class GameScene;

// Highest unlocked levels from this one on get no loss help.
inline constexpr int kLossHelpBelowLevel = 800;

// Places the gifts owed to this level and clears what they consumed in the run state: isLose
// (with the loss help given), isLoseCount (after a T_SKILL), playCrown, and the level's adPlay
// and playUsePropsList.
void PlaceLevelStartGifts(GameScene& scene);

// H_SKILL or V_SKILL with equal chance.
SkillType RandomLineSkill(sf::Random& random);

}  // namespace sweetfall
