/*
 * Runs a scene change as one timed task behind a loading overlay. LoadLevel discards a running
 * transition and starts Run, which loads the scene half way through the bar.
 */
#include "game/shell/transition.h"

#include "engine/core/scheduler.h"
#include "game/profile/bridge_ad_routes.h"
#include "game/shell/app.h"

namespace sweetfall {

Transition::Transition(App& app) : app_(app) {}

Transition::~Transition() { task_.Stop(); }

void Transition::LoadLevel(SceneType scene, double seconds, std::function<void()> callback,
                           bool load) {
  currentSceneType = scene;
  // The task holds a reference to the overlay, so it stops before the overlay is destroyed. A
  // callback it had not reached is dropped.
  task_.Stop();
  overlay_.reset();
  overlay_ = std::make_unique<LoadingObj>(app_.ui(), index_);
  task_ = app_.runScheduler().Start(
      Run(scene, seconds, std::move(callback), load).Named("Transition::Run"));
}

sf::Task Transition::Run(SceneType scene, double seconds, std::function<void()> callback,
                         bool load) {
  sf::Scheduler& scheduler = app_.runScheduler();
  const double half = seconds * 0.5;
  LoadingObj& overlay = *overlay_;

  overlay.Init();
  // Moves to the next picture, from the last back to 0.
  index_ = (index_ + 1) % LoadingObj::kPictureCount;
  co_await scheduler.Seconds(kStartSeconds);

  overlay.ShowHide(1.0f);
  overlay.FillAnim(0.5f, half);
  co_await scheduler.Seconds(half);

  // The end state is read before the callback runs.
  if (scene == SceneType::norvikgamein && app_.state().play.gameEndState == GameEndState::Win) {
    app_.bridge().ShowInterstitialAd(kInterstitialWin);
  }
  co_await scheduler.EndOfFrame();

  // Without `load` the callback is skipped too, not just the scene.
  if (load) {
    if (callback) callback();
    if (loader_ != nullptr) loader_->LoadScene(scene);
  }

  overlay.FillAnim(1.0f, half);
  co_await scheduler.Seconds(half);

  overlay.ShowHide(0.0f);
  co_await scheduler.Seconds(LoadingObj::kFadeSeconds);
  co_await scheduler.EndOfFrame();
  overlay_.reset();
}

}  // namespace sweetfall
