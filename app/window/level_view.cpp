/*
 * Wires a game scene to the app around it: the end-of-level and booster flows go in first, then
 * the pause toggle and the progress report, and only then does the level start. From there the
 * scene's own frame loop drives the reporting, and drawing reads its framing from the board's
 * geometry.
 */
#include "app/window/level_view.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "game/board/board_geometry.h"
#include "game/board/grid_generation.h"
#include "game/play/boosters.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/shell/app.h"

namespace sweetfall::app {

LevelView::LevelView(App& app, std::uint64_t seed, int pixelsPerCell)
    : app_(app), scene_(app, seed), flow_(app), boosterFlow_(app), pixelsPerCell_(pixelsPerCell) {
  scene_.gameUI().SetEndOfLevelFlow(&flow_);
  scene_.boosters().SetFlow(&boosterFlow_);
  app_.ui().SetPauseMenuToggle([this] { scene_.gameUI().ClickPaused(); });
  scene_.frames().AddPerFrame([this] { ReportProgress(); });
  scene_.gameManager().Start();
}

void LevelView::ReportProgress() {
  const PlayFlags& flags = scene_.flags();
  const DataManager& data = app_.state().dataManager;
  const int level = app_.state().level();
  // Totals are compared only while the wait flag is down, so changes made meanwhile come out as
  // one line; the starting values of -1 let the opening totals be logged too.
  if (!flags.wait && (data.moveStep() != reportedMoves_ || data.score != reportedScore_)) {
    reportedMoves_ = data.moveStep();
    reportedScore_ = data.score;
    app_.log().Debug(
        fmt::format("level {}: {} moves left, score {}", level, reportedMoves_, reportedScore_));
  }
  const GameUI& display = scene_.gameUI();
  if (!reportedWin_ && display.isWin) {
    reportedWin_ = true;
    app_.log().Debug(fmt::format("level {}: won", level));
  }
}

// The app outlives this view and the flows are destroyed before the scene, so each link is cut
// while both ends still exist.
LevelView::~LevelView() {
  app_.ui().SetPauseMenuToggle({});
  scene_.gameUI().SetEndOfLevelFlow(nullptr);
  scene_.boosters().SetFlow(nullptr);
}

sf::FrameLoop& LevelView::frames() { return scene_.frames(); }

sf::Node& LevelView::root() { return scene_.root(); }

const sf::ButtonSet& LevelView::buttons() { return scene_.buttons(); }

sf::Camera2D LevelView::camera() {
  // The framing follows the board, which a restarted level may change.
  return scene_.gridGeneration().geometry().Camera();
}

float LevelView::unitsPerSpritePixel() {
  return scene_.gridGeneration().geometry().gridSize / static_cast<float>(pixelsPerCell_);
}

void LevelView::Touch(const sf::TouchEvent& touch, sf::Vec2 world) {
  // A touch the buttons take must not reach the board beneath them.
  if (scene_.buttons().Touch(scene_.root(), touch, world)) return;
  scene_.gameManager().Touch(touch, world);
}

}  // namespace sweetfall::app
