/*
 * Passes the shop's requests on to the map's top bar; without a map screen each call does nothing.
 */
#include "game/meta/shop_top_bar.h"

#include "game/meta/level_scene_ui.h"
#include "game/meta/map_top_bar.h"
#include "game/shell/app.h"

namespace sweetfall {
namespace {

constexpr double kCountSeconds = 1.0;

// The map's own top bar, while the map screen lives.
MapTopBar* TopBar(App& app) {
  LevelSceneUI* map = app.state().levelSceneUI;
  return map != nullptr ? &map->topBar() : nullptr;
}

}  // namespace

void ShowTopOverShop(App& app) {
  if (MapTopBar* bar = TopBar(app)) bar->Refresh();
}

// The caller must read coinsBefore ahead of the purchase, or there is no difference left to count.
void CountTopCoins(App& app, int coinsBefore) {
  if (MapTopBar* bar = TopBar(app)) bar->RefreshAnim(coinsBefore, kCountSeconds, {});
}

void RestoreTopAfterShop(App& app) {
  if (MapTopBar* bar = TopBar(app)) bar->Refresh();
}

}  // namespace sweetfall
