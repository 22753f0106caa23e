#pragma once
// Tweens of one property of a node, from its value when the tween starts to an end value (or,
// relative, to the start plus the end value). Each property is a channel: how to read and write
// it on a node.

#include <type_traits>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace sf {

namespace channel {

struct LocalPosition {
  using Value = Vec3;
  static Vec3 Get(const Node& node) { return node.position(); }
  static void Set(Node& node, Vec3 value) { node.SetPosition(value); }
};

// The position in the world, converted to the parent's space at every step, so a move ends at
// the target even when the parent moves meanwhile.
struct WorldPosition {
  using Value = Vec3;
  static Vec3 Get(const Node& node) { return node.worldPosition(); }
  static void Set(Node& node, Vec3 value) { node.SetWorldPosition(value); }
};

struct Scale {
  using Value = Vec3;
  static Vec3 Get(const Node& node) { return node.scale(); }
  static void Set(Node& node, Vec3 value) { node.SetScale(value); }
};

// Degrees about z, taken literally: from 350 to 10 turns back through 340 degrees, not 20.
struct Rotation {
  using Value = float;
  static float Get(const Node& node) { return node.rotation(); }
  static void Set(Node& node, float value) { node.SetRotation(value); }
};

struct Opacity {
  using Value = float;
  static float Get(const Node& node) { return node.opacity(); }
  static void Set(Node& node, float value) { node.SetOpacity(value); }
};

}  // namespace channel

// The ease a tween gets unless told otherwise: a gentle slowing down at the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

template <class Channel>
class PropertyTween final : public Tween {
 public:
  using Value = typename Channel::Value;

  PropertyTween(NodeRef target, Value end, Ticks duration)
      : Tween(duration, kDefaultEase), end_(end) {
    SetLink(std::move(target));
  }

 private:
  void Begin() override {
    from_ = Channel::Get(*LinkedNode());
    to_ = relative() ? from_ + end_ : end_;
  }
  void Render(Ticks loopTime) override {
    const float k = static_cast<float>(EasedFraction(loopTime));
    Channel::Set(*LinkedNode(), from_ + (to_ - from_) * k);
  }
  // A world position depends on the ancestors at the moment it is written.
  bool CanDeferWrites() const override { return !std::is_same_v<Channel, channel::WorldPosition>; }

  Value end_;
  Value from_{};
  Value to_{};
};

}  // namespace sf
