#pragma once
// The run context: everything the game keeps for the whole run of the program, owned in one
// place and passed by reference to each scene. There are no globals, so tests and simulations
// can run any number of Apps side by side.
//
// The platform services (log, preference store, audio backend, wall clock, and the host side
// of purchases and adverts, absent when headless) are the caller's: the window passes SQLite,
// SDL_mixer, the system clock and the desktop host; tests pass in-memory stand-ins. They must
// outlive the App. Everything else is created here from the data folder: the data files, the
// configuration tables, the profile facade (initialised once per run: day rollover, offers,
// today's cat tasks), the audio manager, the platform bridge and the store manager, the run
// state and the run's random source.
//
// Run tasks (the music fade, one-shot sound players, panel animations, the scene transition) live
// on the run scheduler, which outlives every scene; StepRunFrame advances it and the window
// manager's tweens by one fixed step and is called once per frame by whichever scene is on
// screen.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs_store.h"
#include "engine/resources/resources.h"
#include "game/data/config_tables.h"
#include "game/data/my_data.h"
#include "game/level/run_state.h"
#include "game/profile/bridge.h"
#include "game/profile/host.h"
#include "game/profile/pay_manager.h"
#include "game/profile/user_data.h"
#include "game/shell/my_ui_manager.h"
#include "game/shell/transition.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {

class GameScene;
class SharedLevels;

class App {
 public:
  struct Platform {
    sf::Log& log;
    sf::PrefsStore& prefs;
    sf::Audio& audio;
    sf::WallClock& clock;
    Host* host = nullptr;           // none: no purchases or adverts are offered
    const MyData* files = nullptr;  // the data files' reader; none: the files below dataRoot
    // The configuration tables parsed once for many runs; none: this run reads its own.
    SharedTables* sharedTables = nullptr;
    // The level files parsed and checked once for many runs; none: each scene reads its own.
    SharedLevels* sharedLevels = nullptr;
  };

  // `dataRoot` holds the shipped data: table and level folders, art and sounds.
  App(const std::filesystem::path& dataRoot, Platform platform, std::uint64_t seed);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  sf::Log& log() { return platform_.log; }
  sf::PrefsStore& prefs() { return platform_.prefs; }
  sf::WallClock& clock() { return platform_.clock; }
  const MyData& data() const { return files_; }
  SharedLevels* sharedLevels() const { return platform_.sharedLevels; }
  ConfigTables& tables() { return tables_; }
  sf::Resources& resources() { return resources_; }
  UserData& user() { return user_; }
  RunState& state() { return state_; }
  sf::Random& random() { return random_; }
  sf::Scheduler& runScheduler() { return runScheduler_; }
  AudioManage& audio() { return audio_; }
  norvikcandysdk& bridge() { return bridge_; }
  PayManager& pay() { return pay_; }
  // The window manager and the scene flow (both outlive every scene).
  MyUiManager& ui() { return ui_; }
  Transition& transition() { return transition_; }

  // The level being played, for the panels that act on it (null outside a level). A game scene
  // sets itself here while it lives.
  GameScene* gameScene() const { return gameScene_; }
  void SetGameScene(GameScene* scene) { gameScene_ = scene; }

  // One fixed step of the run's own tasks and of the interface's animations.
  void StepRunFrame();

 private:
  Platform platform_;
  MyData data_;
  const MyData& files_;
  ConfigTables tables_;
  sf::Resources resources_;
  UserData user_;
  RunState state_;
  sf::Random random_;
  sf::Scheduler runScheduler_;
  AudioManage audio_;
  norvikcandysdk bridge_;
  PayManager pay_;
  MyUiManager ui_;
  Transition transition_;
  GameScene* gameScene_ = nullptr;
};

}  // namespace sweetfall
