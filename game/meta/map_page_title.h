#pragma once
// The title of a side page of the map screen's paged view (the rewards, the ranking): white words
// on the panels' purple ribbon, so they read over the page's light sky.
//
// Nodes under the page: "Title" (the ribbon) with "Text".

#include <string>

#include "engine/scene/node.h"

namespace sweetfall {

// Adds the title `text` at the top of `page`, under the "Level N" plate, and returns the ribbon.
sf::Node& AddMapPageTitle(sf::Node& page, std::string text);

}  // namespace sweetfall
