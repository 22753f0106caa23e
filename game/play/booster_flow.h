#pragma once
// What the in-level boosters hand over to the parts of the game around the level: the booster
// purchase panel. Its operation has the headless answer as its default: no panel opens (nothing
// is bought). A window build derives from this and overrides what it shows.
//
// Lifetime: installed on the boosters (Boosters::SetFlow); it must outlive the scene's use of
// it. Main thread only.

#include "game/profile/rewards.h"

namespace sweetfall {

class BoosterFlow {
 public:
  virtual ~BoosterFlow() = default;
  // The booster purchase panel for `reward` (Reward01 .. Reward03 for the in-level boosters).
  virtual void ShowBuyPropsPanel(RewardType /*reward*/) {}
};

}  // namespace sweetfall
