#pragma once
// A small scene made only of interface nodes (the start screen, the level map): its own
// scheduler, frame loop, tweens, button set and a root laid out in content pixels (720 x 1280,
// origin at the screen's centre, y up, one unit per pixel), drawn with the interface camera
// (sf::Camera2D::Pixels(MyUiManager::kContentSize)) under the window manager's panels.
//
// Frames: the first per-frame entry of frames() steps the run (App::StepRunFrame: the run's
// tasks, the panels' tasks and tweens), so a window or a test steps only frames(); the scene's
// tweens advance after its due tasks, as in every scene.
//
// Touches: Touch() feeds the scene's buttons. The window hands a touch to the panels first
// (MyUiManager::TakeTouch) and only the touches they leave to Touch(), so nothing behind an open
// panel is pressed.
//
// Lifetime: the App must outlive the scene. The scheduler and the frame loop are destroyed
// first, so no task or frame entry runs into a part of the scene that is already gone. Main
// thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/input/button_set.h"
#include "engine/input/touch_event.h"
#include "engine/scene/node.h"
#include "engine/scene/vec.h"

namespace sf {
class FrameLoop;
class Scheduler;
class TweenRunner;
}  // namespace sf

namespace sweetfall {

class App;

class InterfaceScene {
 public:
  InterfaceScene(App& app, std::string rootName);
  ~InterfaceScene();
  InterfaceScene(const InterfaceScene&) = delete;
  InterfaceScene& operator=(const InterfaceScene&) = delete;

  App& app() const { return app_; }
  sf::Scheduler& scheduler() { return *scheduler_; }
  sf::FrameLoop& frames() { return *frames_; }
  sf::TweenRunner& tweens() { return *tweens_; }
  sf::Node& root() { return *root_; }
  sf::ButtonSet& buttons() { return buttons_; }

  // One touch step at `point` (content pixels, y up). Returns true while a button of the scene
  // holds the touch; a tap's action runs inside the call for the lifting step.
  bool Touch(const sf::TouchEvent& touch, sf::Vec2 point);

 protected:
  // A picture (content pixels, relative to `parent`) that runs `action` when tapped; its touch
  // rectangle is `size` (in the picture's own units). With a text, a label child named "Text"
  // carries it.
  sf::Node& AddButton(sf::Node& parent, std::string name, std::string sprite, sf::Vec2 at,
                      sf::Vec2 size, std::function<void()> action, std::string text = {},
                      int fontSize = 48);

 private:
  App& app_;
  std::unique_ptr<sf::Node> root_;
  std::unique_ptr<sf::TweenRunner> tweens_;
  sf::ButtonSet buttons_;
  // Declared last so they are destroyed first.
  std::unique_ptr<sf::Scheduler> scheduler_;
  std::unique_ptr<sf::FrameLoop> frames_;
};

}  // namespace sweetfall
