#pragma once
// A scene laid out in content pixels (the start screen, the map), as the window shows it: drawn
// with the interface camera, touches handed to the scene's own buttons.

#include <optional>

#include "app/window/shown_scene.h"
#include "game/meta/level_map_manager.h"
#include "game/shell/my_ui_manager.h"

namespace sweetfall {
class App;
}  // namespace sweetfall

namespace sweetfall::app {

template <class Scene>
class PixelSceneView final : public ShownScene {
 public:
  explicit PixelSceneView(App& app) : scene_(app) { scene_.Start(); }

  Scene& scene() { return scene_; }
  sf::FrameLoop& frames() override { return scene_.frames(); }
  sf::Node& root() override { return scene_.root(); }
  const sf::ButtonSet& buttons() override { return scene_.buttons(); }
  sf::Camera2D camera() override { return sf::Camera2D::Pixels(MyUiManager::kContentSize); }
  float unitsPerSpritePixel() override { return 1.0f; }
  void Touch(const sf::TouchEvent& touch, sf::Vec2 world) override { scene_.Touch(touch, world); }
  void Wheel(float notches) override {
    if constexpr (requires { scene_.Wheel(notches); }) scene_.Wheel(notches);
  }
  std::optional<double> mapScrollOffset() override {
    if constexpr (requires { scene_.map().scroller().offset(); }) {
      return scene_.map().scroller().offset();
    } else {
      return std::nullopt;
    }
  }

 private:
  Scene scene_;
};

}  // namespace sweetfall::app
