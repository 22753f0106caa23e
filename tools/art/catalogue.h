#pragma once
// Every sprite the game ships, family by family, in a fixed order.

#include "tools/art/sprite.h"

namespace sweetfall::art {

// Throws std::logic_error when two sprites share a name.
SpriteList AllSprites();

}  // namespace sweetfall::art
