#pragma once
// Short-lived pictures of the board: a break, a removal or a one-shot blocker animation shown
// for a fixed time and then removed.

#include <string>

#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"

namespace sf {
class Node;
class Scheduler;
}  // namespace sf

namespace sweetfall {

// Shows `sprite` as a new child of `parent` at `position` (in the parent's space) with drawing
// order `order`, and removes it `seconds` later. Returns the effect's node.
sf::NodeRef PlayBoardEffect(sf::Scheduler& scheduler, sf::Node& parent, std::string name,
                            std::string sprite, sf::Vec3 position, int order, double seconds);

// Destroys `node` `seconds` from now, if it still exists then.
void DestroyLater(sf::Scheduler& scheduler, sf::NodeRef node, double seconds);

}  // namespace sweetfall
