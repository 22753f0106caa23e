#include "engine/anim/animation_runner.h"

#include <algorithm>

namespace sf {

std::shared_ptr<AnimationPlayer> AnimationRunner::Attach(
    Node& node, std::shared_ptr<const AnimationData> data) {
  const NodeRef ref = node.Ref();
  auto player = std::make_shared<AnimationPlayer>(ref, std::move(data));
  const auto same = std::find_if(players_.begin(), players_.end(),
                                 [&](const auto& p) { return p->node() == ref; });
  if (same != players_.end()) {
    *same = player;
  } else {
    players_.push_back(player);
  }
  return player;
}

std::shared_ptr<AnimationPlayer> AnimationRunner::PlayerOf(Node& node) const {
  const NodeRef ref = node.Ref();
  const auto it = std::find_if(players_.begin(), players_.end(),
                               [&](const auto& p) { return p->node() == ref; });
  return it == players_.end() ? nullptr : *it;
}

void AnimationRunner::Advance(Ticks delta) {
  if (players_.empty()) return;  // as in most frames of a level: nothing plays
  std::erase_if(players_, [](const auto& p) { return !p->node(); });
  // Index loop over the count taken now: listeners may attach players, growing the list. Each
  // player is held by a local copy, since a listener may also replace it.
  const std::size_t count = players_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<AnimationPlayer> player = players_[i];
    if (player->node()) player->Advance(delta);
  }
  // Whatever listeners set during this Advance, on any player, counts from this frame.
  EndFrame();
}

void AnimationRunner::EndFrame() {
  for (const auto& player : players_) player->EndFrame();
}

}  // namespace sf
