/*
 * Loads the run's level into the manager's own LevelModel base and answers cell queries from it.
 * LoadLevelData resolves the level number, obtains a parsed and checked LevelFile, directly or
 * through the shared store, and only then replaces the model and publishes the goal type and flags
 * to the run state. The key getters all go through CellPartText, which relies on the file name
 * saved by that load, so Init must come before them.
 */
#include "game/level/level_manager.h"

#include <fmt/core.h>

#include "engine/core/data_error.h"
#include "game/data/config_tables.h"
#include "game/data/data_key.h"
#include "game/data/my_data.h"
#include "game/level/cell_text.h"
#include "game/level/level_check.h"
#include "game/level/level_field_names.h"
#include "game/level/level_file.h"
#include "game/level/level_flags.h"
#include "game/level/level_goal.h"
#include "game/level/level_number.h"
#include "game/level/run_state.h"
#include "game/level/shared_levels.h"
#include "game/profile/user_data.h"

namespace sweetfall {

LevelManager::LevelManager(ConfigTables& tables, const MyData& data, UserData& user, RunState& run,
                           sf::Random& random, sf::Log& log, SharedLevels* shared)
    : tables_(tables),
      data_(data),
      shared_(shared),
      user_(user),
      run_(run),
      random_(random),
      log_(log) {}

void LevelManager::Init() {
  LoadLevelData();
  // Runs only after a successful load, because the size comes from the new model and a load error
  // leaves Init early.
  if (hooks_.setBoardFraming) hooks_.setBoardFraming(GetSize());
}

void LevelManager::LoadLevelData() {
  // Cleared before anything can fail, so a failed load does not leave the flags of an earlier
  // level standing.
  run_._affect = false;
  run_._portal = false;
  run_._iceDown = false;
  const LevelFieldNames names = LevelFieldNames::FromDataKey(tables_.Instance<DataKey>());

  const int chosen = run_.level();
  // The chosen number is stored before substitution, so the profile keeps the level that was
  // picked and not the one whose file stands in for it.
  user_.DB_SelectLevel(chosen);
  run_.SetLevel(ResolveLevelNumber(chosen, random_));
  if (run_.level() != chosen) {
    log_.Debug(
        fmt::format("level {} has no file of its own, loading level {}", chosen, run_.level()));
  }

  const std::string number = std::to_string(run_.level());
  std::string fileName = MyData::LevelFileName(number);
  // Parsing and checking form one step: a level with problems throws here and is never returned to
  // the caller or the shared store. The lambda captures fileName by reference, so that string may
  // be moved from only after the load.
  const auto load = [&] {
    LevelFile read = ParseLevelFile(data_.LoadDataLevel(number), fileName, names);
    if (std::vector<std::string> problems =
            LevelProblems(read.model, read.levelsType, names, tables_);
        !problems.empty()) {
      throw LevelCheckError(fileName, std::move(problems));
    }
    return read;
  };
  // With a shared store this makes a copy, so moving the model out below, or a later rewrite of
  // its obj layer, does not touch the stored file.
  LevelFile file = shared_ != nullptr ? *shared_->Get(run_.level(), load) : load();

  // Assigns only the LevelModel part of this object; the references, hooks and file name are not
  // affected.
  static_cast<LevelModel&>(*this) = std::move(file.model);
  fileName_ = std::move(fileName);
  run_.levelsType = file.levelsType;
  // An empty std::function throws when called, so each hook is tested first.
  if (hooks_.setGridTotalHeight) hooks_.setGridTotalHeight(GribVisibleSize.height);

  const LevelFlags flags = ScanLevelFlags(*this);
  run_._portal = flags._portal;
  run_._affect = flags._affect;
  run_._iceDown = flags._iceDown;
}

std::string LevelManager::GetfloorKey_0(int row, int column) const {
  return CellPartText(floor, "floor", row, column, 0);
}
std::string LevelManager::GetTopKey_0(int row, int column) const {
  return CellPartText(top, "top", row, column, 0);
}
std::string LevelManager::GetDownKey_0(int row, int column) const {
  return CellPartText(down, "down", row, column, 0);
}
std::string LevelManager::GetCollectKey_0(int row, int column) const {
  return CellPartText(collect, "collect", row, column, 0);
}
std::string LevelManager::GetPortalKey_0(int row, int column) const {
  return CellPartText(chuansong, "portal", row, column, 0);
}
std::string LevelManager::GetObjKey_0(int row, int column) const {
  return CellPartText(obj, "obj", row, column, 0);
}
std::string LevelManager::GetObjKey_1(int row, int column) const {
  return CellPartText(obj, "obj", row, column, 1);
}
std::string LevelManager::GetObjKey_2(int row, int column) const {
  return CellPartText(obj, "obj", row, column, 2);
}
std::string LevelManager::GetObjKey_3(int row, int column) const {
  return CellPartText(obj, "obj", row, column, 3);
}

CreateSkillType LevelManager::GetCreateSkillTypeForID(int id) {
  switch (id) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
      return static_cast<CreateSkillType>(id);
    default:
      return CreateSkillType::NONE;
  }
}

// When a type 3 level writes a count other than 0, parsing leaves the obj layer alone, and this
// call is what rewrites its uncovered pieces.
int LevelManager::GetTargetCount() { return TargetCount(*this, run_.levelsType); }

int LevelManager::GetTotalDownAffectTargetCount() const {
  return TotalDownAffectTargetCount(*this, run_.levelsType);
}

std::string LevelManager::CellPartText(const LayerGrid& layer, const char* layerName, int row,
                                       int column, int part) const {
  const std::string& cell = layer.at(row, column);
  const auto text = CellPart(cell, part);
  // A missing part is an error and not an empty text, so a caller cannot mistake a short cell for
  // a blank key.
  if (!text) {
    throw sf::DataError(fileName_, fmt::format("{} cell [{}, {}] \"{}\" has no part {}", layerName,
                                               row, column, cell, part));
  }
  // The part is a view into the cell, so it is copied and the result stays valid if the layer
  // changes.
  return std::string(*text);
}

}  // namespace sweetfall
