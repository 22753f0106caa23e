#pragma once
// The booster purchases of a level and of the level-start panel go to the booster shop
// (BuySkillPanel) of the window manager.
//
// Lifetime: the App must outlive it; installed with Boosters::SetFlow or
// PlayPanel::SetBoosterFlow, it must outlive their use of it. Main thread only.

#include "game/play/booster_flow.h"

namespace sweetfall {

class App;

class ShopBoosterFlow : public BoosterFlow {
 public:
  explicit ShopBoosterFlow(App& app) : app_(app) {}

  void ShowBuyPropsPanel(RewardType reward) override;

 private:
  App& app_;
};

}  // namespace sweetfall
