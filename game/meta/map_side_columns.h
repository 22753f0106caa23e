#pragma once
// The map screen's two columns of icons, hugging the screen's left and right edges so the level
// road between them stays clear: the sign-in and settings buttons on the top row under the top
// bar, then four evenly spaced rows below (left: star box, key box, free gift, cat; right: level
// box, hot sale, piggy bank, crown). Every icon is drawn kIconWidth wide whatever its picture's
// size, so the columns line up.
//
// Units are content pixels, origin at the screen's centre, y up.

#include <functional>
#include <string>

#include "engine/input/button_set.h"
#include "engine/scene/node.h"
#include "engine/scene/vec.h"

namespace sweetfall {

struct MapSideColumns {
  // A column's centre from the middle line: an icon's caption pill stays inside the screen's edge
  // even while a full box sways.
  static constexpr float kX = 294.0f;
  static constexpr float kIconWidth = 92.0f;
  static constexpr float kTopRowY = 480.0f;
  static constexpr float kFirstRowY = 350.0f;
  static constexpr float kRowStep = 155.0f;

  static constexpr sf::Vec2 TopLeft() { return {-kX, kTopRowY}; }
  static constexpr sf::Vec2 TopRight() { return {kX, kTopRowY}; }
  // Rows from 0 (the highest) to 3.
  static constexpr sf::Vec2 Left(int row) { return {-kX, RowY(row)}; }
  static constexpr sf::Vec2 Right(int row) { return {kX, RowY(row)}; }

 private:
  static constexpr float RowY(int row) { return kFirstRowY - static_cast<float>(row) * kRowStep; }
};

// Adds a tappable side icon at `at`: `sprite`, a picture `pixels` wide, drawn at the columns'
// icon width (its children, a caption among them, scale with it).
sf::Node& AddSideIcon(sf::ButtonSet& buttons, sf::Node& parent, std::string name,
                      std::string sprite, float pixels, sf::Vec2 at, std::function<void()> action);

}  // namespace sweetfall
