#pragma once
// A row of reward icons (the reward type's picture with its count below), as the offer panels
// show what a pack holds: up to `perRow` icons a row, rows below each other, each row centred.
//
// Nodes under `parent`: "Reward_<i>" with "Count".

#include "engine/scene/node.h"
#include "engine/scene/vec.h"
#include "game/profile/rewards.h"

namespace sweetfall {

struct RewardIconsLayout {
  sf::Vec2 at;  // centre of the first row
  int perRow = 3;
  float step = 150.0f;  // between icons and between rows
  float scale = 0.8f;
};

// Replaces the children of `parent` by the icons of `rewards`.
void ShowRewardIcons(sf::Node& parent, const RewardControl& rewards,
                     const RewardIconsLayout& layout);

}  // namespace sweetfall
