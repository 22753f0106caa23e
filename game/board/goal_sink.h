#pragma once
// Where the board reports goal progress: the goal display and its flying goal icons. The board
// decides that an event counts; the sink shows and counts it. The scene provides one.

#include <string>

#include "engine/scene/vec.h"
#include "game/level/levels_type.h"

namespace sweetfall {

class GoalSink {
 public:
  virtual ~GoalSink() = default;
  // Counts one goal piece at once, with no flying icon (a revealed spread layer, goal type 1).
  virtual void AdvanceWithoutIcon() = 0;
  // Starts a goal icon of `goalType` flying from `worldPosition` to the goal panel, showing
  // `sprite` (empty: the goal type's own picture); it is counted when it arrives.
  virtual void SendIcon(LevelsType goalType, sf::Vec3 worldPosition, std::string sprite) = 0;
};

}  // namespace sweetfall
