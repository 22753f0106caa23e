#pragma once
// What the window needs of the scene on screen: its frame loop, the camera its own layer is drawn
// and touched through, and where the touches and wheel turns the interface did not take go.

#include <optional>

#include "engine/core/frame_loop.h"
#include "engine/input/button_set.h"
#include "engine/input/touch_event.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace sweetfall::app {

class ShownScene {
 public:
  virtual ~ShownScene() = default;

  virtual sf::FrameLoop& frames() = 0;
  virtual sf::Node& root() = 0;
  // The buttons of root()'s tree.
  virtual const sf::ButtonSet& buttons() = 0;
  virtual sf::Camera2D camera() = 0;
  // World units per picture pixel of the scene's sprites.
  virtual float unitsPerSpritePixel() = 0;
  // A touch the interface did not take, at `world` in the scene's camera.
  virtual void Touch(const sf::TouchEvent& touch, sf::Vec2 world) = 0;
  // Mouse wheel notches (positive away from the player); most scenes ignore them.
  virtual void Wheel(float /*notches*/) {}
  // The level map's scroll position in content pixels, on the map; none elsewhere.
  virtual std::optional<double> mapScrollOffset() { return std::nullopt; }
};

}  // namespace sweetfall::app
