#pragma once
// What a node draws: nothing (a group), a sprite by key, or a text label.

#include <string>
#include <variant>

#include "engine/scene/vec.h"

namespace sf {

struct Sprite {
  std::string key;
  // Position within an animated sprite, 0 at its start and 1 at its end; 0 for still images.
  float phase = 0.0f;
  // A named look of the same sprite (an animation skin); empty for the default look.
  std::string variant;

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

struct TextLabel {
  std::string text;
  int fontSize = 24;
  Color color;

  friend bool operator==(const TextLabel&, const TextLabel&) = default;
};

using NodeVisual = std::variant<std::monostate, Sprite, TextLabel>;

}  // namespace sf
