#pragma once
// Gives scene nodes a skeletal animation by the name of its data. The data of name n is the
// JSON resource "Spine/" + n (engine/anim's format), read on first use and cached by name.
//
// Board pieces and interface elements are both nodes here, so one attach serves the board and
// the interface variant alike, and both share the one cache: whichever asks first for a name
// loads it for everyone after. What differs between the two (the drawing order of board
// animations) is set by the caller, see SpineAnimItem.
//
// Lifetime. One per run, in the run context, like the resources it reads from, which must
// outlive it. Cached data is shared with the players it was attached to. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_data.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/animation_runner.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"

namespace sweetfall {

class AnimSpine {
 public:
  static constexpr std::string_view kFolder = "Spine/";

  explicit AnimSpine(sf::Resources& resources);

  // The data called `name`, loaded on first use. Throws sf::DataError when there is no such
  // resource or it is not valid animation data; nothing is cached then.
  std::shared_ptr<const sf::AnimationData> Data(std::string_view name);

  // Attaches a player of the named data to `node` through the scene's runner (replacing any
  // player the node had) and returns it. Throws like Data.
  std::shared_ptr<sf::AnimationPlayer> Attach(sf::AnimationRunner& runner, sf::Node& node,
                                              std::string_view name);

 private:
  sf::Resources& resources_;
  std::map<std::string, std::shared_ptr<const sf::AnimationData>, std::less<>> cache_;
};

}  // namespace sweetfall
