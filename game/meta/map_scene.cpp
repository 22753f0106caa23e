/*
 * Joins the scrolling map to the map screen and passes frames, touches and wheel notches on to
 * them. Start() has to run before anything else here, because both parts are null until then.
 * Input follows the screen's lastIndex: 1 reaches the map, 2 the leaderboard, and another value
 * neither.
 */
#include "game/meta/map_scene.h"

#include "engine/core/frame_loop.h"
#include "engine/core/game_time.h"
#include "game/meta/level_map_manager.h"
#include "game/meta/level_scene_ui.h"
#include "game/meta/phb_ui.h"
#include "game/shell/app.h"
#include "game/shell/my_ui_manager.h"
#include "game/shell/top_ui_panel.h"

namespace sweetfall {

MapScene::MapScene(App& app) : InterfaceScene(app, "MapScene") {}

MapScene::~MapScene() = default;

void MapScene::Start() {
  screen_ = std::make_unique<LevelSceneUI>(app(),
                                           MapSceneParts{root(), buttons(), scheduler(), tweens()});
  // The screen must exist first, since the map hangs its nodes under the screen's middle page.
  map_ = std::make_unique<LevelMapManager>(
      app(), MapSceneParts{screen_->mapPage(), buttons(), scheduler(), tweens()},
      MyUiManager::kContentSize.y);
  map_->Start(app().state().play.gameEndState == GameEndState::Win);
  screen_->Start(*map_);
  // Both pages step on each frame, whichever one is shown.
  frames().AddAdvance([this](sf::Ticks delta) {
    map_->Step(sf::TicksToSeconds(delta));
    screen_->phbUI().Step(sf::TicksToSeconds(delta));
  });
}

bool MapScene::Touch(const sf::TouchEvent& touch, sf::Vec2 point) {
  // The base scene goes first, so a page or mask change it causes already counts for this same
  // touch; its result alone is returned.
  const bool held = InterfaceScene::Touch(touch, point);
  if (!screen_->isMaskIng && screen_->lastIndex == 1) map_->Touch(touch, point);
  if (screen_->lastIndex == 2) screen_->phbUI().Touch(touch, point);
  return held;
}

void MapScene::Wheel(float notches) {
  if (screen_->lastIndex == 1) map_->Wheel(notches);
  if (screen_->lastIndex == 2) screen_->phbUI().Wheel(notches);
}

TopUIPanel& MapScene::topBar() { return screen_->topBar(); }

}  // namespace sweetfall
