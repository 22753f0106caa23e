#pragma once
// The draw of a reward box's three rewards: for each position "1", "2", "3" in this order, one
// row of the box's table among the rows of that position, by weight. A position without a row
// that can win is a data error of the table (its lookup of the empty key fails).

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "game/data/box_table.h"
#include "game/profile/rewards.h"

namespace sweetfall {

struct BoxReward {
  std::int32_t reward = 0;  // a RewardType value
  std::int32_t number = 0;
  std::string name;
};

template <class Traits>
std::array<BoxReward, 3> DrawBoxRewards(const BoxTable<Traits>& table, sf::Random& random) {
  std::array<BoxReward, 3> drawn;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const std::string key = table.GetDicKey(table.GetPos(std::to_string(i + 1)), random);
    drawn[i].reward = table.GetKeyAndType_Int(key, BoxColumn::Reward);
    drawn[i].number = table.GetKeyAndType_Int(key, BoxColumn::Number);
    drawn[i].name = table.GetKeyAndType(key, BoxColumn::Name);
  }
  return drawn;
}

}  // namespace sweetfall
