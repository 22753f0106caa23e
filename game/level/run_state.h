#pragma once
// Every value the game keeps across scenes for one run: the level to load, what the last level
// model found, and the play record. One RunState lives in the App for the whole run; scenes
// hold references to it and never outlive it.

#include "game/level/data_manager.h"
#include "game/level/levels_type.h"
#include "game/level/play_run_state.h"

namespace sweetfall {

class LevelSceneUI;

class RunState {
 public:
  // Number of the level to load; 1 before any level is chosen.
  int level() const { return level_; }
  // A value below 0 is stored as 1.
  void SetLevel(int value) { level_ = value < 0 ? 1 : value; }

  LevelsType levelsType = LevelsType::_1;  // goal type of the last level loaded
  bool _portal = false;                    // flags of the last level loaded (LevelFlags)
  bool _affect = false;
  bool _iceDown = false;
  DataManager dataManager;
  PlayRunState play;                     // how the last level ended, gifts owed, loss counts
  bool isLoadInThis = false;             // the map was entered from the start screen
  bool isOpenPlayUI = false;             // a box panel opens the level-start panel when it closes
  LevelSceneUI* levelSceneUI = nullptr;  // the map screen while the map is shown

 private:
  int level_ = 1;
};

}  // namespace sweetfall
