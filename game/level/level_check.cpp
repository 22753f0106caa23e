/*
 * Checks a level model against the configuration tables and the board's rules, collecting a text
 * for each problem instead of stopping at the first. LevelProblems runs a temporary Checker, which
 * goes through the level's single values, then its spawn colours, then its cells, appending to one
 * shared list; an empty list means nothing was found. Table rows are looked up through
 * ConfigTables, so a check may load a table on first use. LevelCheckError carries such a list as
 * an exception, with a one-line summary as its message.
 */
#include "game/level/level_check.h"

#include <charconv>
#include <optional>
#include <string_view>

#include <fmt/core.h>

#include "game/data/board_keys.h"
#include "game/data/config_tables.h"
#include "game/data/data_game_collect.h"
#include "game/data/data_game_down.h"
#include "game/data/data_game_floor.h"
#include "game/data/data_game_obj.h"
#include "game/data/data_game_top.h"
#include "game/level/cell_text.h"
#include "game/level/collect_shape.h"

namespace sweetfall {
namespace {

constexpr std::string_view kFloorFlagYes = "Y";
// Parts are numbered from 0, so the last one, the alternative, is part kObjParts - 1 = 3.
constexpr int kObjParts = 4;

class Checker {
 public:
  Checker(const LevelModel& model, LevelsType levelsType, const LevelFieldNames& names,
          ConfigTables& tables)
      : model_(model), levelsType_(levelsType), names_(names), tables_(tables) {}

  // Works once per Checker, since the list is moved out at the end. The call order fixes the order
  // of the problems, and so which one Describe puts first.
  std::vector<std::string> Run() {
    CheckValues();
    CheckColours();
    ForEachCell(model_, [this](int row, int column) { CheckCell(row, column); });
    return std::move(problems_);
  }

 private:
  void Add(std::string problem) { problems_.push_back(std::move(problem)); }

  void CheckRange(const std::string& field, int value, int lowest, int highest) {
    if (value < lowest || value > highest) {
      Add(fmt::format("{}: {} is outside {}..{}", field, value, lowest, highest));
    }
  }

  void CheckValues() {
    CheckRange(fmt::format("{}.{}", names_.game, names_.moves), model_.moveStep, 1, kMaxMoves);
    const int type = static_cast<int>(levelsType_);
    if (type < static_cast<int>(LevelsType::_1) || type > static_cast<int>(LevelsType::_8)) {
      Add(fmt::format("{}.{}: goal type {} is not one of 1..8", names_.game, names_.type, type));
    }
    // A goal count of 0 passes, as it stands for a count taken from the board. The two branches
    // exclude each other, so a goal adds at most one problem.
    const LevelObject& goal = model_.ObjTarget_Queue;
    if (goal.value < 0) {
      Add(fmt::format("{}.{}: goal \"{}\" counts {}; a count is 0 (taken from the board) or more",
                      names_.game, LevelFieldNames::kTarget, goal.key, goal.value));
    } else if (goal.value > kMaxGoalCount) {
      Add(fmt::format("goal \"{}\": {} is above {}", goal.key, goal.value, kMaxGoalCount));
    }
    CheckRange(names_.score1, model_.levelMasteryScore1, 1, kMaxStarScore);
    CheckRange(names_.score2, model_.levelMasteryScore2, 1, kMaxStarScore);
    CheckRange(names_.score3, model_.levelMasteryScore3, 1, kMaxStarScore);
    // Equal neighbours pass: 100, 100, 200 is accepted, while 300, 200, 400 is reported. This test
    // is separate from the ranges above, so one score can cause two problems.
    if (model_.levelMasteryScore1 > model_.levelMasteryScore2 ||
        model_.levelMasteryScore2 > model_.levelMasteryScore3) {
      Add(fmt::format(
          "star scores {}, {}, {} go down; each star needs at least the score of "
          "the one before",
          model_.levelMasteryScore1, model_.levelMasteryScore2, model_.levelMasteryScore3));
    }
  }

  void CheckColours() {
    const auto colours = static_cast<int>(model_.gemSpawnChance.size());
    // The colour count is tested first, so the board is scanned only when there are too few
    // colours.
    if (colours < kFewestSpawnColours && StartsWithRandomCandies()) {
      Add(
          fmt::format("{}: {} colour may spawn; a board starting with random candies needs at "
                      "least {} to fill without ready-made lines",
                      names_.colors, colours, kFewestSpawnColours));
    }
    for (const LevelObject& colour : model_.gemSpawnChance) {
      if (!HasRow<DataGameObj>(colour.key)) {
        Add(fmt::format("spawn colour \"{}\" has no row in {}", colour.key, DataGameObj::kName));
      }
      // Every listed colour spawns equally often; a weight below 1 suggests one that should not.
      if (colour.value < 1) {
        Add(
            fmt::format("{}.{}: weight {}; every listed colour spawns, so leave out one "
                        "that must not",
                        names_.colors, colour.key, colour.value));
      }
    }
  }

  bool StartsWithRandomCandies() {
    bool random = false;
    ForEachCell(model_, [&](int row, int column) {
      const std::string& obj = model_.obj.at(row, column);
      // A cell counts only if its key and its part 3 are both kRandomKey and the board really
      // places a piece there. A cell with fewer than four parts yields no part 3, which compares
      // unequal. Once one cell has matched, the short circuit skips the tests for the rest.
      random =
          random || (CellKey(obj) == kRandomKey && CellPart(obj, kObjParts - 1) == kRandomKey &&
                     HoldsPiece(CellKey(model_.floor.at(row, column)), row, column));
    });
    return random;
  }

  template <class Table>
  bool HasRow(std::string_view key) {
    // Instance loads the table on its first use. If that load fails, its sf::DataError leaves
    // LevelProblems as an exception and is not added to the list.
    return tables_.Instance<Table>().dDataObj().Find(key) != nullptr;
  }

  template <class Table>
  void RequireRow(std::string_view key, std::string_view layer, int row, int column) {
    if (!HasRow<Table>(key)) {
      Add(fmt::format("{} cell [{}, {}] names \"{}\", which has no row in {}", layer, row, column,
                      key, Table::kName));
    }
  }

  // For the layers where "N" means that the cell holds nothing.
  template <class Table>
  void RequireRowUnlessEmpty(const LayerGrid& layer, std::string_view name, int row, int column) {
    const std::string_view key = CellKey(layer.at(row, column));
    if (key != kEmptyCellKey) RequireRow<Table>(key, name, row, column);
  }

  void CheckCell(int row, int column) {
    // Unlike the layers below, the floor has no exemption for kEmptyCellKey: even a hole is a
    // floor key that needs its own row.
    const std::string_view floor = CellKey(model_.floor.at(row, column));
    RequireRow<DataGameFloor>(floor, "floor", row, column);
    RequireRowUnlessEmpty<DataGameTop>(model_.top, "top", row, column);
    RequireRowUnlessEmpty<DataGameDown>(model_.down, "down", row, column);
    RequireRowUnlessEmpty<DataGameCollect>(model_.collect, "collect", row, column);
    if (HoldsPiece(floor, row, column)) CheckPiece(row, column);
    CheckPortal(row, column);
    CheckCollectibleShape(row, column);
  }

  // The board places a piece on a cell with a floor or a top blocker; only there is the obj
  // layer read in full.
  bool HoldsPiece(std::string_view floor, int row, int column) {
    // HasRow comes first so that the isnull column is read only for a key that has a row. A floor
    // key without a row therefore counts as no hole, and the piece on it is still checked.
    const bool hole =
        HasRow<DataGameFloor>(floor) && tables_.Instance<DataGameFloor>().GetKeyAndType(
                                            floor, DataGameFloorType::isnull) == kFloorFlagYes;
    return !hole || CellKey(model_.top.at(row, column)) != kEmptyCellKey;
  }

  void CheckPiece(int row, int column) {
    const std::string& obj = model_.obj.at(row, column);
    const std::optional<std::string_view> alternative = CellPart(obj, kObjParts - 1);
    // Without part 3 the text is incomplete, so this one problem is reported and the key is not
    // looked up.
    if (!alternative) {
      Add(fmt::format("obj cell [{}, {}] \"{}\" needs four parts (key#param#special#alt)", row,
                      column, obj));
      return;
    }
    const std::string_view key = CellKey(obj);
    if (key != kRandomKey) RequireRow<DataGameObj>(key, "obj", row, column);
    // Part 3 may be random, the no-piece mark or empty; any other text must name a row, just like
    // the key.
    if (*alternative != kRandomKey && *alternative != kNoPieceMark && !alternative->empty()) {
      RequireRow<DataGameObj>(*alternative, "obj (part 3)", row, column);
    }
  }

  void CheckPortal(int row, int column) {
    const std::string& portal = model_.chuansong.at(row, column);
    // A cell with neither portal mark is no portal, so its part 1 is not examined.
    if (!KeyHasMark(portal, kPortalExitMark) && !KeyHasMark(portal, kPortalEntranceMark)) return;
    const std::optional<std::string_view> pair = CellPart(portal, 1);
    int number = 0;
    // The test of pair guards the dereferences after it: a portal without part 1 is reported as
    // having no pair number.
    const bool isNumber =
        pair &&
        std::from_chars(pair->data(), pair->data() + pair->size(), number).ec == std::errc{};
    if (!isNumber) {
      Add(fmt::format("portal cell [{}, {}] \"{}\" has no pair number", row, column, portal));
    }
  }

  void CheckCollectibleShape(int row, int column) {
    const std::string& collect = model_.collect.at(row, column);
    const std::string_view key = CellKey(collect);
    // Only the anchor cell describes the shape, so other cells of the block are skipped. A key
    // without a row was already reported by CheckCell, and without the row there is no count or
    // direction to read.
    if (key == kEmptyCellKey || CellPart(collect, 1) != kCollectibleAnchorMark ||
        !HasRow<DataGameCollect>(key)) {
      return;
    }
    const DataGameCollect& table = tables_.Instance<DataGameCollect>();
    const int count = table.GetKeyAndType_Int(key, DataGameCollectType::i_Num);
    const int direction = table.GetKeyAndType_Int(key, DataGameCollectType::i_Direction);
    for (const Cell cell : CollectShapeCells({row, column}, count, direction)) {
      // Shapes grow downward and to the right, so a 4-cell collectible anchored in row 0 reaches
      // row -1 and is reported. The return keeps it to one problem per collectible, however many
      // cells lie outside.
      if (!model_.collect.Contains(cell.row, cell.column)) {
        Add(fmt::format("collectible \"{}\" at [{}, {}] reaches outside the board at [{}, {}]", key,
                        row, column, cell.row, cell.column));
        return;
      }
    }
  }

  const LevelModel& model_;
  LevelsType levelsType_;
  const LevelFieldNames& names_;
  ConfigTables& tables_;
  std::vector<std::string> problems_;
};

// With three problems the text is the first one followed by "(and 2 more)"; a single problem
// stands alone, and an empty list gives an empty text.
std::string Describe(const std::vector<std::string>& problems) {
  if (problems.size() <= 1) return problems.empty() ? std::string() : problems.front();
  return fmt::format("{} (and {} more)", problems.front(), problems.size() - 1);
}

}  // namespace

std::vector<std::string> LevelProblems(const LevelModel& model, LevelsType levelsType,
                                       const LevelFieldNames& names, ConfigTables& tables) {
  return Checker(model, levelsType, names, tables).Run();
}

// The base class is initialised before problems_, so Describe reads the list before it is moved
// into the member. Passing the moved list to the base would break this.
LevelCheckError::LevelCheckError(std::string source, std::vector<std::string> problems)
    : sf::DataError(std::move(source), Describe(problems)), problems_(std::move(problems)) {}

}  // namespace sweetfall
