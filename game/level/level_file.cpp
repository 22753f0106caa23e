/*
 * Turns level JSON text into a LevelFile in one pass. ParseLevelFile walks checked views from the
 * root and fills the model field by field, and the first failure ends the load with an error. The
 * board size is read before the layers, because ReadLayer holds each layer to it. The goal comes
 * last, since its starting count may be taken from the finished layers and may rewrite some obj
 * cells.
 */
#include "game/level/level_file.h"

#include <optional>

#include <fmt/core.h>

#include "game/level/level_goal.h"
#include "game/level/level_json.h"

namespace sweetfall {
namespace {

int BoardSide(const LevelJson& field) {
  const int side = field.Int();
  if (side < 1 || side > kMaxBoardSide) {
    field.Fail(fmt::format("board side {} outside 1..{}", side, kMaxBoardSide));
  }
  return side;
}

// The file lists rows from the top down: file row i is grid row height-1-i.
LayerGrid ReadLayer(const LevelJson& layer, Size size) {
  const auto rows = static_cast<std::size_t>(size.height);
  const auto columns = static_cast<std::size_t>(size.width);
  // Row and column counts are compared with the declared size before the cells they cover are
  // read, so a short or long layer is an error, not a partly filled grid.
  if (layer.ArraySize() != rows) {
    layer.Fail(fmt::format("has {} rows, the board has {}", layer.ArraySize(), rows));
  }
  LayerGrid grid(size.height, size.width);
  for (std::size_t i = 0; i < rows; ++i) {
    const LevelJson fileRow = layer.Element(i);
    if (fileRow.ArraySize() != columns) {
      fileRow.Fail(
          fmt::format("has {} cells, the board has {} columns", fileRow.ArraySize(), columns));
    }
    // With height 9, file row 0 becomes grid row 8 and file row 8 becomes grid row 0.
    const int row = size.height - 1 - static_cast<int>(i);
    for (std::size_t j = 0; j < columns; ++j) {
      grid.at(row, static_cast<int>(j)) = fileRow.Element(j).CellText();
    }
  }
  return grid;
}

std::vector<LevelObject> ReadSpawnColours(const LevelJson& colours) {
  std::vector<LevelObject> spawn;
  for (const std::string& key : colours.Keys()) {
    // Weights keep the order of the keys in the file. Their sign and size are not judged here,
    // only that each is a 32-bit integer.
    spawn.push_back(LevelObject{.key = key, .value = colours.Field(key).Int()});
  }
  // Refill picks among these keys; a board with nothing to spawn cannot be played.
  if (spawn.empty()) colours.Fail("no colour may spawn");
  return spawn;
}

// Every element with at least one key names a goal by its first key; the last one is the goal.
LevelObject ReadGoal(const LevelJson& targets) {
  std::optional<LevelObject> goal;
  for (std::size_t i = 0; i < targets.ArraySize(); ++i) {
    const LevelJson element = targets.Element(i);
    const std::vector<std::string> keys = element.Keys();
    if (keys.empty()) continue;
    // A later element overwrites an earlier one: [{"A": 5}, {}, {"B": 3}] gives key B with value
    // 3. Further keys inside one element are ignored.
    goal = LevelObject{.key = keys.front(), .value = element.Field(keys.front()).Int()};
  }
  if (!goal) targets.Fail("no goal entry with a key");
  // Fail does not return, so the optional holds a goal here.
  return *goal;
}

}  // namespace

LevelFile ParseLevelFile(std::string_view text, const std::string& source,
                         const LevelFieldNames& names) {
  const LevelJsonValue document = ParseLevelJson(text, source);
  // The views point into document, so it must stay a local that lives to the end of this function;
  // the model receives its own copies of the texts.
  const LevelJson root(document, source);

  LevelFile file;
  LevelModel& model = file.model;
  model.levelName = root.Field(LevelFieldNames::kName).AnyText();
  const LevelJson game = root.Field(names.game);
  model.moveStep = game.Field(names.moves).Int();
  // Whatever number the file holds is kept as the goal type; TargetCount answers 0 for numbers it
  // has no case for.
  file.levelsType = static_cast<LevelsType>(game.Field(names.type).Int());
  model.levelMasteryScore1 = root.Field(names.score1).Int();
  model.levelMasteryScore2 = root.Field(names.score2).Int();
  model.levelMasteryScore3 = root.Field(names.score3).Int();
  model.gemSpawnChance = ReadSpawnColours(root.Field(names.colors));

  const LevelJson board = root.Field(names.board);
  const LevelJson size = board.Field(names.size);
  model.GribVisibleSize = Size{.width = BoardSide(size.Field(names.width)),
                               .height = BoardSide(size.Field(names.height))};
  model.floor = ReadLayer(board.Field(names.floor), model.GribVisibleSize);
  model.top = ReadLayer(board.Field(names.top), model.GribVisibleSize);
  model.down = ReadLayer(board.Field(names.down), model.GribVisibleSize);
  model.obj = ReadLayer(board.Field(names.obj), model.GribVisibleSize);
  model.collect = ReadLayer(board.Field(names.collect), model.GribVisibleSize);
  model.chuansong = ReadLayer(board.Field(names.portal), model.GribVisibleSize);

  model.ObjTarget_Queue = ReadGoal(game.Field(LevelFieldNames::kTarget));
  ApplyStartingCount(model.ObjTarget_Queue, model, file.levelsType);
  return file;
}

}  // namespace sweetfall
