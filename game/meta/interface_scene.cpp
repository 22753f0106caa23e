/*
 * Sets up a scene's own scheduler, frame loop and tweens, and hooks the app's run step and the
 * tweens into each frame. Touches and new buttons go to one shared button set.
 */
#include "game/meta/interface_scene.h"

#include "engine/core/frame_loop.h"
#include "engine/core/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {

InterfaceScene::InterfaceScene(App& app, std::string rootName)
    : app_(app),
      root_(std::make_unique<sf::Node>(std::move(rootName))),
      tweens_(std::make_unique<sf::TweenRunner>()),
      scheduler_(std::make_unique<sf::Scheduler>()),
      frames_(std::make_unique<sf::FrameLoop>(*scheduler_)) {
  frames_->AddPerFrame([this] { app_.StepRunFrame(); });
  frames_->AddAdvance([this](sf::Ticks delta) { tweens_->Advance(delta); });
  frames_->AddEndFrame([this] { tweens_->EndFrame(); });
}

InterfaceScene::~InterfaceScene() {
  // The frame loop was built on the scheduler and its entries use this scene, so it goes first.
  frames_.reset();
  scheduler_.reset();
}

bool InterfaceScene::Touch(const sf::TouchEvent& touch, sf::Vec2 point) {
  return buttons_.Touch(*root_, touch, point);
}

sf::Node& InterfaceScene::AddButton(sf::Node& parent, std::string name, std::string sprite,
                                    sf::Vec2 at, sf::Vec2 size, std::function<void()> action,
                                    std::string text, int fontSize) {
  // Qualified to reach the free function; the plain name would find this member instead.
  return sweetfall::AddButton(buttons_, parent, std::move(name), std::move(sprite), at, size,
                              std::move(action), std::move(text), fontSize);
}

}  // namespace sweetfall
