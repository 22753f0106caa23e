#pragma once
// The level controller of one game scene. It sets the level up and opens it, turns touches into
// piece selections and swap requests, counts every accepted move, and waits until the board is
// completely still before it lets the player touch it again. While it waits it fires pending
// second blasts of area specials and has dead boards reshuffled; on a still board it plays the
// combo praise, ends the move (the goal display then decides win or loss) and, after a quiet
// spell, shows a move hint.
//
// Touches. Touch(event, world) takes the touches of a frame as the window or a headless bot
// reads them: screen pixels with y down, and the world point under each. The controller keeps
// one touch (the first finger down) and runs its touch step once per frame while it is held.
//
// Flags. The scene's busy flags (GameScene::flags(): wait, skillPlayIng, shufflePlayIng,
// propsSkillIng, gamePaused, isSkip) coordinate the timed work of a move; the still-board test
// and the touch step read them. The controller holds gamePaused through its set-up and wait
// through each move's still-board wait, with guards (see PlayFlags).
//
// Links. The goal display (SetGameUI) and the specials manager (SetSpecials) must be installed
// before Start; the boosters (SetBoosters) are optional. Each must outlive the scene's use of it.
// As the scene's LevelFlow (installed on its DropManager) the controller starts its settle wait
// after the level's first gravity pass and hands a lost reshuffle to the goal display.
//
// Lifetime. The controller lives as long as its scene, which must outlive it; its tasks run on
// the scene's scheduler and its frames and opening animation are nodes of the scene's tree, and
// both end with the scene. The selected and hinted pieces are pool pieces (see PoolManager): the
// pointers stay valid for the scene's life. Main thread only.

#include <optional>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/input/touch_event.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"
#include "engine/tween/tween_handle.h"
#include "game/match/level_flow.h"

namespace sweetfall {

class BoosterHandoff;
class BusyFlag;
class GameScene;
class GameUI;
class Obj;
class SkillManager;

// What one frame of a held touch did.
enum class SwapOutcome {
  None,      // no swap was tried
  Accepted,  // RuleChecker accepted a swap: the move is to be counted
  Refused,   // RuleChecker refused it: the pieces swap back
};

class GameManager final : public LevelFlow {
 public:
  // A drag must be longer than this (screen pixels) to pick a neighbour.
  static constexpr float kDragPixels = 40.0f;
  // Still tests in a row that make a still board, and the time between two tests.
  static constexpr int kStillChecks = 6;
  static constexpr int kStillChecksAfterWinReset = 4;
  static constexpr double kStillCheckSeconds = 0.1;
  // The post-move sweep: at most this many second-blast sweeps, this far apart.
  static constexpr int kEndSweeps = 10;
  static constexpr double kEndSweepSeconds = 0.2;
  // The extra-moves offer opens this long after a move that used the last one.
  static constexpr double kOfferSeconds = 0.4;
  // The advert colour bomb is offered when exactly this many moves are left after a move; the
  // five-moves banner shows at the end of a move with this many left.
  static constexpr int kAdvertBombMoves = 10;
  static constexpr int kBannerMoves = 5;
  // The log line written whenever the moves run out.
  static constexpr const char* kPausedLine = "-----GamePaused = true;--------------------";

  explicit GameManager(GameScene& scene);
  ~GameManager() override;
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  // --- Links ---
  void SetGameUI(GameUI* ui) { ui_ = ui; }
  void SetSpecials(SkillManager* specials) { specials_ = specials; }
  void SetBoosters(BoosterHandoff* boosters) { boosters_ = boosters; }
  // The installed goal display and specials manager; std::logic_error when none is.
  GameUI& ui() const;
  SkillManager& specials() const;

  // --- Selection ---
  Obj* selectObj = nullptr;  // the piece first touched in this touch
  Obj* nextObj = nullptr;    // the neighbour the drag points at
  sf::Vec2 startFingerPos;   // screen pixels at selection (y up)
  sf::Vec2 nowFingerPos;     // screen pixels now (y up)
  float xMoveDis = 0.0f;     // absolute horizontal drag distance
  float yMoveDis = 0.0f;     // absolute vertical drag distance

  // --- Hint: the store's hint style (2 = frames on the two cells) and delay (PaySettings) ---
  int tiptype = 2;
  sf::Ticks tiptimes = 2 * sf::kTicksPerSecond;
  sf::TaskHandle warnCor;              // the running hint task
  sf::TaskHandle endCor;               // the running post-move sweep
  Obj* warnObj1 = nullptr;             // the hinted piece
  Obj* warnObj2 = nullptr;             // the neighbour it moves to
  sf::NodeRef warnKuang1, warnKuang2;  // the two hint frames
  std::vector<Obj*> warnObjs;          // the pieces the hinted move lines up with

  // --- Scene start and set-up (game/play/level_start.cpp) ---
  // The scene start entry: the level music, the run's top bar opened and hidden, the per-frame
  // entry, then the set-up task.
  void Start();
  // The set-up task: builds the level (board, counters, removal manager, goal display), plays
  // the opening animation and calls StartGame 2.4 s after it began. It holds gamePaused from its
  // start until StartGame.
  sf::Task InitAllData();
  // Lets the first pieces fall (their settle wait follows), opens play (releases the set-up's
  // hold on gamePaused) and starts the hint.
  void StartGame(BusyFlag& settingUp);
  // The level-start gifts, once the level's first still board is reached.
  void SendProp();

  // --- Touches (game/play/game_manager.cpp) ---
  // One touch event: `touch.position` in screen pixels (y down), `world` the world point under
  // it. Only the first finger down is followed until it lifts.
  void Touch(const sf::TouchEvent& touch, sf::Vec2 world);
  // The touch step of one frame of a held touch: a booster use, or selection and drag.
  void Finer();
  // One frame of a held touch at `fingerPos` (screen pixels; y grows upward, as rows do) over
  // the piece `touched` (ObjGeneration::GetTouchObj, or null): selects a piece, or drags the
  // selected one and tries the swap.
  SwapOutcome TouchDrag(Obj* touched, sf::Vec2 fingerPos);
  // Selects `touched` if it may be moved (table b_Change "1", no top blocker, at rest).
  bool TrySelect(Obj* touched, sf::Vec2 fingerPos);
  // Picks the neighbour of the selected piece from the drag and tries the swap.
  SwapOutcome DisXY(sf::Vec2 fingerPos);
  // Chooses the neighbour at (row + rowStep, col + colStep) of `piece` and tries the swap.
  SwapOutcome GetSelectObj(Obj& piece, int rowStep, int colStep);
  // Forgets selectObj and nextObj (the finger was lifted).
  void ClearSelect();

  // --- A move (game/play/move_end.cpp) ---
  // Accounts for one accepted swap or booster use and starts waiting for the board.
  void ObjWait();
  // The end of a move on a still board: combo praise, input opened again (`resolving`, the
  // move's hold on wait, is released), the out-of-moves check, the five-moves banner, the goal
  // display's end-of-move task, the piece pool's clean-up.
  void ClearAllData(BusyFlag& resolving);
  // Opens the extra-moves offer unless the level is won.
  void OpenLoseBuyStepPanel();

  // --- Waiting for a still board (game/play/still_watch.cpp) ---
  // Sets wait, forgets the selection, stops the post-move sweep and starts WaitMoveEndIE.
  void StartWait(bool levelStart) override;
  // A reshuffle found no move to build: the goal display's loss flow. False when the win
  // sequence has started.
  bool LoseWithoutShuffle() override;
  // Tests the board every 0.1 s until it is still. `resolving` holds wait for the move: it
  // goes on into the next wait, is released when input opens and kept when the level is won.
  sf::Task WaitMoveEndIE(bool levelStart, BusyFlag resolving);
  // The board is still: no gravity pass owed, no removal pass wanted, no effect, shuffle or
  // booster playing, and every piece at rest or waiting for its second blast (fired during the
  // scan once the level is won).
  bool PD_GameMoveEnd();
  // Second-blast sweeps: both wait while an area special is inside its first blast. BaoZhaTwo is
  // true when nothing was pending (and fires what is); the other is true when it fired something.
  bool BaoZhaTwo();
  bool BaoZhaTwoBaoZhaTwoBaoZhaTwo();
  // Up to ten sweeps 0.2 s apart, until one fires.
  sf::Task ENDiE();
  // True when at least one move exists.
  bool PD_DeadEnd();
  // The scene frame in which play last opened (the level start or a move's end), -1 before.
  std::int64_t playOpenedFrame() const { return playOpenedFrame_; }

  // --- Hint (game/play/move_hint.cpp) ---
  sf::Task WarnIE();
  // Hides the frames, stops the hint task and the pieces' hint animations.
  void ClearWarn();
  // Unless the level is won: ClearWarn and a fresh WarnIE.
  void GuideWarn();

 private:
  // The per-frame entry: play time, then the touch step while input is open.
  void Update();
  // Touches are ignored: a move resolves, an effect or shuffle plays, the level is won, paused,
  // or not playable.
  bool InputBlocked() const;
  bool IsWin() const;
  // The opening animation, from 0.3 s after the set-up began; it holds the set-up's gamePaused
  // until play opens.
  sf::Task Opening(BusyFlag settingUp);
  // The goal under the opening ribbon: the count to collect beside the goal's icon.
  void AddOpeningGoal(sf::Node& opening);
  sf::Task OpenOfferLater();
  // The hint frames, made on first use.
  void MakeHintFrames();
  // The other hint style, once: the hinted piece nudges toward its partner, the listed pieces
  // pulse.
  void PlayHintAnimations();
  void StopHintAnimations();

  GameScene& scene_;
  GameUI* ui_ = nullptr;
  SkillManager* specials_ = nullptr;
  BoosterHandoff* boosters_ = nullptr;

  // The followed touch: its id, where it is (screen pixels, y down; and in the world), whether
  // it is down, and whether it lifted during this frame.
  std::optional<std::int64_t> touchId_;
  sf::Vec2 touchScreen_;
  sf::Vec2 touchWorld_;
  bool touchDown_ = false;
  bool touchReleased_ = false;
  sf::Ticks lastFrameTime_ = 0;
  std::int64_t playOpenedFrame_ = -1;
  // A piece picture the other hint style animates: its tween and its resting transform.
  struct HintAnimation {
    sf::NodeRef picture;
    sf::Vec3 position;
    sf::Vec3 scale;
    sf::TweenHandle tween;
  };
  std::vector<HintAnimation> hintAnimations_;
};

}  // namespace sweetfall
