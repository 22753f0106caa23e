/*
 * Begin() reads the node's position and builds the path from it, and Render() then places the node
 * on that path in the same space.
 */
#include "engine/tween/path_tween.h"

#include "engine/tween/property_tween.h"

namespace sf {

PathTween::PathTween(NodeRef target, std::vector<Vec3> points, PathType type, Space space,
                     Ticks duration)
    : Tween(duration, kDefaultEase), waypoints_(std::move(points)), type_(type), space_(space) {
  SetLink(std::move(target));
}

void PathTween::Begin() {
  const Node& node = *LinkedNode();
  const Vec3 start = space_ == Space::World ? node.worldPosition() : node.position();
  std::vector<Vec3> points;
  points.reserve(waypoints_.size() + 1);
  points.push_back(start);
  // Relative offsets all count from the start, not from the previous point: start 1 with offsets 2
  // and 3 visits 3 and 4.
  for (const Vec3& p : waypoints_) points.push_back(relative() ? start + p : p);
  path_.emplace(std::move(points), type_);
}

void PathTween::Render(Ticks loopTime) {
  const Vec3 p = path_->At(EasedFraction(loopTime));
  Node& node = *LinkedNode();
  if (space_ == Space::World) {
    node.SetWorldPosition(p);
  } else {
    node.SetPosition(p);
  }
}

}  // namespace sf
