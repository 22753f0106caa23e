#pragma once
// The goal display of one game scene, and the place where the level is decided. It shows the
// level number, the moves left, the score with the star bar and the one level goal with its
// remaining count. Goal icons reserve a goal piece when they start flying (GetTargetPos) and
// count it when they land (RefreshTargetNumber_FlyEnd); the landing that completes the goal wins
// the level, once. The win sequence writes the win to the profile at once, turns the moves left
// into line specials that fire for bonus score, and hands over to the win panel. A loss either
// opens the lose panel or, after repeated failure on one level, is turned into a win. The display
// also keeps the refill supplied with goal pieces for goal types 4 and 7, offers a colour bomb
// for an advert at ten moves left, and holds the pause menu.
//
// Score. dataManager.score is the level's score; whatever adds to it (AddScore, or the removal
// events of the board), the shown number counts up to it over 0.5 s and the star bar follows
// within the frame (RefreshScore runs every frame and before every read of the star count).
//
// What lies beyond the level (panels, platform bridge, cat companion, scene changes) goes
// through an EndOfLevelFlow; without one installed the headless defaults apply (see there).
//
// Looks. The display is laid out in content pixels (hud_units.h) under its node "GameUI": the
// top bar with the pause button, the level, the score with the star bar, the moves plate and the
// goal plate; the praise words over the board; the pause menu over everything, dimming the
// board. Its buttons (pause, the menu's, skip, the advert offer) are registered on the scene's
// buttons() and removed again when the display goes.
//
// Lifetime. One per game scene; the scene, the PlayRunState and the installed flow must outlive
// it. Its nodes belong to the scene's tree and its tasks to the scene's scheduler; both end with
// the scene. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"
#include "engine/tween/tween_handle.h"
#include "game/board/named_anim.h"
#include "game/match/skill_types.h"
#include "game/play/hud_units.h"

namespace sweetfall {

class EndOfLevelFlow;
class GameScene;
class GameStarTop;
class Obj;
struct LevelObject;
struct PlayRunState;

class GameUI {
 public:
  // --- Values of the win ---
  static constexpr int kWinCoin = 30;
  static constexpr int kWinJingZhuCoin = 200;
  static constexpr int kBonusPointsPerStep = 100;
  // --- Waits (seconds) ---
  static constexpr double kScoreCountSeconds = 0.5;
  static constexpr double kBonusStartSeconds = 1.8;
  static constexpr double kBonusStepSeconds = 0.1;
  static constexpr double kBonusFireSeconds = 1.0;
  static constexpr double kBonusEndSeconds = 0.5;
  static constexpr double kWinPanelSeconds = 1.0;
  static constexpr double kSupplyCheckSeconds = 0.1;
  static constexpr double kEndOfMoveSeconds = 0.5;
  static constexpr double kBannerSeconds = 3.0;
  // --- Losses turned into wins ---
  // A level is granted when its lost reshuffles exceed this, or its declined offers reach the
  // second number.
  static constexpr int kGrantedAfterLostShuffles = 1;
  static constexpr int kGrantedAfterDeclinedOffers = 5;
  // The advert colour bomb is not offered with fewer goal pieces left than this.
  static constexpr int kAdvertBombFewestGoals = 2;

  GameUI(GameScene& scene, PlayRunState& play);
  ~GameUI();
  GameUI(const GameUI&) = delete;
  GameUI& operator=(const GameUI&) = delete;

  // Null restores the headless defaults.
  void SetEndOfLevelFlow(EndOfLevelFlow* flow);
  EndOfLevelFlow& flow() const { return *flow_; }
  PlayRunState& play() const { return play_; }

  // --- State ---
  // The level's goal record (in the level model): `value` is the count still to reach.
  LevelObject& currentTarget() const;
  int currentCountLs = 0;     // goal pieces still to collect minus those already flying
  bool isWin = false;         // the goal is complete
  bool winSkill = false;      // the win sequence has started
  bool isWinMoveEnd = false;  // the win's move bonus is over
  bool winUi = false;         // the win's last step has run
  int winLeftStep = 0;        // moves left when the move bonus began
  sf::TaskHandle winCor;      // the running move bonus
  bool isPaused = false;      // the pause menu is open

  // --- Set-up (one call per level, from the controller's set-up) ---
  void Init();

  // --- Display ---
  void RefreshMoveStep();
  void AddScore(std::int64_t points);
  // Brings the shown score and the star bar up to the level's score, if it changed.
  void RefreshScore();
  // Plays the praise animation `word` ("Good", "Great", "Perfect", "Unbelievable").
  void PlayGoods(std::string_view word);
  // The five-moves banner (template ui_5bu) for 3 s.
  void ShowFiveStepsBanner();
  // The skin of the goal icon: for a level collecting biscuits, the collectible type of its goal
  // (the icon shows that very animal); empty for the other goals.
  std::string GoalIconSkin() const;

  // --- Goal count ---
  // Reserves one goal piece and returns where its icon lands (the goal panel, in world units).
  sf::Vec3 GetTargetPos();
  // Where goal icons land (the goal panel, in world units).
  sf::Vec3 GoalPanelPosition() const;
  // One goal piece has landed: the count goes down; reaching 0 wins.
  void RefreshTargetNumber_FlyEnd();
  // Declares the win directly.
  void TargetEnd();
  // Sets the goal count to `left` still to reach and `countLs` still to collect, and shows it
  // with the moves left (restoring a snapshot).
  void RestoreGoal(int left, int countLs);

  // --- Win (game/play/win_sequence.cpp) ---
  void Win();
  // The win as the profile and the level-end record keep it.
  void SetUserData();
  void SetWinData();
  // The move bonus task.
  sf::Task WinSkillingIE();
  // The skip button: the bonus of the moves left is added at once and the win goes on.
  void ClickSkip();
  // The win's last step (once): the board leaves and the win panel opens 1 s later.
  void WinNextOpenPlay();
  // Hides the win animation; the win panel does this when it opens.
  void HideWinAnim();
  // The points the moves still left would have earned in the move bonus: 100 x ((L - m + 1) +
  // ... + L) for m = movesLeft > 0 of L = winLeftStep; 0 when no move is left.
  static int LeftStepBonus(int movesLeft, int winLeftStep);
  // The skip button is offered (during the move bonus).
  bool skipShown() const { return skipShown_; }

  // --- Loss (game/play/level_loss.cpp) ---
  // The loss decision: granted as a win after repeated failure on the level, else lost.
  void Lose();
  // Ends the attempt without a win: loss gifts owed, crown streak over.
  void LoseData();
  // The player declined the extra-moves offer.
  void DeclineExtraMoves();
  // The player took the extra-moves offer: `moves` more, the level playable again, and one
  // random candy turned into a row special.
  void AcceptExtraMoves(int moves);
  // A reshuffle found no move: counted, reported, then the loss decision.
  void LoseWithoutShuffle();
  // Leaving the level for the map, and restarting it from the level-start panel.
  void Exit();
  void ReStart();

  // --- Refill supply (game/play/goal_supply.cpp) ---
  // Goal type 4, 0.1 s after a goal piece landed: one more "H" while the board holds fewer than
  // the goal still needs.
  sf::Task V();
  // The same check due `wait` from now (a restored snapshot re-arms the ones it had).
  sf::Task VAfter(sf::Ticks wait);
  // When the supply checks still waiting are due, in game time.
  [[nodiscard]] const std::vector<sf::Ticks>& supplyCheckDue() const { return supplyCheckDue_; }
  // The end-of-move and supply checks still waiting do nothing when due (a restored snapshot
  // brings its own).
  void CallOffPendingChecks();
  // The end-of-move task, started by the controller at every move's end.
  sf::Task Clear();
  // The end-of-move task due `wait` from now (a restored snapshot re-arms the ones it had).
  sf::Task ClearAfter(sf::Ticks wait);
  // When the end-of-move tasks still waiting are due, in game time.
  [[nodiscard]] const std::vector<sf::Ticks>& endOfMoveDue() const { return endOfMoveDue_; }
  // Goal type 7: queues "YU" keys until the refill will bring the fish still missing.
  void YUBuild();

  // --- Advert colour bomb (game/play/ad_colour_bomb.cpp) ---
  // After each accepted move: the offer when exactly 10 moves are left, at `touchWorld`.
  bool PD_AdFreeCSkillIsShow(sf::Vec3 touchWorld);
  void ShowAdFreeC_SkillObj(sf::Vec3 touchWorld);
  void ClickAdFreeC_Skill();
  // The advert was watched: a random candy becomes a colour bomb.
  void AdFreeC_SkillReward();
  bool adFreeCSkillShown() const { return adShown_; }

  // --- Pause menu (game/play/pause_menu.cpp) ---
  void ClickPaused();
  void ClickBack();
  void ClickE();
  void ClickS();

 private:
  sf::Node& RootNode() const;
  // --- Building the nodes (game_ui.cpp, pause_menu.cpp) ---
  void BuildTopBar(sf::Node& root);
  void BuildPopUps(sf::Node& root);
  void BuildPauseMenu(sf::Node& root);
  // Makes `node` a button of the scene, `touch` picture pixels of it; forgotten with the display.
  void AddButton(sf::Node& node, sf::Vec2 touch, std::function<void()> action);
  bool IsGoalType(int type) const;
  // The level's selected number, as the profile holds it.
  int SelectedLevel() const;
  // Adds the bonus of the moves still left, then no move is left.
  void AddLeftStepBonus();
  // Fires the bonus special `piece` 1 s after it was made, if it is still that idle special and
  // the bonus was not skipped.
  sf::Task FireBonusLater(Obj* piece, SkillType skill);
  // 1 s after the board left: every piece goes, the win panel opens.
  sf::Task OpenWinPanelLater();
  void HideAdFreeC_SkillObj();
  // Shows the goal's remaining count, or the check mark once it is 0 or below.
  void RefreshTargetNumber();
  void ShowToggleMarks();
  // Resets each loss count to the level being played, keeping its count if it is that level's.
  void ResetLossCounts();

  GameScene& scene_;
  PlayRunState& play_;
  HudUnits units_;
  std::unique_ptr<EndOfLevelFlow> defaultFlow_;
  EndOfLevelFlow* flow_;

  sf::NodeRef root_;
  sf::NodeRef levelText_, stepText_, scoreText_;
  sf::NodeRef target_, targetImg_, targetCount_, targetCheck_;
  sf::NodeRef praise_, winAnim_, skipButton_;
  sf::NodeRef adOffer_;
  sf::NodeRef pauseMenu_, musicOff_, soundOff_;
  std::vector<sf::NodeRef> buttonNodes_;  // registered on the scene's buttons
  std::unique_ptr<GameStarTop> starTop_;
  std::optional<NamedAnim> adAnim_;

  int shownScore_ = 0;      // the score the display counts toward
  float countedScore_ = 0;  // the number the score text shows now
  sf::TweenHandle scoreCount_;
  bool perFrameAdded_ = false;
  bool skipShown_ = false;
  bool adShown_ = false;
  std::vector<sf::Ticks> endOfMoveDue_;
  std::vector<sf::Ticks> supplyCheckDue_;
  int pendingChecksCalls_ = 0;  // times the pending checks were called off
};

}  // namespace sweetfall
