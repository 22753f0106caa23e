#pragma once
// The star bar of the goal display: a bar that fills with the score toward the level's third
// mastery score, with a mark at each of the three mastery scores. Each mark the score reaches
// plays its sound and fly-in once, in order, and raises the level's star count; stars are never
// taken back.
//
// Looks: the bar's back, the fill growing from its left end, and the three marks as stars, greyed
// until reached. The bar is a node "GameStarTop" laid out in content pixels (hud_units.h); the
// caller places it.
//
// One per goal display; its nodes live under the parent given at construction, which the scene's
// node tree owns. The scene must outlive it.

#include <array>
#include <string>

#include "engine/scene/node_ref.h"

namespace sf {
class Node;
}

namespace sweetfall {

class GameScene;

class GameStarTop {
 public:
  // Seconds the bar takes to fill to a new score.
  static constexpr double kFillSeconds = 0.3;

  GameStarTop(GameScene& scene, sf::Node& parent);

  // Starts the bar for a level's three mastery scores: targetF[i] = score i+1 / score 3. Throws
  // sf::DataError naming `source` when the third score is not above 0.
  void Init(int mastery1, int mastery2, int mastery3, const std::string& source);
  // The score changed: every mark now reached and not reached before plays ("ui_star_" + its
  // number and its fly-in) and sets the level's star count; then the bar fills to the score.
  // Nothing once all three marks are reached.
  void Refresh(int score);

  int index = -1;                   // the last mark reached, -1 for none
  std::array<double, 3> targetF{};  // fill fraction of each mark

  sf::Node& node() const { return *bar_; }

 private:
  GameScene& scene_;
  int mastery3_ = 1;
  sf::NodeRef bar_;
  sf::NodeRef fill_;
  std::array<sf::NodeRef, 3> marks_;
};

}  // namespace sweetfall
