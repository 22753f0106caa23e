#pragma once
// The level model of the game scene and its loader. The scene creates one LevelManager, calls
// Init once, and the board parts read cell texts and level values from it until the scene
// ends. Everything passed to the constructor must outlive the manager.
//
// Loading writes to the run state (the level number after substitution, the goal type and the
// level flags) and stores the chosen level in the profile as the selected level.

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/level/create_skill_type.h"
#include "game/level/level_model.h"
#include "game/level/levels_type.h"
#include "game/level/size.h"

namespace sweetfall {

class ConfigTables;
class MyData;
class RunState;
class SharedLevels;
class UserData;

// Where the board geometry follows the level; the grid installs these, and until then the
// level calls nothing.
struct BoardHooks {
  std::function<void(Size)> setBoardFraming;           // after the level model is built
  std::function<void(int height)> setGridTotalHeight;  // once the board height is known
};

class LevelManager : public LevelModel {
 public:
  // `shared`, when given, keeps the parsed and checked level files for the runs that share it.
  LevelManager(ConfigTables& tables, const MyData& data, UserData& user, RunState& run,
               sf::Random& random, sf::Log& log, SharedLevels* shared = nullptr);

  void SetBoardHooks(BoardHooks hooks) { hooks_ = std::move(hooks); }

  // Builds the level model for the run's level, then sets the board framing.
  void Init();
  // Reads and parses the level file and checks its content (level_check.h). A missing or
  // malformed file is an sf::DataError, a level failing the check a LevelCheckError; the
  // model then stays as it was, but the selected level, the level number and the cleared
  // level flags are already written.
  void LoadLevelData();

  Size GetSize() const { return GribVisibleSize; }

  // Parts of a cell's text after the row flip (row 0 at the bottom). A part the cell does not
  // have is an sf::DataError naming the level file and the cell; a cell outside the board is
  // std::out_of_range.
  std::string GetfloorKey_0(int row, int column) const;
  std::string GetTopKey_0(int row, int column) const;
  std::string GetDownKey_0(int row, int column) const;
  std::string GetCollectKey_0(int row, int column) const;
  std::string GetPortalKey_0(int row, int column) const;
  std::string GetObjKey_0(int row, int column) const;
  std::string GetObjKey_1(int row, int column) const;
  std::string GetObjKey_2(int row, int column) const;
  std::string GetObjKey_3(int row, int column) const;

  // 1, 2, 3, 4 and 7 name a special; every other number is NONE.
  static CreateSkillType GetCreateSkillTypeForID(int id);

  // Starting counts for the run's goal type over the loaded board (see level_goal.h); for goal
  // type 3 GetTargetCount also turns uncovered "J" pieces into random candies.
  int GetTargetCount();
  int GetTotalDownAffectTargetCount() const;

 private:
  std::string CellPartText(const LayerGrid& layer, const char* layerName, int row, int column,
                           int part) const;

  ConfigTables& tables_;
  const MyData& data_;
  SharedLevels* shared_;
  UserData& user_;
  RunState& run_;
  sf::Random& random_;
  sf::Log& log_;
  BoardHooks hooks_;
  std::string fileName_;  // the loaded level's data file, for error messages
};

}  // namespace sweetfall
