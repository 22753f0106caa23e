/*
 * Resolves animation names to parsed data kept in one shared cache, and passes that data to a
 * runner, which makes the player for a node.
 */
#include "game/ui/anim_spine.h"

#include <utility>

namespace sweetfall {

AnimSpine::AnimSpine(sf::Resources& resources) : resources_(resources) {}

std::shared_ptr<const sf::AnimationData> AnimSpine::Data(std::string_view name) {
  if (const auto cached = cache_.find(name); cached != cache_.end()) return cached->second;
  const std::string json = resources_.ReadText(std::string(kFolder) + std::string(name), {".json"});
  auto data =
      std::make_shared<const sf::AnimationData>(sf::AnimationData::Parse(std::string(name), json));
  // Reached only after reading and parsing have succeeded, so a throw leaves no entry and the next
  // request tries again.
  cache_.emplace(std::string(name), data);
  return data;
}

std::shared_ptr<sf::AnimationPlayer> AnimSpine::Attach(sf::AnimationRunner& runner, sf::Node& node,
                                                       std::string_view name) {
  return runner.Attach(node, Data(name));
}

}  // namespace sweetfall
