#pragma once
// A keyed count of the level model: a colour that may spawn (with its written weight) or the
// level goal (with the count still to reach).

#include <cstdint>
#include <string>

namespace sweetfall {

struct LevelObject {
  std::string key;
  int value = 0;
  // Goal type 1 only: the number of playable cells when the starting count was computed.
  int totalValue = 0;
  // Id of the goal's display item; 0 until the goal display creates it.
  std::uint64_t targetItem = 0;
};

}  // namespace sweetfall
