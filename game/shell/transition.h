#pragma once
// The one way between the two scenes: a loading overlay fades in, its bar fills to one half, the
// next scene is loaded, the bar fills to the end and the overlay fades out (about 1.5 s for the
// 1 s every caller passes). Starting a transition while another runs replaces it; the newer
// scene wins. While an overlay exists the back key does nothing.
//
// After a won level, going on to the next level asks the platform for an interstitial advert
// in the first half of the transition.
//
// One per run, owned by the App; its task runs on the run scheduler, so it survives the scene
// change. Headless runs without a SceneLoader run the overlay and load nothing. Main thread.

#include <functional>
#include <memory>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "game/shell/loading_obj.h"
#include "game/shell/scene_type.h"

namespace sweetfall {

class App;

class Transition {
 public:
  static constexpr double kDefaultSeconds = 1.0;
  static constexpr double kStartSeconds = 0.3;

  explicit Transition(App& app);
  ~Transition();
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;

  void SetSceneLoader(SceneLoader* loader) { loader_ = loader; }

  // Starts a transition to `scene`. `callback` runs just before the scene is loaded; with `load`
  // false the overlay runs without changing scene.
  void LoadLevel(SceneType scene, double seconds = kDefaultSeconds,
                 std::function<void()> callback = {}, bool load = true);

  // The scene the game is in or entering (set at the start of every transition).
  SceneType currentSceneType = SceneType::vqmap;
  // The overlay of the running transition, or null.
  LoadingObj* canvasObject() const { return overlay_.get(); }

 private:
  sf::Task Run(SceneType scene, double seconds, std::function<void()> callback, bool load);

  App& app_;
  SceneLoader* loader_ = nullptr;
  std::unique_ptr<LoadingObj> overlay_;
  sf::TaskHandle task_;
  int index_ = 0;  // the overlay picture of the next transition
};

}  // namespace sweetfall
