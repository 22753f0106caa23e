/*
 * Tells whether a level's exit leads to the map, and makes that exit.
 */
#include "game/play/map_exit.h"

#include "game/profile/bridge_ad_routes.h"
#include "game/shell/app.h"

namespace sweetfall {

bool ExitsToMap(App& app) {
  // With DB_SelectLevel at 2 this is false; from 3 on the setting decides.
  return app.pay().settings().inmap && app.user().DB_SelectLevel() > kInMapAboveLevel;
}

void LeaveForMap(App& app) {
  app.bridge().ShowInterstitialAd(kInterstitialLose);
  app.transition().LoadLevel(SceneType::vqmap);
}

}  // namespace sweetfall
