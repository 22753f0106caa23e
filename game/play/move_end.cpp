// One move from the controller's side: an accepted swap (or booster use) is counted and the
// board waited for; on the still board the move ends with the combo praise, the out-of-moves
// check, the five-moves banner and the goal display's end-of-move task.

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "game/board/top_generation.h"
#include "game/level/run_state.h"
#include "game/match/obj_generation.h"
#include "game/match/pool_manager.h"
#include "game/match/remove_manager.h"
#include "game/play/booster_handoff.h"
#include "game/play/combo_praise.h"
#include "game/play/end_of_level_flow.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {

void GameManager::ObjWait() {
  ClearWarn();
  scene_.topGeneration().Clear();
  scene_.objGeneration().Clear();
  scene_.removeManager().Clear();
  StartWait(false);

  DataManager& data = scene_.state().dataManager;
  data.SetMoveStep(data.moveStep() - 1);
  ++data.alreadyMoveStep;
  GameUI& display = ui();
  display.RefreshMoveStep();
  display.PD_AdFreeCSkillIsShow({touchWorld_.x, touchWorld_.y, 0.0f});
  if (data.moveStep() <= 0) {
    scene_.flags().gamePaused = true;
    scene_.log().Debug(kPausedLine);
  }
}

void GameManager::ClearAllData() {
  GameUI& display = ui();
  if (const std::optional<ComboPraiseWord> praise =
          ComboPraise(scene_.removeManager().ComboCount())) {
    scene_.audio().PlayME(praise->sound);
    display.PlayGoods(praise->animation);
  }
  scene_.flags().wait = false;

  const int movesLeft = scene_.state().dataManager.moveStep();
  if (movesLeft <= 0 && !IsWin()) {
    scene_.log().Debug(kPausedLine);
    scene_.flags().gamePaused = true;
    scene_.scheduler().Start(OpenOfferLater());
  } else if (movesLeft == kBannerMoves && !IsWin()) {
    display.ShowFiveStepsBanner();
    if (boosters_ != nullptr) boosters_->RefreshPropsSkillAnim();
  }
  scene_.scheduler().Start(display.Clear());
  scene_.objGeneration().poolManager().EndClear();
}

sf::Task GameManager::OpenOfferLater() {
  co_await scene_.scheduler().Seconds(kOfferSeconds);
  if (!IsWin()) OpenLoseBuyStepPanel();
}

void GameManager::OpenLoseBuyStepPanel() {
  if (IsWin()) return;
  ui().flow().ShowLoseBuyStepPanel(ui());
}

}  // namespace sweetfall
