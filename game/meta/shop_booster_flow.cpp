/*
 * Opens the booster shop with the reward's number as its only argument.
 */
#include "game/meta/shop_booster_flow.h"

#include "game/meta/buy_skill_panel.h"
#include "game/shell/app.h"

namespace sweetfall {

void ShopBoosterFlow::ShowBuyPropsPanel(RewardType reward) {
  app_.ui().OpenUI<BuySkillPanel>({static_cast<int>(reward)});
}

}  // namespace sweetfall
