#pragma once
// Highlighted versions of board pieces ("<name>_glow"): the piece, a little brighter, inside a
// warm halo that follows its silhouette. Shown to point a piece out (hints, selection).

#include "tools/art/sprite.h"

namespace sweetfall::art {

// The glowing version of `base`, same size, named base.name + "_glow".
Sprite GlowVersion(const Sprite& base);

// Adds `sprite` and its glowing version.
void AddWithGlow(SpriteList& list, Sprite sprite);

}  // namespace sweetfall::art
