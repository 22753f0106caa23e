#pragma once
// Sprite keys the game asks for that have no picture of their own, each with the sprite that
// stands for it. Named animations are recorded on nodes as "<data>/<animation>" keys because no
// animation data ships; an alias gives each one the still picture of its thing. The manifest
// carries the list, so the game resolves them as data.

#include <string>
#include <vector>

namespace sweetfall::art {

struct SpriteAlias {
  std::string key;     // what the game asks for
  std::string sprite;  // a sprite of the catalogue
};

using AliasList = std::vector<SpriteAlias>;

// Curtains are drawn for every length up to this many cells, from the head down.
inline constexpr int kMaxCurtainCells = 12;

// Every alias, in a fixed order.
AliasList AllAliases();

}  // namespace sweetfall::art
