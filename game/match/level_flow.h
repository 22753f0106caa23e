#pragma once
// What the match engine hands back to the flow of the level, which the level controller and
// the goal display own: the wait for a still board once the first gravity passes of a level
// are done, and the end of a level lost to a dead board that cannot be reshuffled.
//
// The scene's level controller installs one on the scene's DropManager (SetLevelFlow); it must
// outlive every gravity pass and shuffle of the scene. Without one, gravity starts no settle
// wait and a lost shuffle only blocks input, logs and ends the level (tests of the engine alone).

namespace sweetfall {

class LevelFlow {
 public:
  virtual ~LevelFlow() = default;
  // Starts the controller's wait for a still board; `levelStart` after the first gravity
  // request of a level.
  virtual void StartWait(bool levelStart) = 0;
  // The rest of a lost shuffle: the loss events for the bridge ("败1" with the level number,
  // "lose_" with the level's loss count) and the lose flow of the goal display. False when the
  // level was already won: the win goes on and needs the board to settle.
  [[nodiscard]] virtual bool LoseWithoutShuffle() = 0;
};

}  // namespace sweetfall
