/*
 * Copies a level at rest into a plain value and writes such a value back into another scene.
 * Taking and restoring both demand the frame on which play opened; restoring also compares level
 * and frame phase before it touches anything. The board is then put back first, followed by the
 * counts and random sources, and finally the timed work. Waits are stored as time remaining,
 * because the two scenes' clocks need not agree.
 */
#include "game/play/still_snapshot.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "game/board/grid_generation.h"
#include "game/board/top_generation.h"
#include "game/level/level_object.h"
#include "game/level/run_state.h"
#include "game/match/obj_generation.h"
#include "game/match/remove_manager.h"
#include "game/play/fly_generation.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"

namespace sweetfall {
namespace {

int FramePhase(GameScene& scene) {
  // Frames 7 and 10 both give phase 1 and can be matched; frame 8 gives 2 and cannot.
  return static_cast<int>(scene.scheduler().Frame() % kFrameCycle);
}

// The word passed in `what` only completes the message, as in "taken" or "restored".
void RequirePlayOpening(GameScene& scene, const char* what) {
  if (!AtPlayOpening(scene)) {
    throw std::logic_error(
        fmt::format("a still-board snapshot is {} only on the frame play opens "
                    "(frame {}, play opened in frame {})",
                    what, scene.scheduler().Frame(), scene.gameManager().playOpenedFrame()));
  }
}

// Pieces first: the blockers' looks depend on the pieces under them.
void RestoreBoard(GameScene& scene, const StillSnapshot& snapshot) {
  scene.objGeneration().RestorePieces(snapshot.pieces);
  scene.topGeneration().RestoreTops(snapshot.tops);
  scene.downGeneration().RestoreDowns(snapshot.downs);
  scene.gridGeneration().RestoreCollectibles(snapshot.collectibles);
}

void RestoreCounts(GameScene& scene, const StillSnapshot& snapshot) {
  scene.removeManager().RemoveNumber = snapshot.removeNumber;
  scene.removeManager().comboCount = snapshot.comboCount;
  DataManager& record = scene.state().dataManager;
  record.SetMoveStep(snapshot.movesLeft);
  record.alreadyMoveStep = snapshot.movesMade;
  record.score = snapshot.score;
  record.star = snapshot.stars;
  record.gameTime = snapshot.playTime;
  scene.state().play.loseBuyStepShowCount = snapshot.offersMade;
  GameUI& ui = scene.gameUI();
  ui.RestoreGoal(snapshot.goalLeft, snapshot.goalCountLs);
  // Needs record.score and record.star from the lines above, so it must not move ahead of them.
  ui.RefreshScore();
  // Overwrites the source's whole state, so whatever this scene drew earlier no longer influences
  // the numbers to come.
  scene.random() = snapshot.random;
  scene.hintRandom() = snapshot.hintRandom;
}

// The scene's own goal work is called off and the saved work re-armed in the order it began; the
// icons' timelines are taken in at once, so they move from the next frame on as those of the
// saved scene do.
void RearmTimedWork(GameScene& scene, const StillSnapshot& snapshot) {
  FlyGeneration& icons = scene.flyGeneration();
  // Must precede ResumeFlight, or the resumed icons would be cancelled along with the scene's own.
  icons.CancelFlights();
  for (const sf::Ticks landsIn : snapshot.goalIconsLandIn) icons.ResumeFlight(landsIn);
  GameUI& ui = scene.gameUI();
  // Likewise before the new checks start: a check left over from this scene would run in addition
  // to the saved ones.
  ui.CallOffPendingChecks();
  for (const sf::Ticks wait : snapshot.endOfMoveIn) scene.scheduler().Start(ui.ClearAfter(wait));
  for (const sf::Ticks wait : snapshot.supplyCheckIn) scene.scheduler().Start(ui.VAfter(wait));
  scene.tweens().EndFrame();
}

}  // namespace

bool AtPlayOpening(GameScene& scene) {
  // True during a single frame: if play opened in frame 120, it holds in 120 and no longer in 121,
  // so callers must act at once.
  return scene.gameManager().playOpenedFrame() == scene.scheduler().Frame();
}

StillSnapshot TakeStillSnapshot(GameScene& scene) {
  RequirePlayOpening(scene, "taken");
  const sf::Ticks now = scene.scheduler().Now();
  const GameUI& ui = scene.gameUI();
  const DataManager& record = scene.state().dataManager;
  StillSnapshot snapshot;
  snapshot.level = scene.state().level();
  snapshot.framePhase = FramePhase(scene);
  snapshot.pieces = scene.objGeneration().SavePieces();
  snapshot.tops = scene.topGeneration().SaveTops();
  snapshot.downs = scene.downGeneration().SaveDowns();
  snapshot.collectibles = scene.gridGeneration().CollectibleAnchors();
  snapshot.removeNumber = scene.removeManager().RemoveNumber;
  snapshot.comboCount = scene.removeManager().comboCount;
  snapshot.goalLeft = ui.currentTarget().value;
  snapshot.goalCountLs = ui.currentCountLs;
  snapshot.goalIconsLandIn = scene.flyGeneration().LandingsIn();
  // Due times are absolute on this scene's clock. With now at 5,000,000 and a check due at
  // 5,600,000, the snapshot keeps 600,000, which RearmTimedWork hands to ClearAfter as the wait.
  for (const sf::Ticks due : ui.endOfMoveDue()) snapshot.endOfMoveIn.push_back(due - now);
  for (const sf::Ticks due : ui.supplyCheckDue()) snapshot.supplyCheckIn.push_back(due - now);
  snapshot.movesLeft = record.moveStep();
  snapshot.movesMade = record.alreadyMoveStep;
  snapshot.score = record.score;
  snapshot.stars = record.star;
  snapshot.playTime = record.gameTime;
  snapshot.offersMade = scene.state().play.loseBuyStepShowCount;
  snapshot.random = scene.random();
  snapshot.hintRandom = scene.hintRandom();
  return snapshot;
}

void RestoreStillSnapshot(GameScene& scene, const StillSnapshot& snapshot) {
  RequirePlayOpening(scene, "restored");
  // This and the phase check come before the first change, so a rejected snapshot leaves the scene
  // as it was.
  if (scene.state().level() != snapshot.level) {
    throw std::logic_error(fmt::format("a snapshot of level {} cannot be restored into level {}",
                                       snapshot.level, scene.state().level()));
  }
  if (FramePhase(scene) != snapshot.framePhase) {
    throw std::logic_error(
        fmt::format("a snapshot taken in frame phase {} cannot be restored in phase {} of {}",
                    snapshot.framePhase, FramePhase(scene), kFrameCycle));
  }
  RestoreBoard(scene, snapshot);
  // Follows the board, so the saved counts and random sources replace anything that putting the
  // pieces back may have altered.
  RestoreCounts(scene, snapshot);
  RearmTimedWork(scene, snapshot);
}

}  // namespace sweetfall
