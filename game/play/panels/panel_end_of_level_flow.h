#pragma once
// What a level hands over, answered by the game's panels and the platform bridge: the win,
// lose, extra-moves and quit-level panels of the level's end, the level-start panel (opened by
// name), the level reports and analytics events through the store manager and the bridge,
// rewarded and interstitial adverts, and the change to the map.
//
// The colour-bomb advert ("AdFreeC_Skill") is rewarded only to the level that asked for it,
// while it still runs.
//
// Use: one flow for the run, after RegisterLevelPanels(app.ui()) (level_panels.h); each game scene
// gets it with scene.gameUI().SetEndOfLevelFlow(&flow).
//
// Lifetime: the App must outlive the flow, and the flow every game scene it is installed on.
// Main thread only.

#include <string_view>

#include "game/play/end_of_level_flow.h"
#include "game/profile/bridge_ad_routes.h"

namespace sweetfall {

class App;

class PanelEndOfLevelFlow final : public EndOfLevelFlow {
 public:
  explicit PanelEndOfLevelFlow(App& app);

  // --- Panels ---
  void ShowLoseBuyStepPanel(GameUI& ui) override;
  void ShowWinPanel(int star) override;
  void ShowLosePanel() override;
  void ShowExitPanel() override;
  void ShowPlayPanel(int level) override;

  // --- Platform bridge ---
  void EnterGame() override;
  void GameWin() override;
  void GameLose() override;
  void clog(std::string_view name, std::string_view value) override;
  void ShowRewardVideo(std::string_view placement) override;
  void ShowInterstitialAd(std::string_view placement) override;

  // --- Scenes ---
  void LoadMapScene() override;

 private:
  App& app_;
  AdvertReceivers::Registration colourBomb_;
};

}  // namespace sweetfall
