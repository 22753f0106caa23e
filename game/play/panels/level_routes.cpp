/*
 * Shared steps for leaving a level: opening a panel by name, starting the next level and reporting
 * an attempt.
 */
#include "game/play/panels/level_routes.h"

#include <string>

#include "game/shell/app.h"

namespace sweetfall {

MyUIBase* OpenPanelByName(App& app, std::string_view name, const UiArgs& args) {
  // Callers have to allow for the null result.
  if (!app.ui().HasTemplate(name)) {
    app.log().Error("no panel \"" + std::string(name) + "\" to open");
    return nullptr;
  }
  return &app.ui().OpenUI(name, args);
}

void ChainNextLevel(App& app) {
  UserData& user = app.user();
  // The level and playCrown are stored before the scene load that will use them is requested.
  app.state().SetLevel(user.DB_SelectLevel());
  // A running streak with zero crowns sets no gift.
  if (user.QmbIsInCrownActiveIng() && user.DB_QmbCrownNumber() > 0) {
    app.state().play.playCrown = true;
  }
  app.transition().LoadLevel(SceneType::norvikgamein);
}

void OpenPlayPanel(App& app) { OpenPanelByName(app, kPlayPanel, {app.user().DB_SelectLevel()}); }

void ReportAbandonedAttempt(App& app) {
  const DataManager& played = app.state().dataManager;
  app.bridge().candylogs(played.alreadyMoveStep, played.moveStep(), played.gameTime);
}

}  // namespace sweetfall
