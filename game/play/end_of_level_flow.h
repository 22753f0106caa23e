#pragma once
// What a level hands over to the parts of the game around it once play decides something: the
// end-of-level panels, the platform bridge (level reports, analytics events, adverts) and the
// scene changes. The goal display (GameUI) calls these; the
// panels and services that answer them are not part of level play.
//
// Every operation has the headless answer as its default: no panel opens, the extra-moves offer
// is declined at once, an advert is never watched (its reward never comes), reports go nowhere
// and no scene is loaded. A window build derives from this and overrides what it shows.
//
// Lifetime: installed on the goal display (GameUI::SetEndOfLevelFlow); it must outlive the game
// scene's use of it. Main thread only.

#include <string_view>

namespace sweetfall {

class GameUI;

class EndOfLevelFlow {
 public:
  virtual ~EndOfLevelFlow() = default;

  // --- Panels ---
  // The extra-moves offer (LoseBuyStepPanel), opened when the moves ran out without a win. Its
  // answer goes back to `ui`: declining is GameUI::DeclineExtraMoves. Default: declined.
  virtual void ShowLoseBuyStepPanel(GameUI& ui);
  // The win panel (qmbWinPanel) with the stars earned, 1 s after the board has left.
  virtual void ShowWinPanel(int /*star*/) {}
  // The lose panel (LosePanel).
  virtual void ShowLosePanel() {}
  // The quit-level panel (ExitPanel), from the pause menu's back button.
  virtual void ShowExitPanel() {}
  // The level-start panel (PlayPanel) for `level`, when a lost level is restarted.
  virtual void ShowPlayPanel(int /*level*/) {}

  // --- Platform bridge ---
  // Level reports: set up, won, lost.
  virtual void EnterGame() {}
  virtual void GameWin() {}
  virtual void GameLose() {}
  // An analytics event.
  virtual void clog(std::string_view /*name*/, std::string_view /*value*/) {}
  // A rewarded advert under `placement`; when it has been watched the bridge calls the reward
  // of whoever asked (for "AdFreeC_Skill", GameUI::AdFreeC_SkillReward). Default: not watched.
  virtual void ShowRewardVideo(std::string_view /*placement*/) {}
  // An interstitial advert under `placement`.
  virtual void ShowInterstitialAd(std::string_view /*placement*/) {}

  // --- Scenes ---
  // Leaves the level for the map.
  virtual void LoadMapScene() {}
};

}  // namespace sweetfall
