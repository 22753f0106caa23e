#pragma once
// Where the level controller hands over to the boosters: the level-start gifts placed on the
// first still board, the touches while a booster is armed, and the buttons' highlight at five
// moves left. The boosters' implementation installs one (GameManager::SetBoosters); without one
// no gift is placed and no booster is ever armed, so every touch goes to the swap rules.
//
// Lifetime: it must outlive the game scene's use of it. Main thread only.

#include "engine/scene/vec.h"

namespace sweetfall {

class Obj;

class BoosterHandoff {
 public:
  virtual ~BoosterHandoff() = default;
  // The level-start gifts (loss help, advert start, pre-level boosters, win streak); called
  // once, when the level's first still board is reached.
  virtual void SendProp() = 0;
  // A booster is armed (propsSkillReadyIng).
  virtual bool PropsSkillReadyIng() const = 0;
  // The armed booster is the glove: its first piece stays selected between touches.
  virtual bool GloveArmed() const = 0;
  // One frame of a held touch that goes to the armed booster instead of the swap rules: with no
  // piece selected, or with the glove's first piece selected and no neighbour chosen. `touched`
  // is the piece under the finger (or null), `fingerPos` in screen pixels with y up.
  virtual void PropsTouch(Obj* touched, sf::Vec2 fingerPos) = 0;
  // Every booster button plays its highlight ("PropsSkillAnim").
  virtual void RefreshPropsSkillAnim() = 0;
};

}  // namespace sweetfall
