/*
 * Owns the scene on screen and replaces it on request. LoadScene only notes the request;
 * SwapPending takes it and calls ShowLevel or ShowMap, which destroy the old scene before building
 * the new one. One of the Show methods must run before current(), which dereferences without a
 * check.
 */
#include "app/window/scene_director.h"

#include <algorithm>
#include <chrono>

#include "app/window/level_view.h"
#include "app/window/pixel_scene_view.h"
#include "engine/core/data_error.h"
#include "game/meta/level_start_failure.h"
#include "game/meta/map_scene.h"
#include "game/meta/start_screen.h"
#include "game/shell/app.h"

namespace sweetfall::app {

SceneDirector::SceneDirector(App& app, std::uint64_t seed, int pixelsPerCell)
    : app_(app), seed_(seed), pixelsPerCell_(pixelsPerCell) {
  app_.transition().SetSceneLoader(this);
}

SceneDirector::~SceneDirector() {
  app_.transition().SetSceneLoader(nullptr);
  current_.reset();
}

void SceneDirector::ShowStartScreen() {
  current_.reset();
  current_ = std::make_unique<PixelSceneView<StartScreen>>(app_);
}

void SceneDirector::ShowLevel() {
  // The old scene ends first: a level scene takes over the run's level state.
  current_.reset();
  app_.transition().currentSceneType = SceneType::norvikgamein;
  try {
    const auto start = std::chrono::steady_clock::now();
    // The counter rises before LevelView is built, so a failed start uses up its seed too: if seed
    // 10 fails, the next level gets 11.
    current_ = std::make_unique<LevelView>(app_, seed_ + levelsStarted_++, pixelsPerCell_);
    const sf::Ticks setUp = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count();
    slowestLevelSetUp_ = std::max(slowestLevelSetUp_, setUp);
  } catch (const sf::DataError& error) {
    LevelStartFailed(app_, app_.state().level(), error);
    ShowMap();
  }
}

void SceneDirector::ShowMap() {
  current_.reset();
  app_.transition().currentSceneType = SceneType::vqmap;
  current_ = std::make_unique<PixelSceneView<MapScene>>(app_);
}

void SceneDirector::SwapPending() {
  if (!pending_) return;
  const SceneType scene = *pending_;
  // Cleared before the scene is built, so a request made during the build waits for the next call.
  pending_.reset();
  if (scene == SceneType::norvikgamein) {
    ShowLevel();
    return;
  }
  ShowMap();
}

}  // namespace sweetfall::app
