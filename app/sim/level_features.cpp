#include "app/sim/level_features.h"

#include <set>
#include <string_view>

#include "game/data/board_keys.h"
#include "game/level/cell_text.h"
#include "game/level/level_manager.h"

namespace sweetfall::sim {
namespace {

void FloorFeature(std::string_view key, std::set<std::string>& features) {
  if (key == "N") features.insert("holes");
  if (key == "E") features.insert("gaps");
  if (key == "K") features.insert("drop-in");
}

void TopFeature(std::string_view key, std::set<std::string>& features) {
  if (key == "N") return;
  if (key.starts_with("CL")) features.insert("curtain");
  else if (key.starts_with("A")) features.insert("dome");
  else if (key.starts_with("L")) features.insert("lock");
  else if (key == "B") features.insert("net");
  else features.insert("toffee");
}

void ObjFeature(std::string_view cell, std::set<std::string>& features) {
  const std::string_view key = CellKey(cell);
  const std::optional<std::string_view> special = CellPart(cell, 2);
  if (special && *special != "@" && !special->empty()) features.insert("specials");
  if (key == "CB") features.insert("colour bomb");
  else if (key == "MQ") features.insert("magic ball");
  else if (key.starts_with("MFG")) features.insert("jam jar");
  else if (key.starts_with("SJ")) features.insert("chain");
  else if (key.starts_with("BX")) features.insert("crate");
  else if (key.ends_with("_B")) features.insert("caramel");
}

}  // namespace

std::vector<std::string> LevelFeatures(const LevelManager& level) {
  std::set<std::string> features;
  for (int row = 0; row < level.GribVisibleSize.height; ++row) {
    for (int column = 0; column < level.GribVisibleSize.width; ++column) {
      FloorFeature(CellKey(level.floor.at(row, column)), features);
      TopFeature(CellKey(level.top.at(row, column)), features);
      const std::string_view down = CellKey(level.down.at(row, column));
      if (down == "D") features.insert("jam");
      if (down.starts_with("ICE")) features.insert("ice");
      ObjFeature(level.obj.at(row, column), features);
      const std::string_view collectible = CellKey(level.collect.at(row, column));
      if (collectible != kEmptyCellKey) features.insert(std::string(collectible));
      if (level.chuansong.at(row, column).find_first_of("AB") != std::string::npos) {
        features.insert("portals");
      }
    }
  }
  return {features.begin(), features.end()};
}

}  // namespace sweetfall::sim
