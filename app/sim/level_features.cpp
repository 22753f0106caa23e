/*
 * Walks the visible cells of a level and gathers feature names from its floor, top, down, piece,
 * collectible and portal layers into one set. The helpers each read one layer's cell and add to
 * that set, which drops repeats and keeps the names sorted for the result.
 */
#include "app/sim/level_features.h"

#include <set>
#include <string_view>

#include "game/data/board_keys.h"
#include "game/level/cell_text.h"
#include "game/level/level_manager.h"

namespace sweetfall::sim {
namespace {

void FloorFeature(std::string_view key, std::set<std::string>& features) {
  if (key == kHoleFloor) features.insert("holes");
  if (key == kGapFloor) features.insert("gaps");
  if (key == kDropInFloor) features.insert("drop-in");
}

// Any key that is not empty and matches none of the marks counts as toffee, so a new kind of top
// blocker needs its own branch before the last one.
void TopFeature(std::string_view key, std::set<std::string>& features) {
  if (key == kEmptyCellKey) return;
  if (key.starts_with(kCurtainMark))
    features.insert("curtain");
  else if (key.starts_with(kDomeMark))
    features.insert("dome");
  else if (key.starts_with(kLicoriceMark))
    features.insert("lock");
  else if (key == kSugarNetKey)
    features.insert("net");
  else
    features.insert("toffee");
}

void ObjFeature(std::string_view cell, std::set<std::string>& features) {
  const std::string_view key = CellKey(cell);
  const std::optional<std::string_view> special = CellPart(cell, 2);
  // A special counts only when the level fixes it: a missing, empty or random second part adds
  // nothing. This comes on top of the piece's own name below.
  if (special && *special != kRandomKey && !special->empty()) features.insert("specials");
  // The first match wins, so a key with a mark from an earlier branch that also ends in the
  // caramel suffix is not counted as caramel.
  if (key == kColourBombKey)
    features.insert("colour bomb");
  else if (key == kMagicBallKey)
    features.insert("magic ball");
  else if (key.starts_with(kJamJarMark))
    features.insert("jam jar");
  else if (key.starts_with(kChainMark))
    features.insert("chain");
  else if (key.starts_with(kCrateMark))
    features.insert("crate");
  else if (key.ends_with(kCaramelSuffix))
    features.insert("caramel");
}

}  // namespace

std::vector<std::string> LevelFeatures(const LevelManager& level) {
  std::set<std::string> features;
  for (int row = 0; row < level.GribVisibleSize.height; ++row) {
    for (int column = 0; column < level.GribVisibleSize.width; ++column) {
      FloorFeature(CellKey(level.floor.at(row, column)), features);
      TopFeature(CellKey(level.top.at(row, column)), features);
      const std::string_view down = CellKey(level.down.at(row, column));
      if (down == kJamKey) features.insert("jam");
      if (down.starts_with(kIceMark)) features.insert("ice");
      ObjFeature(level.obj.at(row, column), features);
      const std::string_view collectible = CellKey(level.collect.at(row, column));
      // The key itself serves as the feature's name.
      if (collectible != kEmptyCellKey) features.insert(std::string(collectible));
      const std::string_view portal = level.chuansong.at(row, column);
      if (KeyHasMark(portal, kPortalExitMark) || KeyHasMark(portal, kPortalEntranceMark)) {
        features.insert("portals");
      }
    }
  }
  return {features.begin(), features.end()};
}

}  // namespace sweetfall::sim
