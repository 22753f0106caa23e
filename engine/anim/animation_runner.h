#pragma once
// Keeps the animation players of one scene and advances them once per frame (the frame loop
// calls Advance with the frame's delta, next to the tweens).
//
// One player per node: attaching to a node that already has one replaces it. A player stays as
// long as its node: when the node is destroyed or recycled the runner drops the player at its
// next Advance, without events. Game code may keep the shared_ptr it was given; a dropped player
// it still holds simply no longer advances. A listener may attach players during Advance: a new
// one is first advanced in the next frame, one that replaces a player takes its place at once.
// Whatever listeners set during Advance, on any player, first moves in the next frame.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/anim/animation_data.h"
#include "engine/anim/animation_player.h"
#include "engine/core/game_time.h"
#include "engine/scene/node.h"

namespace sf {

class AnimationRunner {
 public:
  std::shared_ptr<AnimationPlayer> Attach(Node& node, std::shared_ptr<const AnimationData> data);
  // The player attached to `node`, or null.
  std::shared_ptr<AnimationPlayer> PlayerOf(Node& node) const;
  void Advance(Ticks delta);
  // Passes the end of the frame on to every player (AnimationPlayer::EndFrame).
  void EndFrame();
  std::size_t playerCount() const { return players_.size(); }

 private:
  std::vector<std::shared_ptr<AnimationPlayer>> players_;
};

}  // namespace sf
