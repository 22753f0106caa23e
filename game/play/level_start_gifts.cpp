/*
 * Places the skills a player starts a level with, each handed to RangeChangeSkill. Help after a
 * loss comes first, then the adPlay gift, the chosen props and the crown rewards. Flags and the
 * list are cleared once used, so a gift is not placed twice.
 */
#include "game/play/level_start_gifts.h"

#include "engine/core/random.h"
#include "game/level/play_run_state.h"
#include "game/level/run_state.h"
#include "game/match/obj_generation.h"
#include "game/profile/user_data.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

SkillType RandomLineSkill(sf::Random& random) {
  // Splits the draw at its middle for even odds: 0.4 gives H_SKILL, 1.3 gives V_SKILL.
  return random.Range(0.0f, 2.0f) < 1.0f ? SkillType::H_SKILL : SkillType::V_SKILL;
}

namespace {

SkillType PlayPropsSkill(PlayPropsSkillType type, sf::Random& random) {
  switch (type) {
    case PlayPropsSkillType::PlayPropsSkill_0:
      return SkillType::L_SKILL;
    case PlayPropsSkillType::PlayPropsSkill_1:
      return RandomLineSkill(random);
    case PlayPropsSkillType::PlayPropsSkill_2:
      return SkillType::C_SKILL;
  }
  return SkillType::None;
}

}  // namespace

void PlaceLevelStartGifts(GameScene& scene) {
  PlayRunState& play = scene.state().play;
  ObjGeneration& generation = scene.objGeneration();
  sf::Random& random = scene.random();
  UserData& user = scene.user();
  DataManager& level = scene.state().dataManager;
  const auto place = [&generation](SkillType skill) { generation.RangeChangeSkill(skill); };

  if (play.isLose && user.DB_PassLevel() < kLossHelpBelowLevel) {
    place(RandomLineSkill(random));
    // After one loss the count stays at 1, so a second loss makes it 2, adds T_SKILL and starts
    // the count over.
    if (play.isLoseCount > 1) {
      place(SkillType::T_SKILL);
      play.isLoseCount = 0;
    }
    play.isLose = false;
  }

  if (level.adPlay) {
    place(SkillType::H_SKILL);
    level.adPlay = false;
  }

  for (const PlayPropsSkillType type : level.playUsePropsList) place(PlayPropsSkill(type, random));
  level.playUsePropsList.clear();

  const int crownNumber = user.DB_QmbCrownNumber();
  if (crownNumber > 0 && play.playCrown) {
    play.playCrown = false;
    place(SkillType::V_SKILL);
    // Rewards add up: 2 crowns give V_SKILL and L_SKILL, 3 or more also C_SKILL.
    if (crownNumber >= 2) place(SkillType::L_SKILL);
    if (crownNumber >= 3) place(SkillType::C_SKILL);
  }
}

}  // namespace sweetfall
