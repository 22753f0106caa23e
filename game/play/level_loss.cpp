// The loss decision and the ways out of a lost level. Losses are counted per level for the run
// of the app (PlayRunState): the second board that cannot be reshuffled, or the fifth declined
// extra-moves offer, on the same level turns the loss into a win. An accepted offer plays on.

#include <string>

#include "game/level/play_run_state.h"
#include "game/level/run_state.h"
#include "game/match/obj_generation.h"
#include "game/match/skill_types.h"
#include "game/play/end_of_level_flow.h"
#include "game/play/game_ui.h"
#include "game/profile/user_data.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {

void GameUI::Lose() {
  const int level = SelectedLevel();
  const std::string levelText = std::to_string(level);
  if (play_.level_LoseCount[level] > kGrantedAfterLostShuffles) {
    flow().clog("败3", levelText);
    play_.level_LoseCount.clear();
    Win();
  } else if (play_.level_Lose5Count[level] >= kGrantedAfterDeclinedOffers) {
    play_.level_Lose5Count.clear();
    Win();
  } else {
    LoseData();
    scene_.audio().PlayME("ui_lose");
    flow().ShowLosePanel();
    flow().GameLose();
  }
}

void GameUI::LoseData() {
  play_.isLose = true;
  ++play_.isLoseCount;
  UserData& user = scene_.user();
  user.DB_QmbCrownNumber(0);
  user.DB_QmbLastCrownNumber(0);
}

void GameUI::DeclineExtraMoves() {
  const int level = SelectedLevel();
  const int count = ++play_.level_Lose5Count[level];
  const std::string levelText = std::to_string(level);
  flow().clog("败2", levelText);
  flow().clog("loseclose_" + std::to_string(count), levelText);
  Lose();
}

void GameUI::AcceptExtraMoves(int moves) {
  DataManager& data = scene_.state().dataManager;
  data.SetMoveStep(data.moveStep() + moves);
  scene_.flags().ResumeWithMoreMoves();
  RefreshMoveStep();
  scene_.objGeneration().RangeChangeSkill(SkillType::H_SKILL);
}

void GameUI::LoseWithoutShuffle() {
  const int level = SelectedLevel();
  const std::string levelText = std::to_string(level);
  flow().clog("败1", levelText);
  const int count = ++play_.level_LoseCount[level];
  flow().clog("lose_" + std::to_string(count), levelText);
  Lose();
}

void GameUI::Exit() {
  LoseData();
  flow().ShowInterstitialAd("Lose");
  flow().LoadMapScene();
}

void GameUI::ReStart() {
  LoseData();
  flow().ShowPlayPanel(SelectedLevel());
}

}  // namespace sweetfall
