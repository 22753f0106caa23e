/*
 * Ties each map-side panel class to the window manager in one place, so that other code can open a
 * panel by its type alone, as MapTopBar does with BuyGoldPanel. The function keeps no state of its
 * own; everything it sets up lives in the manager passed in.
 */
#include "game/meta/meta_panels.h"

#include "game/meta/box_panels.h"
#include "game/meta/buy_gold_panel.h"
#include "game/meta/buy_hot_sale_panel.h"
#include "game/meta/buy_jing_zhu_panel.h"
#include "game/meta/buy_love_panel.h"
#include "game/meta/buy_skill_panel.h"
#include "game/meta/cat_panel.h"
#include "game/meta/cat_warn_panel.h"
#include "game/meta/crown_panel.h"
#include "game/meta/exit_game_panel.h"
#include "game/meta/free_reward_panel.h"
#include "game/meta/hao_ping_panel.h"
#include "game/meta/phb_name_panel.h"
#include "game/meta/play_panel.h"
#include "game/meta/setting_panel.h"
#include "game/meta/sign_day_panel.h"
#include "game/shell/my_ui_manager.h"

namespace sweetfall {

void RegisterMetaPanels(MyUiManager& ui) {
  // The class is the template argument, so its full definition has to be included above; a forward
  // declaration would not do for a panel the manager has to construct.
  ui.Register<PlayPanel>(MyUILayer::_nor);
  ui.Register<BuyLovePanelUI>(MyUILayer::_nor);
  ui.Register<ExitGamePanel>(MyUILayer::_nor);
  ui.Register<BuyGoldPanel>(MyUILayer::_nor);
  ui.Register<BuySkillPanel>(MyUILayer::_nor);
  // The two hot sale panels are separate classes and need a registration each, although they share
  // one header.
  ui.Register<BuyHotSale1Panel>(MyUILayer::_nor);
  ui.Register<BuyHotSale2Panel>(MyUILayer::_nor);
  ui.Register<BuyJingZhuPanel>(MyUILayer::_nor);
  ui.Register<FreeRewardPanel>(MyUILayer::_nor);
  ui.Register<CrownPanel>(MyUILayer::_nor);
  ui.Register<SettingPanel>(MyUILayer::_nor);
  ui.Register<HaoPing1Pane>(MyUILayer::_nor);
  ui.Register<StarBoxPanel>(MyUILayer::_nor);
  ui.Register<LevelBoxPanel>(MyUILayer::_nor);
  ui.Register<KeyBoxPanel>(MyUILayer::_nor);
  ui.Register<SignDayPanel>(MyUILayer::_nor);
  ui.Register<CatWarnPanel>(MyUILayer::_nor);
  ui.Register<CatPanel>(MyUILayer::_nor);
  ui.Register<PhbNamePanel>(MyUILayer::_nor);
}

}  // namespace sweetfall
