#pragma once
// What the parts of the map scene build on: the node they hang their nodes under, the scene's
// buttons, scheduler and tweens. All of them belong to the scene and outlive its parts.

#include "engine/input/button_set.h"
#include "engine/scene/node.h"

namespace sf {
class Scheduler;
class TweenRunner;
}  // namespace sf

namespace sweetfall {

struct MapSceneParts {
  sf::Node& parent;
  sf::ButtonSet& buttons;
  sf::Scheduler& scheduler;
  sf::TweenRunner& tweens;
};

}  // namespace sweetfall
