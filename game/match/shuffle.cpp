// The move test and the shuffle of a dead board (ObjGeneration's half of them): whether a swap
// would be a move, and the reshuffle that builds a guaranteed move into a new arrangement, or
// gives the level up when none can be built.

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "game/match/drop_manager.h"
#include "game/match/level_flow.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/match/remove_manager.h"
#include "game/match/ulti.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

namespace {

constexpr double kShuffleMoveSeconds = 0.5;
constexpr float kShuffleSpinDegrees = 720.0f;  // two turns while gathering
// From the start of the gathering to the deal, and from the deal to the match test.
constexpr double kGatherSeconds = 1.0;
constexpr double kSettleSeconds = 1.6;

bool HasSpecial(const Obj& piece) { return piece.data.skillType != SkillType::None; }

bool AnySpecial(const std::vector<Obj*>& pieces) {
  return std::any_of(pieces.begin(), pieces.end(), [](const Obj* p) { return HasSpecial(*p); });
}

// Whether a piece of `type` stands beside `cell` in a cell other than `leaving`. Every line
// through `cell` starts with one of these neighbours, and the line scans never count the cell
// the swapped piece leaves, so without one no line can form there.
bool TypeBeside(const ObjGeneration& generation, Cell cell, int type, Cell leaving) {
  static constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
  for (const Cell& step : kSteps) {
    const Cell beside{cell.row + step.row, cell.column + step.column};
    if (beside == leaving) continue;
    const Obj* piece = generation.GetObj(beside.row, beside.column);
    if (piece != nullptr && piece->data.type == type) return true;
  }
  return false;
}

std::vector<Obj*> Joined(std::vector<Obj*> first, const std::vector<Obj*>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The pieces grouped by type: groups in order of their type's first appearance, each group in
// the order of `pieces`.
std::vector<std::vector<Obj*>> GroupByType(const std::vector<Obj*>& pieces) {
  std::vector<std::vector<Obj*>> groups;
  for (Obj* piece : pieces) {
    const auto group = std::find_if(groups.begin(), groups.end(), [piece](const auto& g) {
      return g.front()->data.type == piece->data.type;
    });
    if (group == groups.end()) {
      groups.push_back({piece});
    } else {
      group->push_back(piece);
    }
  }
  return groups;
}

}  // namespace

// --- The move test ---

bool ObjGeneration::PD_CanRemoveAndSkill(Obj& obj1, Obj& obj2, std::vector<Obj*>& warnObjs,
                                         bool pd_Skill, int count) {
  const Cell to = obj2.data.cell();
  if (obj1.data.type > kColourBombType || CellHasTop(obj1.data.row(), obj1.data.col()) ||
      CellHasTop(to.row, to.column)) {
    return false;
  }
  if (obj1.data.skillType == SkillType::C_SKILL) {
    if (obj2.data.type > kColourBombType) return false;
    warnObjs = {&obj2};
    return true;
  }
  if (!obj1.data.b_Change || !obj2.data.b_Change) return false;
  const bool specialPair = HasSpecial(obj1) && HasSpecial(obj2);
  // Most swaps of a board fail here, before the line scans.
  if (!specialPair && count > 0 && !TypeBeside(*this, to, obj1.data.type, obj1.data.cell())) {
    return false;
  }

  const std::vector<Obj*> c = obj1.GetCol(to, obj1.data.type, nullptr, true);
  const std::vector<Obj*> r = obj1.GetRow(to, obj1.data.type, nullptr, true);
  const std::size_t needed = static_cast<std::size_t>(count);
  const bool colLine = c.size() >= needed;
  const bool rowLine = r.size() >= needed;
  if (!colLine && !rowLine && !specialPair) return false;

  if (!pd_Skill) {
    warnObjs = Joined(r, c);
    return true;
  }
  // A strong move uses a special, or makes one.
  if (colLine && (HasSpecial(obj1) || AnySpecial(c))) {
    warnObjs = c;
    return true;
  }
  if (rowLine && (HasSpecial(obj1) || AnySpecial(r))) {
    warnObjs = r;
    return true;
  }
  if ((rowLine && colLine) || r.size() >= needed + 1 || c.size() >= needed + 1) {
    warnObjs = Joined(r, c);
    return true;
  }
  return false;
}

// --- The shuffle ---

void ObjGeneration::Shuffle() { scene_.scheduler().Start(ShuffleIE().Named("ShuffleIE")); }

std::optional<ShuffleData> ObjGeneration::FindJunction(const std::vector<Cell>& pos_List) const {
  for (const Cell& start : pos_List) {
    if (std::optional<ShuffleData> plan =
            Ulti::GetConnectionPos(start.row, start.column, pos_List)) {
      return plan;
    }
  }
  return std::nullopt;
}

sf::Task ObjGeneration::ShuffleIE() {
  sf::Scheduler& scheduler = scene_.scheduler();
  BusyFlag shuffling(scene_.flags().shufflePlayIng);

  // Candies, specials and colour bombs not under a top blocker, in any state, in board order.
  std::vector<Obj*> pieces;
  std::vector<Cell> cells;
  for (int row = 0; row < objArray_.rows(); ++row) {
    for (int col = 0; col < objArray_.columns(); ++col) {
      Obj* piece = objArray_.at(row, col);
      if (piece != nullptr && piece->data.type <= kColourBombType && !CellHasTop(row, col)) {
        pieces.push_back(piece);
        cells.push_back({row, col});
      }
    }
  }
  Ulti::UpsetArr(scene_.random(), cells);

  const std::optional<ShuffleData> plan = FindJunction(cells);
  const std::vector<std::vector<Obj*>> groups = GroupByType(pieces);
  const auto chosen = std::find_if(groups.begin(), groups.end(),
                                   [](const std::vector<Obj*>& g) { return g.size() >= 3; });
  // The change cell needs a piece of a second colour; a board of one colour cannot be given a
  // move at all.
  const auto other = chosen == groups.end()
                         ? groups.end()
                         : std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
                             return g.front()->data.type != chosen->front()->data.type;
                           });
  if (!plan || chosen == groups.end() || other == groups.end()) {
    const int colour = chosen == groups.end() ? -1 : chosen->front()->data.type;
    scene_.log().Debug("!!!Lose  " + std::to_string(colour));
    // A lost level keeps the shuffle flag set, so its board never counts as still.
    if (Lose()) shuffling.Keep();
    co_return;
  }
  shuffleData = *plan;

  const sf::Vec3 centre = (CellPosition(scene_, 0, 0) +
                           CellPosition(scene_, objArray_.rows() - 1, objArray_.columns() - 1)) *
                          0.5f;
  for (Obj* piece : pieces) piece->ShuffleAnim(centre);
  co_await scheduler.Seconds(kGatherSeconds);

  const auto place = [this](Obj* piece, Cell cell) { PlaceObj(*piece, cell.row, cell.column); };
  std::vector<Obj*> rest = pieces;
  const auto take = [&rest](Obj* piece) { rest.erase(std::find(rest.begin(), rest.end(), piece)); };

  // The guaranteed move: the chosen colour at P, B and C, the other colour at A.
  std::vector<std::pair<Obj*, Cell>> planned;
  for (std::size_t i = 0; i < shuffleData.targetPos.size(); ++i) {
    planned.emplace_back((*chosen)[i], shuffleData.targetPos[i]);
  }
  planned.emplace_back(other->front(), shuffleData.changePos);
  std::vector<Cell> dealCells = cells;
  for (const auto& [piece, cell] : planned) {
    std::erase(dealCells, cell);
    take(piece);
    place(piece, cell);
    piece->CloseShuffleAnim();
  }

  // The rest, avoiding ready-made lines where any remaining piece can. The test reads the grid
  // as it is now, in which the dealt pieces are not yet written.
  std::vector<std::pair<Obj*, Cell>> dealt;
  for (const Cell& cell : dealCells) {
    auto pick = std::find_if(rest.begin(), rest.end(),
                             [&](const Obj* piece) { return !PD_CanRemove(*piece, cell, 2); });
    if (pick == rest.end()) pick = rest.end() - 1;
    dealt.emplace_back(*pick, cell);
    rest.erase(pick);
  }
  for (const auto& [piece, cell] : dealt) {
    place(piece, cell);
    piece->CloseShuffleAnim();
  }

  co_await scheduler.Seconds(kSettleSeconds);
  scene_.removeManager().RefreshRemoveObj();
}

bool ObjGeneration::Lose() {
  scene_.flags().BlockInputForGood();
  LevelFlow* flow = scene_.dropManager().levelFlow();
  return flow == nullptr || flow->LoseWithoutShuffle();
}

// --- The pieces' shuffle moves ---

void Obj::ShuffleAnim(sf::Vec3 centre) {
  animManager.MovePath({centre}, kShuffleMoveSeconds, sf::PathType::Linear, sf::Ease::OutQuad,
                       nullptr);
  if (gameObject_) {
    scene_.tweens()
        .Rotate(gameObject_, kShuffleSpinDegrees, kShuffleMoveSeconds)
        .SetRelative()
        .SetEase(sf::Ease::Linear);
  }
}

void Obj::CloseShuffleAnim() {
  animManager.MovePath({CellPosition(scene_, data.row(), data.col())}, kShuffleMoveSeconds,
                       sf::PathType::Linear, sf::Ease::OutQuad, nullptr);
}

}  // namespace sweetfall
