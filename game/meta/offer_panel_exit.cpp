/*
 * Acts only in the norvikgamein scene, where ExitsToMap chooses between leaving for the map and
 * opening PlayPanel.
 */
#include "game/meta/offer_panel_exit.h"

#include "game/meta/play_panel.h"
#include "game/play/map_exit.h"
#include "game/shell/app.h"

namespace sweetfall {

void LeaveOfferPanel(App& app) {
  if (app.transition().currentSceneType != SceneType::norvikgamein) return;
  if (ExitsToMap(app)) {
    LeaveForMap(app);
    return;
  }
  app.ui().OpenUI<PlayPanel>({app.user().DB_SelectLevel()});
}

}  // namespace sweetfall
