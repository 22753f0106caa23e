#pragma once
// Which scene is on screen: the start screen, the map or a level. It is the scene flow's
// SceneLoader: a transition asks for a scene, and the director ends the old scene and starts the
// new one between two frames (SwapPending, called by the window loop before each step), so no
// scene is destroyed while one of its own frames runs.
//
// Each level scene gets its own seed, the run's seed plus the number of levels started before it,
// so a run started with the same seed and played the same way is the same game.
//
// Lifetime: the App must outlive the director; the director installs itself as the
// transition's loader and removes itself when destroyed. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/window/shown_scene.h"
#include "engine/core/game_time.h"
#include "game/shell/scene_type.h"

namespace sweetfall {
class App;
}  // namespace sweetfall

namespace sweetfall::app {

class SceneDirector final : public SceneLoader {
 public:
  SceneDirector(App& app, std::uint64_t seed, int pixelsPerCell);
  ~SceneDirector();
  SceneDirector(const SceneDirector&) = delete;
  SceneDirector& operator=(const SceneDirector&) = delete;

  // The first scene of the run: the start screen, or straight into the run's level. A level
  // that cannot be set up leaves the player on the map with a notice (level_start_failure.h).
  void ShowStartScreen();
  void ShowLevel();
  void ShowMap();

  void LoadScene(SceneType scene) override { pending_ = scene; }
  void SwapPending();

  ShownScene& current() { return *current_; }
  // The slowest level scene set-up so far (the scene built and its controller started), in
  // microseconds, and how many levels were set up.
  sf::Ticks slowestLevelSetUp() const { return slowestLevelSetUp_; }
  std::uint64_t levelsStarted() const { return levelsStarted_; }

 private:
  App& app_;
  std::uint64_t seed_;
  int pixelsPerCell_;
  std::uint64_t levelsStarted_ = 0;
  sf::Ticks slowestLevelSetUp_ = 0;
  std::optional<SceneType> pending_;
  std::unique_ptr<ShownScene> current_;
};

}  // namespace sweetfall::app
