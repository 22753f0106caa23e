#pragma once
// One level being played: the scene context. It owns the level's scheduler, frame loop,
// tweens, node tree, seeded random source and every manager of the board, and destroys them all
// when it ends, so any number of scenes can run side by side (tests, parallel simulations) and
// nothing of one leaks into another. Managers reach each other only through the scene.
//
// Run-wide services (tables, profile, audio manager, run state, log) come from the App, which
// must outlive the scene.
//
// Managers are created by the constructor in dependency order and destroyed in reverse; each
// holds a reference to its scene. Timed behaviour runs as tasks on scheduler(), which dies
// first, so no task outlives the managers it uses.
//
// This header names the managers without their definitions, so every folder of the level can
// reach the scene; the constructor, which creates them all, lives above them
// (game/play/scene_managers.cpp).

#include <cstdint>
#include <memory>

#include "engine/input/button_set.h"
#include "game/scene/play_flags.h"

namespace sf {
class AnimationRunner;
class FrameLoop;
class Log;
class Node;
class Random;
class Scheduler;
class TweenRunner;
}  // namespace sf

namespace sweetfall {

class App;
class AudioManage;
class BoardPieces;
class Boosters;
class CatTaskManager;
class GoalSink;
class MyResources;
class ConfigTables;
class RunState;
class UserData;

class LevelManager;
class GridGeneration;
class TopGeneration;
class DownGeneration;
class ObjGeneration;
class RemoveManager;
class DropManager;
class FlyGeneration;
class GameManager;
class GameUI;
class SkillManager;
class SkillRemoval;

class GameScene {
 public:
  GameScene(App& app, std::uint64_t seed);
  ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  // --- The run ---
  App& app() { return app_; }
  ConfigTables& tables();
  UserData& user();
  RunState& state();
  AudioManage& audio();
  sf::Log& log();

  // --- This scene's engine objects ---
  sf::Scheduler& scheduler() { return *scheduler_; }
  sf::FrameLoop& frames() { return *frames_; }
  sf::TweenRunner& tweens() { return *tweens_; }
  sf::AnimationRunner& animations() { return *animations_; }
  sf::Node& root() { return *root_; }
  // Every random draw of the level's play goes through this source.
  sf::Random& random() { return *random_; }
  // Draws that only change what the player is shown, not the game (which move the hint points
  // at). Kept apart from random() so that how long a player waits before moving never changes
  // what falls next: the same seed and moves give the same game.
  sf::Random& hintRandom() { return *hintRandom_; }
  // The level's pictures by index.
  MyResources& resources() { return *resources_; }
  // The buttons of the level's own interface (pause, boosters, skip, offers), in root()'s tree.
  sf::ButtonSet& buttons() { return buttons_; }

  // Where goal progress goes: the flying goal icons of the goal display, unless a test installs
  // another sink (which must outlive the scene's use of it).
  void SetGoalSink(GoalSink* sink) { goalSink_ = sink; }
  GoalSink& goals() { return *goalSink_; }

  // Whether anyone sees the scene: true unless whoever runs it says otherwise before it starts
  // (nobody sees the simulator's runs). A scene nobody sees leaves out the animations that only
  // change how a piece looks and that no rule reads, and its tweens write their nodes only when
  // the nodes are read.
  void SetSeen(bool seen);
  bool seen() const { return seen_; }

  // The level's busy flags.
  PlayFlags& flags() { return flags_; }
  const PlayFlags& flags() const { return flags_; }

  // The pieces as the blocker layers below them see them (the piece generator).
  BoardPieces& boardPieces() { return *boardPieces_; }

  // How a piece's own effect removes its targets (the specials manager).
  SkillRemoval& skillRemoval() { return *skillRemoval_; }

  // Builds the board from the run's level (the level controller's set-up task does this as part
  // of starting the level: GameManager::Start): the level model, floors and portals, the blocker
  // layers, the initial fill and the blockers' looks over the pieces. Throws sf::DataError when
  // the level cannot be loaded or built.
  void BuildBoard();

  // --- Managers ---
  LevelManager& levelManager() { return *levelManager_; }
  GridGeneration& gridGeneration() { return *gridGeneration_; }
  TopGeneration& topGeneration() { return *topGeneration_; }
  DownGeneration& downGeneration() { return *downGeneration_; }
  ObjGeneration& objGeneration() { return *objGeneration_; }
  RemoveManager& removeManager() { return *removeManager_; }
  DropManager& dropManager() { return *dropManager_; }
  GameManager& gameManager() { return *gameManager_; }
  SkillManager& skillManager() { return *skillManager_; }
  GameUI& gameUI() { return *gameUI_; }
  FlyGeneration& flyGeneration() { return *flyGeneration_; }
  // The in-level booster buttons below the board.
  Boosters& boosters() { return *boosters_; }
  // The cat's daily tasks, counting the events of this level.
  CatTaskManager& catTasks() { return *catTasks_; }

 private:
  App& app_;
  std::unique_ptr<sf::Random> random_;
  std::unique_ptr<sf::Random> hintRandom_;
  std::unique_ptr<sf::Node> root_;
  std::unique_ptr<sf::TweenRunner> tweens_;
  std::unique_ptr<sf::AnimationRunner> animations_;
  std::unique_ptr<MyResources> resources_;
  GoalSink* goalSink_ = nullptr;
  BoardPieces* boardPieces_ = nullptr;
  SkillRemoval* skillRemoval_ = nullptr;
  PlayFlags flags_;
  bool seen_ = true;
  sf::ButtonSet buttons_;
  std::unique_ptr<LevelManager> levelManager_;
  std::unique_ptr<GameManager> gameManager_;
  std::unique_ptr<GridGeneration> gridGeneration_;
  std::unique_ptr<TopGeneration> topGeneration_;
  std::unique_ptr<DownGeneration> downGeneration_;
  std::unique_ptr<ObjGeneration> objGeneration_;
  std::unique_ptr<RemoveManager> removeManager_;
  std::unique_ptr<DropManager> dropManager_;
  std::unique_ptr<SkillManager> skillManager_;
  std::unique_ptr<GameUI> gameUI_;
  std::unique_ptr<FlyGeneration> flyGeneration_;
  std::unique_ptr<Boosters> boosters_;
  std::unique_ptr<CatTaskManager> catTasks_;
  // Declared last so they are destroyed first: no task or frame entry outlives a manager.
  std::unique_ptr<sf::Scheduler> scheduler_;
  std::unique_ptr<sf::FrameLoop> frames_;
};

}  // namespace sweetfall
