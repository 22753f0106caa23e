#pragma once
// The caption under an offer's icon on the map (the time left, the coins saved): white text on a
// dark pill, so it reads over any part of the map.
//
// Nodes under the icon: "Caption" (the pill) with "Text".

#include "engine/scene/node.h"

namespace sweetfall {

// Adds the caption under `icon` and returns its label.
sf::Node& AddMapIconCaption(sf::Node& icon);

}  // namespace sweetfall
