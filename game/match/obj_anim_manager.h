#pragma once
// The animations that move a piece's node: swap moves, falls along a path, portal passages, the
// swap-back of a refused swap and the flight into a new special. Each is a tween on the scene's
// runner, linked to the node, so it ends silently if the node goes away; the callback passed in
// is the piece's logic moving on at the animation's end.
//
// A manager belongs to one piece and lives as long as it; it must not outlive the scene's tween
// runner. Starting a new movement stops the one running.

#include <functional>
#include <vector>

#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"
#include "engine/tween/ease.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_handle.h"

namespace sf {
class TweenRunner;
}

namespace sweetfall {

class ObjAnimManager {
 public:
  // Move speed in world units per second.
  static constexpr float kSpeed = 5.0f;

  explicit ObjAnimManager(sf::TweenRunner& tweens) : tweens_(tweens) {}

  // The node to animate (InitData binds the piece's node).
  void Bind(sf::NodeRef node) { node_ = std::move(node); }
  const sf::NodeRef& node() const { return node_; }

  // Seconds a swap move over `distance` world units takes: distance / 5 x 0.78.
  static double MoveSeconds(float distance);

  // A straight, linear move to `to` (local position) in MoveSeconds of the distance.
  void MoveTo(sf::Vec3 to, std::function<void()> onEnd);
  // A move through `points` (local positions) in `seconds`.
  void MovePath(std::vector<sf::Vec3> points, double seconds, sf::PathType type, sf::Ease ease,
                std::function<void()> onEnd);
  // The swap-back, on one timeline from 0: out to `partner` in 0.105 s; a scale pulse to 1.7,
  // 1, 1.7 and 1 (each step 0.0525 s, starting at 0, 0.0525, 0.185 and 0.227 s); back home
  // from `home` after 0.185 s in 0.105 s; then a rocking (+20, -15 and back to 0 degrees,
  // 0.07 s each). `onEnd` runs after the rocking, 0.5 s from the start.
  void SwapBack(sf::Vec3 home, sf::Vec3 partner, std::function<void()> onEnd);
  // The flight into a new special: to `to` in 0.2 s while shrinking to nothing in 0.25 s;
  // `onEnd` at the end of the shrink.
  void FlyInto(sf::Vec3 to, std::function<void()> onEnd);

  // Stops the running movement without its callback.
  void Stop();
  bool IsPlaying() const { return !current_.IsDone(); }

 private:
  sf::TweenRunner& tweens_;
  sf::NodeRef node_;
  sf::TweenHandle current_;
};

}  // namespace sweetfall
