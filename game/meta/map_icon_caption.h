#pragma once
// The caption under a side icon of the map (the time left, the coins saved, a box's count):
// white text on a dark pill, so it reads over any part of the map. The pill and its text show
// at the same size under every side icon, whatever the scale the icon is drawn at.
//
// Nodes under the icon: "Caption" (the pill) with "Text".

#include "engine/scene/node.h"

namespace sweetfall {

// Where the caption stands under an offer's icon, in content pixels below its centre.
inline constexpr float kMapIconCaptionBelow = 45.0f;

// Adds the caption `below` content pixels under the centre of `icon` (already scaled as it is
// drawn) and returns its label.
sf::Node& AddMapIconCaption(sf::Node& icon, float below);

}  // namespace sweetfall
