#include "game/meta/offer_panel_exit.h"

#include "game/meta/play_panel.h"
#include "game/profile/bridge_ad_routes.h"
#include "game/shell/app.h"

namespace sweetfall {
namespace {

// With `inmap`, levels from the one after this go back to the map.
constexpr int kInMapAboveLevel = 2;

}  // namespace

void LeaveOfferPanel(App& app) {
  if (app.transition().currentSceneType != SceneType::norvikgamein) return;
  if (app.pay().settings().inmap && app.user().DB_SelectLevel() > kInMapAboveLevel) {
    app.bridge().ShowInterstitialAd(kInterstitialLose);
    app.transition().LoadLevel(SceneType::vqmap);
    return;
  }
  app.ui().OpenUI<PlayPanel>({app.user().DB_SelectLevel()});
}

}  // namespace sweetfall
