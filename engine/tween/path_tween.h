#pragma once
// Moves a node along a path that starts where the node is when the tween starts and goes through
// the given points (offsets from that start when relative), at constant speed along the path.

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace sf {

enum class Space { Local, World };

class PathTween final : public Tween {
 public:
  PathTween(NodeRef target, std::vector<Vec3> points, PathType type, Space space, Ticks duration);

 private:
  void Begin() override;
  void Render(Ticks loopTime) override;
  // A world position depends on the ancestors at the moment it is written.
  bool CanDeferWrites() const override { return space_ == Space::Local; }

  std::vector<Vec3> waypoints_;
  PathType type_;
  Space space_;
  std::optional<Path> path_;  // built when the tween starts
};

}  // namespace sf
