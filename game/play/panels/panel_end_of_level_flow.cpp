/*
 * Forwards a level's requests to the window manager, the store manager, the bridge and the scene
 * transition. Most calls pass straight through; the colour-bomb advert first registers a receiver
 * that ties the reward to the asking level.
 */
#include "game/play/panels/panel_end_of_level_flow.h"

#include "game/play/game_ui.h"
#include "game/play/panels/exit_panel.h"
#include "game/play/panels/level_routes.h"
#include "game/play/panels/lose_buy_step_panel.h"
#include "game/play/panels/lose_panel.h"
#include "game/play/panels/win_panel.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"

namespace sweetfall {

PanelEndOfLevelFlow::PanelEndOfLevelFlow(App& app) : app_(app) {}

// --- Panels ---

void PanelEndOfLevelFlow::ShowLoseBuyStepPanel(GameUI& /*ui*/) {
  // The GameUI argument is not needed, since the panel finds the level through App::gameScene()
  // when it is answered.
  app_.ui().OpenUI<LoseBuyStepPanel>();
}

void PanelEndOfLevelFlow::ShowWinPanel(int star) { app_.ui().OpenUI<qmbWinPanel>({star}); }

void PanelEndOfLevelFlow::ShowLosePanel() { app_.ui().OpenUI<LosePanel>(); }

void PanelEndOfLevelFlow::ShowExitPanel() { app_.ui().OpenUI<ExitPanel>(); }

void PanelEndOfLevelFlow::ShowPlayPanel(int level) { OpenPanelByName(app_, kPlayPanel, {level}); }

// --- Platform bridge ---

void PanelEndOfLevelFlow::EnterGame() { app_.pay().EnterGame(); }

void PanelEndOfLevelFlow::GameWin() { app_.pay().GameWin(); }

void PanelEndOfLevelFlow::GameLose() { app_.pay().GameLose(); }

void PanelEndOfLevelFlow::clog(std::string_view name, std::string_view value) {
  app_.bridge().clog(name, value);
}

void PanelEndOfLevelFlow::ShowRewardVideo(std::string_view placement) {
  if (placement == kPlacementAdFreeC_Skill) {
    GameScene* asking = app_.gameScene();
    // With no level to reward, the advert is not shown at all.
    if (asking == nullptr) return;
    // Only the level that asked, and only while it runs: its root goes with it.
    colourBomb_ = app_.pay().adverts().Register(
        AdvertRoute::AdFreeC_Skill, [this, level = asking->root().Ref()](std::string_view) {
          GameScene* scene = app_.gameScene();
          // The reference is tested first, as it is empty once the asking root is destroyed; the
          // address comparison then rules out another scene that has since become current.
          if (level && scene != nullptr && &scene->root() == level.get()) {
            scene->gameUI().AdFreeC_SkillReward();
          }
        });
  }
  // Comes after the registration, so the receiver is in place before the advert can report back.
  app_.pay().ShowVideoAd(placement);
}

void PanelEndOfLevelFlow::ShowInterstitialAd(std::string_view placement) {
  app_.bridge().ShowInterstitialAd(placement);
}

// --- Scenes ---

void PanelEndOfLevelFlow::LoadMapScene() { app_.transition().LoadLevel(SceneType::vqmap); }

}  // namespace sweetfall
