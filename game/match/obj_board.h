#pragma once
// What pieces and the piece store ask of the rest of the scene, in one place: where a cell lies
// in the world, whether it has a floor or a top blocker, the piece table's columns, and sound.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/vec.h"
#include "game/data/data_game_obj.h"

namespace sweetfall {

class GameScene;
class Obj;

// The centre of cell (row, col) in the world.
sf::Vec3 CellPosition(GameScene& scene, int row, int col);
// The distance between neighbouring cell centres, in world units.
float CellSize(GameScene& scene);

// The cell has a floor tile.
bool HasFloor(GameScene& scene, int row, int col);
// The cell has a top blocker.
bool HasTop(GameScene& scene, int row, int col);
// The cell has a top blocker that keeps the piece under it out of lines (b_DownMatch not "1").
bool TopCutsLines(GameScene& scene, int row, int col);

// A column of the piece table for `key` ("" for a key the table does not have).
const std::string& ObjColumn(GameScene& scene, std::string_view key, DataGameObjType column);
// A flag column of the piece table: true exactly when the text is "1".
bool ObjFlag(GameScene& scene, std::string_view key, DataGameObjType column);
// The `type` column (0 and the table's error line when it is not a number).
std::int32_t ObjType(GameScene& scene, std::string_view key);

// A drag may take the piece: its key may be swapped and no top blocker covers it.
bool Movable(GameScene& scene, const Obj& piece);
// Every pair a player's drag could swap, whether or not it makes a line: a piece a drag may
// start from (movable, swappable now: b_Change, and at rest) and a movable, swappable
// neighbour, in board order (row 0 first) and for each piece its neighbours below, above, left
// and right.
std::vector<std::pair<Obj*, Obj*>> SwappablePairs(GameScene& scene);

// Plays a sound effect of the board by its sound key.
void PlayBoardSound(GameScene& scene, std::string_view key);
// Shows the effect `sprite` at cell (row, col) for `seconds`, then removes it; nothing in a
// scene nobody sees (GameScene::seen), since no rule reads these pictures.
void PlayCellEffect(GameScene& scene, std::string sprite, int row, int col, double seconds);

}  // namespace sweetfall
